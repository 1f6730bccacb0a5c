#pragma once

#include "backend/records/BetVO.h"
#include "bingo/GameUser.h"
#include "bingo/patterns/PatternVO.h"
#include "core/storage/AwaitedAnswers.h"
#include "rooms/connection/RoomRecords.h"
#include "rooms/players/UserInfoVo.h"
#include "smartfox/Event.h"

namespace smartfox {
class Client;
}

/// The game-server connection of one room view. It offers a method for each request, and turns what the server sends
/// into bus events, all of them inside `Update`. It has no reply timer and never reconnects.
///
/// In the events' tables these keys hold records: "balls" and "numbers" a `List<int>`, "cards" a `CardList`,
/// "cardPrices" a `List<CardPrice>`, "history" a `List<RoundVO>`, "roundVO" a `RoundVO`, "rankUsers" a
/// `List<RankUser>`, "powerup" a `std::shared_ptr<PowerupVO>`, "sfs" a `smartfox::Object`, and in a bingo each winning
/// card's uuid a `QStringList`.
class SFSMultiplayerServer {
public:
    static constexpr auto JOIN_ZONE = "onJoinZone";
    static constexpr auto AFTER_JOIN_ZONE = "afterJoinZone";
    static constexpr auto ON_JOIN_ROOM = "onJoinRoom";
    static constexpr auto PRE_BUY_CARD = "preBuyCard";
    static constexpr auto MATCHING = "matching";
    static constexpr auto BUY_CARD = "buyCard";
    static constexpr auto CANCEL_BUY_CARD = "cancelBuyCard";
    static constexpr auto NUMBER_SELECT = "numberSelect";
    static constexpr auto BINGO = "bingo";
    static constexpr auto USE_POWERUP = "usePowerUp";
    static constexpr auto TRIGGER_POWERUP = "triggerPowerUp";
    static constexpr auto BUY_POWER_UP = "payForBingo";
    static constexpr auto RESUME = "resume";
    static constexpr auto LATEST_ROUND = "timeOver";
    static constexpr auto COLLECT_REWARD = "collectAward";
    static constexpr auto EXIST_CARD = "exitsCard";

    SFSMultiplayerServer(QString userID, int gameID);
    ~SFSMultiplayerServer();

    /// Takes "ip", "port" and "zone".
    void Connect(const Dict& configuration);
    /// Connects to that zone of the game server that the settings name.
    void ConnectToZone(const QString& zone);
    /// The pump, for the owner to call every frame. It alone may be called after `Disconnect`.
    void Update();
    void Disconnect();
    void RemoveAllListeners();

    // Requests
    void CallJoinRoom(const QString& roomName);
    void CallExitRoom();
    void PreBuyCard(int amount, int multiple, int price);
    void BuyCard(int amount, int multiple);
    void CancelBuyCard();
    void SelectNumber(const QString& uuid, int index);
    /// The server finds the won patterns itself.
    void Bingo();
    /// With a 1 or a 0 for each cell of the card.
    void Bingo(const QString& uuid, const List<int>& selectedNumbers);
    /// Takes "uuid", "selectBalls" (a `List<int>`), "patternName" and "gridIndex".
    void Bingo(const Dict& claim);
    void UsePowerup(const QString& name, const std::optional<smartfox::Object>& parameters = {});
    void UsePowerupByID(const QString& id, const QString& type);
    /// Sends the object under "sfs", if there is one.
    void TriggerPowerUp(const Dict& table);
    /// An index of -1 names no cell.
    void BuyPowerUp(const QString& type, const QString& uuid, int index);
    void CallCollectReward(const QString& collectID);
    void SendMessage(const QString& message);
    void CallUpdateCameraStatus();
    void SetSelfCameraDataToUserVar();
    void SetSelfCameraIsOpenToUserVar();

    // The joined room
    bool IsPlaying() const { return m_IsPlaying; }
    smartfox::RoomPtr GetRoom() const;
    RoomDetail GetRoomDetail() const;
    List<int> GetSpinBalls() const;
    /// Lightest first.
    List<PatternVO> InitGamePatterns() const;
    List<UserInfoVo> GetUsers() const;
    /// In the server's order.
    List<RankUser> GetRankUsers() const;
    /// The bet step nearest to `bet`.
    std::optional<BetVO> GetCurrentBetVO(int bet) const;
    bool GetUserCameraIsOpen(int userNumber) const;
    static QString GetUserVariable(const smartfox::User& user, const QString& name);
    /// Raises `MultiplayerLocked` if the room is closed at this time of day.
    void CheckTimePlan();

    // The player
    GameUser GetUserVO() const;
    List<int> GetPersonalSpinBalls() const;
    double GetLevelMultiplier() const;
    std::optional<RoundVO> GetCurrentRound() const;
    double GetCoins() const;
    int GetLadderLevel() const;
    int GetLadderTrophy() const;

    // For servers that announce these in another way than ours does.
    /// A bingo whose reply names the winner by number.
    void OnBingoByUserNumber(const smartfox::Object& reply);
    void OnUserEnterRoom(const smartfox::Event& event);
    void OnAvailablePowerUps(const smartfox::Object& reply);

private:
    using Event = smartfox::Event;
    using Object = smartfox::Object;

    smartfox::Client& client() const;
    void sendToRoom(const QString& command, const Object& parameters = {});
    /// A request whose answer may write the balances: the server's response of the same command ends it.
    void sendWatched(const QString& command, const Object& parameters);
    void onResponse(const QString& command, const Object& reply);
    /// The requests out are given up: what they were answered with is not known.
    void dropExchange();
    Object roomVariables() const;
    Object ownVariables() const;

    void OnConnection(const Event& event);
    void OnConnectionLost(const Event& event);
    void OnLogin(const Event& event);
    void OnLoginError(const Event& event);
    void OnRoomJoin(const Event& event);
    void OnRoomJoinError(const Event& event);
    void OnRoomAdded(const Event& event);
    void OnPublicMessage(const Event& event);
    void OnUserCountChange(const Event& event);
    void OnUserExitRoom(const Event& event);

    void OnExtnResponse(const Event& event);
    void onAfterJoinZone(const Object& reply);
    void onAfterJoinRoom(const Object& reply);
    void onUserJoined(const Object& reply);
    void onBuyCard(const Object& reply);
    void onBingo(const Object& reply);
    void onTimeOver(const Object& reply);
    void InitBetVO(const Object& reply);

    void OnRoomVarsUpdate(const Event& event);
    void onRoomVariable(const QString& name, const Object& variables);
    void onGameState(const QString& state);
    void onPersonalRoundOver();
    /// Hands the room's time plan to `use`; a plan that cannot be read is told to the player, who goes to the lobby.
    void readTimePlan(const std::function<void(const Object&)>& use);
    void raiseRoomClosed(const Object& timePlan);
    static void raiseCardCount(const Object& variables);
    void OnUserVarUpdate(const Event& event);
    void onOwnVariable(const QString& name, const smartfox::User& user);
    void onCameraVariable(const QString& name, const smartfox::User& user);

    std::unique_ptr<smartfox::Client> m_SmartFox;
    QString m_UserID;
    int m_GameID;
    QString m_Zone;
    bool m_IsShowClosedPopup = false;
    List<BetVO> m_BetVOs;
    bool m_IsPlaying = false;
    smartfox::RoomPtr m_LastJoinedRoom;
    /// The watched requests out, each watched on its own as far as the balances are concerned.
    AwaitedAnswers m_Awaited;
};
