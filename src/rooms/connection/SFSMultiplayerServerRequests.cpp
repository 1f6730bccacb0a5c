// What the rooms send. No request reports anything: its outcome comes back as a reply or a changed variable.
#include "rooms/connection/SFSMultiplayerServer.h"

#include "backend/records/SettingsVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Client.h"

namespace {

// Returns the very object it was given, so a call can wrap the argument of a send. Parameters
// written inline live until that full statement ends; do not keep the returned reference beyond
// it.
const smartfox::Object& logged(const QString& heading, const smartfox::Object& parameters)
{
    // The check comes before toJson, so the text is not built when logging is closed.
    if (QA::isGateOpen())
        QA::Log(heading + parameters.toJson());
    return parameters;
}

constexpr auto k_BingoHeading = "cmd send: bingoparam: ";
constexpr auto k_PowerupHeading = "use powerup ";

} // namespace

// Addresses the command to the last joined room. Commands sent this way directly, such as daubs
// and power-up uses, are not noted in m_Awaited.
void SFSMultiplayerServer::sendToRoom(const QString& command, const Object& parameters)
{
    client().sendExtension(command, parameters, GetRoom());
}

// For requests whose answer must be accounted for: buying and cancelling cards, bingo claims,
// triggering and buying power-ups. The command noted here is taken off again by onResponse when
// its reply arrives.
void SFSMultiplayerServer::sendWatched(const QString& command, const Object& parameters)
{
    sendToRoom(command, parameters);
    m_Awaited.sent(command);
}

// Runs for each reply, ahead of its handler. Commands that were not awaited pass through with no
// effect.
void SFSMultiplayerServer::onResponse(const QString& command, const Object& reply)
{
    // The room hears every winner's bingo; only the player's own answers the claim. The handler reports one that
    // cannot be read.
    if (command == BINGO) {
        // The type is tested before the value is read, so a userId sent as a number, say 42,
        // counts as not the player's own and does not raise an error here. The claim then stays
        // awaited.
        const bool isOwn = reply.contains("userId") && reply.get("userId").type() == smartfox::Type::String &&
                           reply.get("userId").asString() == m_UserID;
        if (!isOwn)
            return;
    }
    if (m_Awaited.take(command))
        m_Awaited.closeAnswer();
}

void SFSMultiplayerServer::dropExchange()
{
    // Unless every response came: a request cut off may have been paid for, and the balances are then asked for.
    m_Awaited.clear();
}

void SFSMultiplayerServer::CallJoinRoom(const QString& roomName)
{
    client().joinRoom(roomName);
}

// The awaited requests are dropped before the leave is sent.
void SFSMultiplayerServer::CallExitRoom()
{
    dropExchange();
    client().leaveRoom();
}

// Sent without a room, unlike BuyCard, and not watched. The answer comes to onPreBuyCard, which
// raises its event even for a reply it cannot read.
void SFSMultiplayerServer::PreBuyCard(int amount, int multiple, int price)
{
    client().sendExtension(PRE_BUY_CARD, {{"amount", amount}, {"multiple", multiple}, {"bet", price}});
}

void SFSMultiplayerServer::BuyCard(int amount, int multiple)
{
    sendWatched(BUY_CARD, {{"amount", amount}, {"multiple", multiple}});
}

void SFSMultiplayerServer::CancelBuyCard()
{
    sendWatched(CANCEL_BUY_CARD, {});
}

// The reply returns to onNumberSelect, which reports the same uuid and the number index.
void SFSMultiplayerServer::SelectNumber(const QString& uuid, int index)
{
    sendToRoom(NUMBER_SELECT, logged("cmd send: numberSelectparam: ", {{"index", index}, {"uuid", uuid}}));
}

// Claims with no parameters at all; the overloads below name a card and its numbers.
void SFSMultiplayerServer::Bingo()
{
    sendWatched(BINGO, logged(k_BingoHeading, {}));
}

void SFSMultiplayerServer::Bingo(const QString& uuid, const List<int>& selectedNumbers)
{
    const Object claim{{"uuid", uuid}, {"selectedNumbers", smartfox::arrayOf(selectedNumbers)}};
    sendWatched(BINGO, logged(k_BingoHeading, claim));
}

// The claim's keys differ from those sent: selectBalls goes out as selectedNumbers. The list must
// be stored as a List<int>, the type it is read back as.
void SFSMultiplayerServer::Bingo(const Dict& claim)
{
    const Object parameters{{"uuid", claim["uuid"].text()},
                            {"selectedNumbers", smartfox::arrayOf(claim["selectBalls"].as<List<int>>())},
                            {"patternName", claim["patternName"].text()},
                            {"gridIndex", claim["gridIndex"].toInt()}};
    sendWatched(BINGO, logged(k_BingoHeading, parameters));
}

// Given parameters replace the default object as a whole, and the name is then not added.
// UsePowerup("x", std::nullopt) sends {type: x}; a caller with its own parameters must put the
// type in them if the server is to get it.
void SFSMultiplayerServer::UsePowerup(const QString& name, const std::optional<Object>& parameters)
{
    sendToRoom(USE_POWERUP, logged(k_PowerupHeading, parameters.value_or(Object{{"type", name}})));
}

void SFSMultiplayerServer::UsePowerupByID(const QString& id, const QString& type)
{
    sendToRoom(USE_POWERUP, logged(k_PowerupHeading, {{"powerup_id", id}, {"type", type}}));
}

// A table without "sfs" sends nothing and so awaits nothing.
void SFSMultiplayerServer::TriggerPowerUp(const Dict& table)
{
    if (table.contains("sfs"))
        sendWatched(TRIGGER_POWERUP, logged("trigger powerup: ", table["sfs"].as<Object>()));
}

void SFSMultiplayerServer::BuyPowerUp(const QString& type, const QString& uuid, int index)
{
    Object parameters{{"powerUpType", type}, {"uuid", uuid}};
    // An index of -1 stands for no index, and the field is then left out; 0 is a real index and is
    // sent.
    if (index != -1)
        parameters.put("index", index);
    sendWatched(BUY_POWER_UP, logged("[cmd send] - payForBingo: ", parameters));
}

void SFSMultiplayerServer::CallCollectReward(const QString& collectID)
{
    client().sendExtension(COLLECT_REWARD, {{"collect_id", collectID}});
}

// The player's own message is shown through the event at once, without waiting for the server. If
// the own user is not known, the message is still sent but no event is raised here.
void SFSMultiplayerServer::SendMessage(const QString& message)
{
    client().sendPublicMessage(message);
    if (const smartfox::UserPtr me = client().mySelf())
        Events::instance().Raise(ReceiveChatMessage(UserInfoVo(*me), message));
}

void SFSMultiplayerServer::CallUpdateCameraStatus()
{
    sendToRoom("updateCameraStatus");
}

// Sends the flag and the angle in one call. SetSelfCameraIsOpenToUserVar sends the flag alone, for
// when the angle need not be published again.
void SFSMultiplayerServer::SetSelfCameraDataToUserVar()
{
    client().setUserVariables({{VariableConfig::CAMERA_ISOPEN, SettingsVO().CameraCall()},
                               {VariableConfig::VIDEO_ROTATION_ANGLE, Storage::GetInstance().m_VideoRotationAngle}});
}

void SFSMultiplayerServer::SetSelfCameraIsOpenToUserVar()
{
    client().setUserVariables({{VariableConfig::CAMERA_ISOPEN, SettingsVO().CameraCall()}});
}
