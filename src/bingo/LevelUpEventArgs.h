#pragma once

/// What a level-up window is opened with.
struct LevelUpEventArgs {
    explicit LevelUpEventArgs(float loyaltyPointsBonus) : LoyaltyPointsBonus(loyaltyPointsBonus) {}

    float LoyaltyPointsBonus;
};
