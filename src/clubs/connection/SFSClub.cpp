/*
 * Opens the club session, sends the club's requests and ends those that get no answer. A request
 * goes out through send, which also queues an entry in m_Out; the fixed update counts the entry
 * down, first to a refusal raised by fail and later to its removal. Replies take entries off the
 * same queue in onExtnResponse, so sending, time-outs and answers all depend on its order. Closing
 * or losing the connection empties the queue and the count of chat lines, which leaves the
 * countdown nothing to refuse.
 */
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
    // Goes out with the login as "club_version", in place of the header's 0.
    CLUB_VERSION = 1;
}

void SFSClub::Init(const Dict& initiationConfigurations)
{
    SFSServer::Init(initiationConfigurations);
    using enum smartfox::EventType;
    // The listener holds a bare `this`, so the client must not raise these events once this object
    // is gone.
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
    // The flag is set before anything is raised, so a listener that calls Disconnect again from
    // inside the event below returns here at once.
    if (std::exchange(m_IsClosed, true))
        return;
    // Emptied before the event, so listeners that ask isDonating or isBuying already get false.
    m_Out.clear();
    m_LinesOut = 0;
    // A request left waiting will never be answered now: its loader must not stay over the lobby.
    Events::instance().Raise(ServerResponseEvent());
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

void SFSClub::OnConnectionLost(const Event& event)
{
    m_Out.clear();
    m_LinesOut = 0;
    SFSServer::OnConnectionLost(event);
}

void SFSClub::onLogin(const Event& event)
{
    // The server answers a good login with the zone's push; a refused one leaves the scene waiting.
    if (acceptLogin(event))
        QA::Log("--SFS OnLogin--");
}

// Requests

int SFSClub::send(const QString& command, const Object& parameters, bool toRoom, const Dict& asked)
{
    // The room is read at the moment of sending: a room request goes to whichever room was joined
    // last by then.
    toRoom ? CallRoomSFS(command, parameters, client().lastJoinedRoom()) : callSFS(command, parameters);
    // Appending keeps the queue oldest first, as takeAnswered needs. Numbers start at 1, which
    // leaves 0 to mean "no request" in OnCreateClub. The watch's number is read after the call
    // above, so fail can tell later whether another request has followed this one.
    m_Out.push_back({.number = ++m_LastRequest,
                     .command = command,
                     .asked = asked,
                     .timeLeft = SettingsVO().APITimeout(),
                     .request = watchedRequests()});
    return m_LastRequest;
}

void SFSClub::callRoom(const QString& command, const Object& parameters, const Dict& asked)
{
    send(command, parameters, true, asked);
}

bool SFSClub::hasLive(const QString& command) const
{
    // An empty command matches any live entry. Entries already given up do not count, so a
    // donation that timed out no longer blocks the next one.
    return std::ranges::any_of(
        m_Out, [&](const Out& out) { return out.isLive && (command.isEmpty() || out.command == command); });
}

void SFSClub::CallGetClubList()
{
    send(GET_CLUB_LIST, {}, false);
}

void SFSClub::CallGetMembers(qint64 clubId)
{
    // The fallback for a member list that answers no queued request; dispatch reads it and sets it
    // back to 0.
    m_GetMembersClubID = clubId;
    send(GET_MEMBER_LIST, {{"club_id", clubId}}, false, {{"club_id", clubId}});
}

void SFSClub::SearchClub(const Dict& search)
{
    send(SEARCH_CLUB, {{"name", search["name"].text()}}, false);
}

void SFSClub::JoinClub(const ClubVO& club)
{
    const bool isDirect = club.GetInviteType() == ClubVO::InviteType::Join;
    send(isDirect ? JOIN_CLUB : REQUEST_JOIN_CLUB, {{"club_id", club.id}}, false, {{"club_id", club.id}});
}

int SFSClub::CreateClub(const Dict& club)
{
    return send(CREATE_CLUB,
                Object::fromEntries({{"name", club["name"].text()},
                                     {"symbol_id", qint32(club["symbol_id"].toInt())},
                                     {"guard_days", qint32(club["guard_days"].toInt())},
                                     {"type", qint32(club["type"].toInt())},
                                     {"describe", club["describe"].text()}}),
                false);
}

void SFSClub::FixedUpdate()
{
    // A listener may drop the connection.
    const Owner self(this);
    SFSServer::FixedUpdate();
    if (self.alive())
        runDeadlines();
}

void SFSClub::runDeadlines()
{
    if (m_IsClosed)
        return;
    // At most one entry ends in a step: erasing it, or listeners that send from within fail, may
    // invalidate the iterator, so both branches return. Entries behind it are reached in the next
    // step.
    for (auto out = m_Out.begin(); out != m_Out.end(); ++out) {
        out->timeLeft -= Time::k_FixedStep;
        if (out->timeLeft > 0)
            continue;
        // An entry lives through two time-outs. If one were 10 seconds, the refusal would come at
        // 10 and the removal at 20; an answer at 15 would still find its entry and be marked late.
        if (!out->isLive) {
            // Its answer is not waited for any longer: one that comes now is taken for a push.
            m_Out.erase(out);
            return;
        }
        Log::warning("The club server left " + out->command + " unanswered");
        // Cleared before fail, which asks hasLive whether other requests are still waited for and
        // must not count this one.
        out->isLive = false;
        out->timeLeft = SettingsVO().APITimeout();
        // The listeners may send again, which the list then gains.
        const Out givenUp = *out;
        fail(givenUp, k_Unanswered);
        return;
    }
}

void SFSClub::CallUpdateClub(const Dict& settings)
{
    callRoom(UPDATE_CLUB,
             Object::fromEntries({{"symbol_id", qint32(settings["symbol_id"].toInt())},
                                  {"guard_days", qint32(settings["guard_days"].toInt())},
                                  {"describe", settings["describe"].text()},
                                  {"join_type", qint32(settings["join_type"].toInt())}}),
             settings);
}

void SFSClub::ExitClub()
{
    callRoom(EXIT_CLUB);
}

void SFSClub::KickMemeber(const QString& userId)
{
    // The id is kept because answersOwnRequest compares it with the one in the reply.
    callRoom(KICK_MEMBER, {{"kicked_player_id", userId}}, {{"userID", userId}});
}

void SFSClub::CallChangeMind(const QString& comment)
{
    callRoom(CHANGE_MIND, {{"comment", comment}}, {{"comment", comment}});
}

bool SFSClub::isDonating() const
{
    return hasLive(DONATION);
}

void SFSClub::Donation(int times)
{
    if (isDonating())
        return;
    callRoom(DONATION, {{"donation", qint32(times)}});
}

void SFSClub::CheckRequest(const QString& userId, bool agree)
{
    callRoom(CHECK_REQUEST, {{"request_user_id", userId}, {"is_agree", agree}}, {{"userID", userId}});
}

bool SFSClub::isBuying(int type, int id) const
{
    // Type and id must both match, so buying icon 5 does not hold back emotion 5.
    return std::ranges::any_of(m_Out, [&](const Out& out) {
        return out.isLive && out.command == PURCHASE_ICON && out.asked["type"].toInt() == type &&
               out.asked["iconId"].toInt() == id;
    });
}

void SFSClub::BuyClubIcon(int iconId, bool inRoom)
{
    if (isBuying(k_IconPurchase, iconId))
        return;
    send(PURCHASE_ICON, {{"icon_id", qint32(iconId)}, {"type", qint32(k_IconPurchase)}}, inRoom,
         {{"iconId", iconId}, {"type", k_IconPurchase}});
}

void SFSClub::BuyClubEmotion(int emotionId)
{
    // Each tap pays: a second one while the first is out would pay twice.
    if (isBuying(k_EmotionPurchase, emotionId))
        return;
    callRoom(PURCHASE_ICON, {{"icon_id", qint32(emotionId)}, {"type", qint32(k_EmotionPurchase)}},
             {{"iconId", emotionId}, {"type", k_EmotionPurchase}});
}

void SFSClub::SendMessage(const QString& text)
{
    client().sendPublicMessage(text);
    // Counted until OnPublicMessage gets the echo. The line is raised here at once, and the echo
    // raises nothing, so the sender sees it a single time.
    ++m_LinesOut;
    const smartfox::UserPtr me = client().mySelf();
    Events::instance().Raise(
        ReceiveChatMessage{{"id", me ? me->id : -1}, {"userID", me ? me->name : QString()}, {"message", text}});
}

void SFSClub::GetDonationNextTime(int userId) const
{
    // The event is raised in any case: an unknown user and one without the variable both give an
    // empty text.
    smartfox::UserPtr user = userId == -1 ? client().mySelf() : client().userById(userId);
    const QString next = user ? user->variables.getString("next_donation_time", {}) : QString();
    Events::instance().Raise(UIOnGetDonationNextTime{{"next_donation_time", next}});
}
