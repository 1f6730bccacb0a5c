// The multiplayer rooms: their protocol, the taps of a round, chat and video.
#pragma once

#include "core/events/Events.h"
#include "rooms/players/UserInfoVo.h"

// Joining and buying cards
GAME_EVENT(CardPricesUpdateEvent);
GAME_EVENT(MultiplayerCountCard);
GAME_EVENT(MultiplayerExistCard);
GAME_EVENT(MultiplayerGiveCard);
GAME_EVENT(MultiplayerLocked);
GAME_EVENT(MultiplayerResponseBuyCard);
GAME_EVENT(MultiplayerResponseCancelBuyCard);
GAME_EVENT(MultiplayerRoomInit);
GAME_EVENT(MultiplayerUserExitGame);
GAME_EVENT(ServerMatchingEvent);
GAME_EVENT(UIClickBuyCard);
GAME_EVENT(UIMultiplayerChangeMultiple);
FIELD_EVENT(MultiplayerUserEnterGame, UserInfoVo, m_UserInfo);

class MultiplayerResponsePreBuyCard final : public GameEvent {
public:
    // Without arguments, `m_Result` is false and the id and the list are empty. `explicit` keeps a
    // lone bool from turning into an event. The id and the list are taken by value and moved in,
    // so a caller that moves its own list in pays for no copy.
    explicit MultiplayerResponsePreBuyCard(bool result = false, QString userId = {}, List<UserInfoVo> waiting = {})
        : m_Result(result), m_UserId(std::move(userId)), m_UserInfoList(std::move(waiting))
    {
    }

    bool m_Result;
    QString m_UserId;
    // Held by value, so this header needs the full `UserInfoVo`; a forward declaration would not
    // do.
    List<UserInfoVo> m_UserInfoList;
};

// The round
GAME_EVENT(BallHandHelp);
GAME_EVENT(BallPassed);
GAME_EVENT(MultiPatterBingoCount);
GAME_EVENT(MultiplayerCountBingo);
GAME_EVENT(MultiplayerCountDown);
GAME_EVENT(MultiplayerCurrentRoundUpdate);
GAME_EVENT(MultiplayerPersonalRoundOver);
GAME_EVENT(MultiplayerPlaying);
GAME_EVENT(MultiplayerResponseSelectNumber);
GAME_EVENT(MultiplayerRoundStart);
GAME_EVENT(MultiplayerSpinBall);
GAME_EVENT(ServerCollectReward);
GAME_EVENT(UIClickGrid);
GAME_EVENT(UICollectReward);
GAME_EVENT(UISelectBall);
FIELD_EVENT(MultiplayerResponseBingo, UserInfoVo, m_UserInfo);

class MultiplayerRoundOver final : public GameEvent {
public:
    // Coins come first and may be fractional, trophies are whole: `MultiplayerRoundOver(2.5, 3)`
    // sets `m_RewardCoins` to 2.5 and `m_RewardTrophy` to 3. Swapped arguments would still
    // compile, and the 2.5 would be cut to 2 trophies.
    explicit MultiplayerRoundOver(double coins = 0, int trophies = 0) : m_RewardCoins(coins), m_RewardTrophy(trophies)
    {
    }

    double m_RewardCoins;
    int m_RewardTrophy;
};

// Power-ups
GAME_EVENT(MultiplayerResponsePowerUp);
GAME_EVENT(MultiplayerResponseTriggerPowerUp);
GAME_EVENT(PlazaAvailablePowerUpsUpdateEvent);
GAME_EVENT(PlazaServerBuyPowerUpResponseEvent);
GAME_EVENT(PlazaServerResumeLuckNumbersEvent);
GAME_EVENT(PlazaServerResumeTreasureHuntEvent);
GAME_EVENT(PlazaServerRoomUpdateEvent);
GAME_EVENT(PlazaServerUpdateLucksNumbersEvent);
FIELD_EVENT(OnActiveFiatTips, bool, m_IsActive);

// Chat, which the clubs share
GAME_EVENT(SendChatMessage);

/// A room sets the fields; a club sends the sender's table with "message".
class ReceiveChatMessage final : public GameEvent {
public:
    using GameEvent::GameEvent;
    // Fills the fields. The inherited constructors leave `m_UserInfo` and `m_Message` at their
    // defaults, so an empty `m_Message` does not by itself mean that the text was empty.
    ReceiveChatMessage(UserInfoVo sender, QString message)
        : m_UserInfo(std::move(sender)), m_Message(std::move(message))
    {
    }

    UserInfoVo m_UserInfo;
    QString m_Message;
};

// Video
BARE_EVENT(OnPlayerPublisherVideoCompleted);

class OnUserCameraIsOpenUpdate final : public GameEvent {
public:
    explicit OnUserCameraIsOpenUpdate(int roomId = 0, QString userId = {}, bool isOpen = false)
        : m_RoomId(roomId), m_UserNameId(std::move(userId)), m_IsOpen(isOpen)
    {
    }

    int m_RoomId;
    QString m_UserNameId;
    bool m_IsOpen;
};

class OnUserClickVideoSwitch final : public GameEvent {
public:
    // Carries no room id, unlike the camera and rotation events, so a listener has to know from
    // elsewhere which room is meant.
    explicit OnUserClickVideoSwitch(QString userId = {}, bool isOpen = false)
        : m_UserNameId(std::move(userId)), m_IsOpen(isOpen)
    {
    }

    QString m_UserNameId;
    bool m_IsOpen;
};

class OnUserVideoRotationAngleUpdate final : public GameEvent {
public:
    explicit OnUserVideoRotationAngleUpdate(int roomId = 0, QString userId = {}, int angle = 0)
        : m_RoomId(roomId), m_UserNameId(std::move(userId)), m_VideoRotationAngle(angle)
    {
    }

    int m_RoomId;
    QString m_UserNameId;
    // The type fixes neither the unit nor the direction of the turn, so the sender and the
    // listener must agree on both.
    int m_VideoRotationAngle;
};
