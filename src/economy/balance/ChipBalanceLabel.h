#pragma once

#include "economy/balance/BalanceCounter.h"

class UIPurchaseComplete;

/// The counter of the player's chips. It keeps a new player's gift out of sight until that is handed over.
class ChipBalanceLabel : public BalanceCounter {
    Q_OBJECT

public:
    /// Counts to the chips less `fakeAmount`.
    void updateBalanceLabel(double fakeAmount = 0);
    void onUIPurchaseComplete(const UIPurchaseComplete& event);

private:
    void onEnable() override;
    void onStart() override;
};
