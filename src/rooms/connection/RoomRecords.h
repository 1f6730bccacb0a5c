// What the room connection tells of the joined room, its prices, its rounds and their results.
#pragma once

#include "engine/base/List.h"
#include "engine/scene/Sprite.h"

#include <optional>

namespace smartfox {
class Object;
}

struct RoomDetail {
    /// Seconds from one ball to the next.
    int m_BallSpeed = 0;
    bool m_IsAuto = false;
    int m_CardPrice = 0;
    List<QString> m_PowerUpNames;
};

/// One entry of a room's price table.
struct CardPrice {
    enum class CurrencyType { coin = 1, chip = 2 };

    CardPrice(int level, int cardAmount, CurrencyType type, int price)
        : Level(level), CardAmount(cardAmount), Type(type), Price(price)
    {
    }
    /// The table in a reply, group by group; nothing when the reply has no prices.
    static std::optional<List<CardPrice>> tableOf(const smartfox::Object& reply);

    /// The price group and the place within it, both counted from 1.
    int Level;
    int CardAmount;
    CurrencyType Type;
    int Price;
    CurrencyType AwardType{};
    int Award = 0;
};

/// A Blackout round that the player took part in, with its award.
struct RoundVO {
    static RoundVO from(const smartfox::Object& round);

    /// What the award is collected by.
    QString ID;
    /// In UTC.
    QString CreateAt;
    bool Collected = false;
    int CoinsType = 0;
    qint64 Award = 0;
};

/// One line of a Blackout round's result.
struct RankUser {
    static RankUser from(const smartfox::Object& score);

    QString UserID;
    QString UserName;
    int Points = 0;
    int MarkNum = 0;
    int FastMarkBonus = 0;
    int Bingo = 0;
    int MultiBingo = 0;
    int DoubleBonus = 0;
    int Penalties = 0;
    bool SelfRoundOver = false;
    bool IsMe = false;
    Sprite HeadIcon;
    qint64 AwardCoins = 0;
    int AwardTrophy = 0;
    qint64 RewardExp = 0;
};
