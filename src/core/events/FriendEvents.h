// Inviting friends, and sending and collecting gifts.
#pragma once

#include "core/events/Events.h"

enum class eStatus { Ok, Cancelled, Error };

GAME_EVENT(SocialFriendInviteStartedEvent);
GAME_EVENT(SocialFriendListResponseEvent);
GAME_EVENT(SocialGiftInviteStartedEvent);
GAME_EVENT(SocialUserInviteRewardUpdateEvent);

class SocialCheckUserGiftsEvent final : public GameEvent {
public:
    explicit SocialCheckUserGiftsEvent(int coins = 0, int senders = 0, const Dict& table = {})
        : GameEvent(table), CoinsGotten(coins), FriendAmountWhoSentGifts(senders)
    {
    }

    int CoinsGotten;
    int FriendAmountWhoSentGifts;
};

class SocialInviteResponseEvent : public GameEvent {
public:
    explicit SocialInviteResponseEvent(eStatus status = {}, int coins = 0, int friends = 0, QString error = {},
                                       const Dict& table = {})
        : GameEvent(table), Status(status), CoinsGotten(coins), FriendAmountInvited(friends), Error(std::move(error))
    {
    }

    eStatus Status;
    int CoinsGotten;
    int FriendAmountInvited;
    QString Error;
};
GAME_EVENT_FROM(SocialFriendInviteResponseEvent, SocialInviteResponseEvent);
GAME_EVENT_FROM(SocialGiftCollectResponseEvent, SocialInviteResponseEvent);
GAME_EVENT_FROM(SocialGiftInviteResponseEvent, SocialInviteResponseEvent);
