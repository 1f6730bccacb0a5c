// Changes of the player's balances, experience, level and loyalty.
#pragma once

#include "core/events/Events.h"

enum class ECurrencyType { Coins = 1 };

// Balances
GAME_EVENT(CommonUpdateChips);
GAME_EVENT(ServerUserUpdateEvent);
BARE_EVENT(CommonUpdateCoins);
BARE_EVENT(UIObtainFreeGameNumEvent);
FIELD_EVENT(UseDollar, double, cost);

/// Comes either with the parameters "action", "type" and "game_id", or with the fields alone.
class UILowBalanceEvent final : public GameEvent {
public:
    using GameEvent::GameEvent;
    explicit UILowBalanceEvent(ECurrencyType type, QString action = {}) : m_Type(type), m_Action(std::move(action)) {}

    ECurrencyType m_Type{};
    QString m_Action;
};

// Experience and level
GAME_EVENT(CoinOnLevelUpAnimation);
GAME_EVENT(ServerLevelRequestEvent);
GAME_EVENT(ServerLevelUpUpdateEvent);
GAME_EVENT(SocialLevelUpEvent);
GAME_EVENT(UILevelUpEvent);
GAME_EVENT(UIUpdateLevel);
BARE_EVENT(UIDoubleXpExpiredEvent);
BARE_EVENT(UIDoubleXpUpdateEvent);
BARE_EVENT(UIObtainXpEvent);

// Loyalty
GAME_EVENT(SocialUserLoyaltyLevelDownEvent);
GAME_EVENT(SocialUserLoyaltyLevelUpEvent);
GAME_EVENT(UIShowLoyaltyTips);
