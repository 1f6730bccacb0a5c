#pragma once

#include "engine/base/Value.h"

class Sprite;

enum class eLoyaltyLevel { Pupils, Students, Professor, Bachelor, Master, Vantry, Pos_Vantry };

/// A live view of a loyalty block: level, points, and the privileges of each level. What is missing reads as 0.
class LoyaltyVO {
public:
    /// Over the block itself, such as the data of a loyalty reward.
    explicit LoyaltyVO(std::optional<Dict> block = std::nullopt) : m_Block(std::move(block)) {}
    /// Over the "loyalty" entry of the player data.
    static std::shared_ptr<LoyaltyVO> FromUserData(const std::optional<Dict>& userData);

    static QString GetLoyaltyName(int level);
    static Sprite GetLoyaltyIcon(int level);

    int Level() const;
    eLoyaltyLevel LoyaltyLevel() const { return static_cast<eLoyaltyLevel>(Level()); }
    float LoyaltyPoints() const;
    /// The points at which this level, and the next, begin.
    float LoyaltyThisLevel() const;
    float LoyaltyNextLevel() const;
    /// When a temporary raise of the level ends, on the server clock; 0 without one.
    double LoyaltyBuffEndTime() const;
    int ThisMonthPurchaseCount() const;
    float MaxPurchaseLoyaltyPoints() const;
    float PurchaseLoyaltyPointsFactor() const;
    int AddLoyaltyPoint() const;

    /// One row for each level. Unlike the rest, the rows are read only once.
    const List<Dict>& PrivilegeDictionary() const;
    /// The row of the player's level; empty where there is none.
    Dict UserPrivilegeDictionary() const;

    /// The bonuses are fractions: 0.25 is a quarter more.
    double HourlyBonus() const { return bonus("hourly_bonus"); }
    double PurchaseBonus() const { return bonus("purchase_bonus"); }
    double PurchaseChipsBonus() const { return bonus("purchase_chips"); }
    double DailyBonus() const { return bonus("daily_bonus"); }
    double InviteBonus() const { return bonus("invite_bonus"); }
    double JackpotBonus() const { return bonus("jackpot"); }
    QString IsZero() const { return privilege("is_zero").text(); }
    QString DailyBonusType() const { return privilege("daily_bonus_type").text(); }
    QString CustomerServiceType() const { return privilege("customer_service_type").text(); }
    QString PlayGameEarlier() const { return privilege("earlier_play_game").text(); }
    bool IsMissionRefresh() const { return privilege("is_mission_refresh").text() == "yes"; }
    bool WeekMissionEasy() const { return privilege("mission_score_easy").text() == "yes"; }

private:
    Value read(const QString& key) const;
    Value privilege(const QString& key) const;
    double bonus(const QString& key) const { return privilege(key).tryDouble().value_or(0); }

    std::optional<Dict> m_Block;
    mutable std::optional<List<Dict>> m_Privileges;
};
