#include "clubs/connection/SFSClub.h"

#include "backend/records/SettingsVO.h"
#include "clubs/model/ClubVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "smartfox/Client.h"

SFSClub::SFSClub()
{
    CLUB_VERSION = 1;
}

void SFSClub::Init(const Dict& initiationConfigurations)
{
    SFSServer::Init(initiationConfigurations);
    using enum smartfox::EventType;
    const auto bind = [this](smartfox::EventType type, void (SFSClub::*handler)(const Event&)) {
        client().addEventListener(type, std::bind_front(handler, this));
    };
    bind(RoomVariablesUpdate, &SFSClub::OnRoomVarsUpdate);
    bind(UserVariablesUpdate, &SFSClub::OnUserVarsUpdate);
    bind(PublicMessage, &SFSClub::OnPublicMessage);
    bind(UserEnterRoom, &SFSClub::OnUserEnterRoom);
    bind(UserExitRoom, &SFSClub::OnUserExitRoom);
}

void SFSClub::Disconnect()
{
    if (std::exchange(m_IsClosed, true))
        return;
    m_Creates.clear();
    m_IsDonating = false;
    // A request left waiting will never be answered now: its loader must not stay over the lobby.
    Events::instance().Raise(ServerResponseEvent());
    m_IconsBeingBought.clear();
    SFSServer::Disconnect();
}

// Logging in

void SFSClub::onConnection(const Event& event)
{
    if (event.success)
        logInToZone(ZONE, {{"club_version", qint32(CLUB_VERSION)}});
    else
        reportFailedConnection();
    logConnectionResult(event);
}

void SFSClub::onLogin(const Event& event)
{
    // The server answers a good login with the zone's push; a refused one leaves the scene waiting.
    if (acceptLogin(event))
        QA::Log("--SFS OnLogin--");
}

// Requests

void SFSClub::callRoom(const QString& command, const Object& parameters)
{
    CallRoomSFS(command, parameters, client().lastJoinedRoom());
}

void SFSClub::CallGetClubList()
{
    callSFS(GET_CLUB_LIST);
}

void SFSClub::CallGetMembers(qint64 clubId)
{
    m_GetMembersClubID = clubId;
    callSFS(GET_MEMBER_LIST, {{"club_id", clubId}});
}

void SFSClub::SearchClub(const Dict& search)
{
    callSFS(SEARCH_CLUB, {{"name", search["name"].text()}});
}

void SFSClub::JoinClub(const ClubVO& club)
{
    const bool isDirect = club.GetInviteType() == ClubVO::InviteType::Join;
    callSFS(isDirect ? JOIN_CLUB : REQUEST_JOIN_CLUB, {{"club_id", club.id}});
}

int SFSClub::CreateClub(const Dict& club)
{
    callSFS(CREATE_CLUB, Object::fromEntries({{"name", club["name"].text()},
                                              {"symbol_id", qint32(club["symbol_id"].toInt())},
                                              {"guard_days", qint32(club["guard_days"].toInt())},
                                              {"type", qint32(club["type"].toInt())},
                                              {"describe", club["describe"].text()}}));
    m_Creates.push_back({++m_LastCreate, SettingsVO().APITimeout(), watchedRequests()});
    return m_LastCreate;
}

void SFSClub::FixedUpdate()
{
    // A listener may drop the connection.
    const Owner self(this);
    SFSServer::FixedUpdate();
    if (self.alive())
        runCreateTimeout();
}

void SFSClub::runCreateTimeout()
{
    if (m_IsClosed)
        return;
    for (Create& create : m_Creates) {
        if (!create.timeLeft)
            continue;
        *create.timeLeft -= Time::k_FixedStep;
        if (*create.timeLeft > 0)
            continue;
        create.timeLeft.reset();
        Log::warning("The club server left the create unanswered");
        // The late report's loader is the create's, unless a later request is waited on by now. Either way the create
        // may have been paid.
        if (isAwaitingReply() && watchedRequests() == create.request)
            abandonResponse();
        else
            BalanceLedger::instance().doubt();
        // The listener may send another create, which the list then gains.
        const int number = create.number;
        Events::instance().Raise(ServerCreateClubEvent{
            {"result", false}, {"message", k_CreateUnanswered}, {"create", number}, {"late", false}});
        return;
    }
}

void SFSClub::CallUpdateClub(const Dict& settings)
{
    m_UpdateClubInfo = settings;
    callRoom(UPDATE_CLUB, Object::fromEntries({{"symbol_id", qint32(settings["symbol_id"].toInt())},
                                               {"guard_days", qint32(settings["guard_days"].toInt())},
                                               {"describe", settings["describe"].text()},
                                               {"join_type", qint32(settings["join_type"].toInt())}}));
}

void SFSClub::ExitClub()
{
    callRoom(EXIT_CLUB);
}

void SFSClub::KickMemeber(const QString& userId)
{
    callRoom(KICK_MEMBER, {{"kicked_player_id", userId}});
}

void SFSClub::CallChangeMind(const QString& comment)
{
    callRoom(CHANGE_MIND, {{"comment", comment}});
}

void SFSClub::Donation(int times)
{
    if (std::exchange(m_IsDonating, true))
        return;
    callRoom(DONATION, {{"donation", qint32(times)}});
}

void SFSClub::CheckRequest(const QString& userId, bool agree)
{
    callRoom(CHECK_REQUEST, {{"request_user_id", userId}, {"is_agree", agree}});
}

void SFSClub::BuyClubIcon(int iconId, bool inRoom)
{
    if (m_IconsBeingBought.contains(iconId))
        return;
    m_IconsBeingBought.insert(iconId);
    const Object purchase{{"icon_id", qint32(iconId)}, {"type", qint32(k_IconPurchase)}};
    inRoom ? callRoom(PURCHASE_ICON, purchase) : callSFS(PURCHASE_ICON, purchase);
}

void SFSClub::BuyClubEmotion(int emotionId)
{
    callRoom(PURCHASE_ICON, {{"icon_id", qint32(emotionId)}, {"type", qint32(k_EmotionPurchase)}});
}

void SFSClub::SendMessage(const QString& text)
{
    client().sendPublicMessage(text);
    const smartfox::UserPtr me = client().mySelf();
    Events::instance().Raise(
        ReceiveChatMessage{{"id", me ? me->id : -1}, {"userID", me ? me->name : QString()}, {"message", text}});
}

void SFSClub::GetDonationNextTime(int userId) const
{
    smartfox::UserPtr user = userId == -1 ? client().mySelf() : client().userById(userId);
    const QString next = user ? user->variables.getString("next_donation_time", {}) : QString();
    Events::instance().Raise(UIOnGetDonationNextTime{{"next_donation_time", next}});
}
