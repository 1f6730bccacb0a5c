// The club server's replies, pushes, variables, chat lines and comings and goings, each made one bus event.
#include "clubs/connection/SFSClub.h"

#include "bingo/connection/ServerMessages.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "smartfox/Client.h"

#include <QMap>

namespace {

List<int> intsOf(const std::vector<qint32>& values)
{
    return List<int>(values.begin(), values.end());
}

List<std::shared_ptr<ClubVO>> clubsOf(const smartfox::Object& reply)
{
    List<std::shared_ptr<ClubVO>> clubs;
    // A reply without the key gives an empty list, which the list and search events then carry.
    if (reply.contains("club_list")) {
        for (const smartfox::Data& club : reply.getArray("club_list"))
            clubs.push_back(ClubVO::ParseSFSObject(club.asObject()));
    }
    return clubs;
}

/// Adds the purchased lists of "purchased_icons" when the reply has them.
void addPurchased(Dict& table, const smartfox::Object& reply)
{
    // Without the key neither list is set, so a listener can tell "not sent" from "nothing
    // purchased".
    if (!reply.contains("purchased_icons"))
        return;
    const smartfox::Object& purchased = reply.getObject("purchased_icons");
    table.set("purchasedClubIcon", Value::record(intsOf(purchased.getIntArray("club_icon"))));
    table.set("purchasedSmileIcon", Value::record(intsOf(purchased.getIntArray("smile_icon"))));
}

QMap<int, qint64> leaguePointsOf(const smartfox::Array& entries)
{
    QMap<int, qint64> points;
    // Keyed by event id; if an id comes twice, the later entry replaces the earlier one.
    for (const smartfox::Data& entry : entries)
        points.insert(entry.asObject().getInt("id"), entry.asObject().getLong("current_league_points"));
    return points;
}

/// A whole number carried as a double: cut toward zero, and held within the 64-bit range.
qint64 wholeOf(double value)
{
    // Just under 2^63, about 9.223e18, since casting a double beyond the range of qint64 is
    // undefined. So 12.9 gives 12, -12.9 gives -12, and 1e19 gives 9.2e18.
    constexpr double k_Most = 9.2e18;
    return qint64(std::clamp(value, -k_Most, k_Most));
}

// Fills in "message" for a refusal and leaves a successful table as it came. It reads "result", so
// it suits just the replies that report their outcome under that key.
Dict failureOf(const smartfox::Object& reply, Dict table)
{
    if (!reply.getBool("result"))
        table.set("message", reply.getString("message", {}));
    return table;
}

} // namespace

// What the server sends

void SFSClub::onExtnResponse(const Event& event)
{
    const QString& command = event.command;
    // Handled ahead of the queue, because an error carries no command that takeAnswered could
    // match.
    if (command == "erro") {
        QA::LogSFSObject("[cmd rcv] - " + command + " - param: ", &event.params);
        return OnServerError(event.params);
    }
    // Only the answer to a request still waited for ends its wait: a push, what another member's doing sends the room,
    // or the answer to a request given up, may come while it is out.
    const std::optional<Out> answered = takeAnswered(command, event.params);
    // Three cases meet here: a live entry is an answer in time, an entry no longer live is a late
    // answer, and no entry at all is a push. The last two both count as late in isLate.
    const bool isWaitedFor = answered && answered->isLive;
    if (isWaitedFor) {
        // The line's watch of that request becomes the answer's, read as it is dispatched.
        takeAnswer(command);
        announceResponse();
    }
    QA::LogSFSObject("[cmd rcv] - " + command + " - param: ", &event.params);
    // m_Answered points into this call's local copy, so it holds just while dispatch runs and
    // handlers must not keep it. The former value is put back afterwards, so a reply handled from
    // within another one's listeners leaves the outer one's request in place.
    const Out* const outer = std::exchange(m_Answered, answered ? &*answered : nullptr);
    const BalanceLedger::Exchange none;
    std::optional<BalanceLedger::Answering> asPush;
    if (!isWaitedFor && mayPay(command)) {
        // Given up, it had the balances asked for; what it writes now is as old as a push, and no answer of the
        // requests out.
        BalanceLedger::instance().doubt();
        asPush.emplace(none);
    }
    ServerMessages::skipIfMalformed("reply " + command, [&] { dispatch(command, event.params); });
    // Ended as soon as the dispatch is over, so that it covers the balance writes of this reply
    // and nothing after them.
    asPush.reset();
    m_Answered = outer;
    // The balance that the answer carries is its own once no other request is out, sent from its listeners or before.
    if (isWaitedFor && !hasLive())
        endExchange(true);
}

bool SFSClub::mayPay(const QString& command)
{
    // The commands whose handlers write coins or chips to the storage: OnCreateClub, OnDonation
    // and OnPurchase. A further handler that does so needs its command here, or its late answers
    // and time-outs would leave the balances undoubted.
    return command == CREATE_CLUB || command == DONATION || command == PURCHASE_ICON;
}

std::optional<SFSClub::Out> SFSClub::takeAnswered(const QString& command, const Object& reply)
{
    // Searching from the front finds the oldest match, and entries given up are matched too. With
    // one donation timed out and a newer one live, the first reply goes to the old one and is
    // late; the second goes to the live one. Skipping the old entry would end the new request with
    // the wrong answer.
    const auto out = std::ranges::find_if(m_Out, [&](const Out& candidate) {
        return candidate.command == command && answersOwnRequest(candidate, reply);
    });
    if (out == m_Out.end())
        return std::nullopt;
    // Copied first, since the erase destroys the entry and invalidates the iterator.
    Out answered = *out;
    m_Out.erase(out);
    return answered;
}

bool SFSClub::answersOwnRequest(const Out& out, const Object& reply) const
{
    // The room hears of another member's joining, leaving and comment, and the applicant of the owner's decision.
    const QString own = Storage::GetInstance().UserID();
    // A "result" that is missing counts as true here, so lists, and creates with their "res", pass
    // on to the checks below. A refusal is matched by its command alone, without comparing ids.
    try {
        if (!reply.getBool("result", true))
            return true;
        // If this player is "A" and the reply tells of "B" joining, no entry is taken: the
        // player's own join stays out, and the reply goes on as a push.
        if (out.command == JOIN_CLUB)
            return reply.getObject("requested_member", {}).getString("user_id", {}) == own;
        if (out.command == EXIT_CLUB)
            return reply.getString("exited_player_id", {}) == own;
        if (out.command == CHANGE_MIND)
            return reply.getString("userId", {}) == own;
        // Compared with the id that was asked, not with the player's own. With kicks of "A" and
        // "B" out, a reply about "B" passes over the first entry and takes the second; the check
        // of a join request below works the same way.
        if (out.command == KICK_MEMBER)
            return reply.getString("kicked_player_id", {}) == out.asked["userID"].text();
        if (out.command == CHECK_REQUEST)
            return reply.getString("request_user_id", {}) == out.asked["userID"].text();
    } catch (const std::exception&) {
        // Malformed, it ends its request all the same, and its handler skips it.
    }
    return true;
}

void SFSClub::OnServerError(const Object& reply)
{
    QA::LogError("error: " + reply.getString("mensagem", {}));
    // The error names nothing that it answers, and the server need not answer in the order asked. It is taken as the
    // answer of what is out only when one thing is: one request, or one chat line whose echo has not come. With more
    // out it ends none of them: each ends by its own answer or its time-out.
    if (m_Out.size() + m_LinesOut != 1)
        return;
    // The sum is 1 here, so a line that is out means the queue is empty. The error then belongs to
    // the chat line, which ends without an event. Entries given up count in the sum as well: one
    // of them beside a live request makes 2, and the error ends neither.
    if (m_LinesOut == 1) {
        m_LinesOut = 0;
        return;
    }
    // Taken off before fail, so neither hasLive nor a listener finds it still out. A request given
    // up earlier has had its refusal raised, so it is just removed.
    const Out refused = m_Out.front();
    m_Out.pop_front();
    if (refused.isLive)
        fail(refused, k_Failed);
}

void SFSClub::fail(const Out& out, const QString& message)
{
    // An error pays nothing; a request left unanswered may have been paid all the same.
    const bool mayBePaid = message == k_Unanswered && mayPay(out.command);
    endUnanswered(out.command, mayBePaid);
    // The line's loader and its watch of the balances end with the last request waited for; the loader is also this
    // one's when it was the last sent.
    if (!hasLive()) {
        endExchange(!mayBePaid);
        announceResponse();
    } else {
        if (mayBePaid)
            BalanceLedger::instance().doubt();
        if (isAwaitingReply() && watchedRequests() == out.request)
            announceResponse();
    }
    auto& bus = Events::instance();
    // Writes the three keys over the table it is given. That is why the update's settings are
    // passed as a copy: the entry's own record of what was asked stays free of them.
    const auto refusal = [&](const Dict& table) {
        table.set("result", false);
        table.set("message", message);
        table.set("late", false);
        return table;
    };
    const QString& command = out.command;
    if (command == CREATE_CLUB)
        return bus.Raise(ServerCreateClubEvent(refusal({{"create", out.number}})));
    if (command == DONATION)
        return bus.Raise(ServerDonationEvent(refusal({})));
    // Joining and asking to join share one event, and "isRequest" tells them apart, as in
    // OnJoinClub and OnRequestJoinClub.
    if (command == JOIN_CLUB || command == REQUEST_JOIN_CLUB) {
        return bus.Raise(ServerJoinClubEvent(
            refusal({{"isRequest", command == REQUEST_JOIN_CLUB}, {"club_id", out.asked["club_id"].toLong()}})));
    }
    if (command == UPDATE_CLUB)
        return bus.Raise(ServerUpdateClubEvent(refusal(out.asked.copy())));
    // A failed emotion purchase is refused through this event too, as OnPurchase does, so
    // listeners must read "result" before they take it for a success.
    if (command == PURCHASE_ICON)
        return bus.Raise(OnBuyClubIconSuccess(refusal({})));
    // The queued exit is this player's own, so the id comes from the storage: there is no reply to
    // read it from.
    if (command == EXIT_CLUB)
        return bus.Raise(ServerExitClubEvent(refusal({{"userID", Storage::GetInstance().UserID()}})));
    if (command == KICK_MEMBER)
        return bus.Raise(ServerKickMemberEvent(refusal({{"userID", out.asked["userID"]}})));
    if (command == CHANGE_MIND) {
        return bus.Raise(ServerChangeMindEvent(
            refusal({{"userID", Storage::GetInstance().UserID()}, {"comment", out.asked["comment"]}})));
    }
    if (command == CHECK_REQUEST)
        return bus.Raise(ServerCheckRequestEvent(refusal({{"userID", out.asked["userID"]}})));
    // The lists answer with "result" only when they fail.
    if (command == GET_CLUB_LIST)
        return bus.Raise(ServerGetClubList(refusal({})));
    if (command == SEARCH_CLUB)
        return bus.Raise(ServerSearchClubEvent(refusal({})));
    if (command == GET_MEMBER_LIST)
        return bus.Raise(ServerGetMembersEvent(refusal({{"club_id", out.asked["club_id"].toLong()}})));
}

// Runs inside the guard of onExtnResponse with m_Answered already set, which isLate and several
// handlers read. A command that matches no branch raises nothing.
void SFSClub::dispatch(const QString& command, const Object& reply)
{
    auto& bus = Events::instance();
    if (command == JOIN_ZONE)
        return OnJoinZone(reply);
    if (command == JOIN_ROOM)
        return OnJoinClubRoom(reply);
    // isLate is also true when no request is matched, so a list that nobody asked for comes marked
    // late as well.
    if (command == GET_CLUB_LIST)
        return bus.Raise(ServerGetClubList{{"clubList", Value::record(clubsOf(reply))}, {"late", isLate()}});
    if (command == SEARCH_CLUB)
        return bus.Raise(ServerSearchClubEvent{{"clubList", Value::record(clubsOf(reply))}, {"late", isLate()}});
    if (command == GET_MEMBER_LIST) {
        ClubVO::MemberList members;
        // A reply without members, as for a club that is gone, still raises the event, with an
        // empty list.
        if (reply.contains("members")) {
            for (const smartfox::Data& member : reply.getArray("members"))
                members.push_back(ClubMemberVO::ParseSFSObject(member.asObject()));
        }
        ServerGetMembersEvent answer{{"members", Value::record(members)}, {"late", isLate()}};
        if (reply.contains("club"))
            answer.param.set("club", Value::record(ClubVO::ParseSFSObject(reply.getObject("club"))));
        // The reply's own club, where it names one: a later request may have moved the remembered id on, and a club
        // that is gone sends no club record.
        const qint64 last = std::exchange(m_GetMembersClubID, 0);
        // The club id is picked in order: the reply's "club_id", the id in its club record, the id
        // of the matched request, then the remembered one; 0 counts as absent. If clubs 7 and 9
        // were asked for and the reply to the first names no club, the matched request gives 7
        // although 9 was remembered.
        const qint64 asked = m_Answered ? m_Answered->asked["club_id"].toLong() : last;
        qint64 own = reply.getLong("club_id", 0);
        if (!own && reply.contains("club"))
            own = reply.getObject("club").getLong("id", 0);
        answer.param.set("club_id", own ? own : asked);
        return bus.Raise(answer);
    }
    if (command == CREATE_CLUB)
        return OnCreateClub(reply);
    if (command == JOIN_CLUB)
        return OnJoinClub(reply);
    if (command == REQUEST_JOIN_CLUB)
        return OnRequestJoinClub(reply);
    if (command == CHECK_REQUEST)
        return OnCheckRequest(reply);
    if (command == REQUEST_CALLBACK)
        return OnConfirmRequest(reply);
    // Another member's exit comes by the same command. It matches no request of this player, so it
    // is raised with "late" true, and "userID" tells who left.
    if (command == EXIT_CLUB) {
        return bus.Raise(ServerExitClubEvent{{"result", reply.getBool("result")},
                                             {"userID", reply.getString("exited_player_id", {})},
                                             {"late", isLate()}});
    }
    if (command == KICK_MEMBER) {
        return bus.Raise(ServerKickMemberEvent{{"result", reply.getBool("result")},
                                               {"userID", reply.getString("kicked_player_id", {})},
                                               {"late", isLate()}});
    }
    if (command == CHANGE_MIND) {
        return bus.Raise(ServerChangeMindEvent{{"result", reply.getBool("result")},
                                               {"userID", reply.getString("userId", {})},
                                               {"comment", reply.getString("comment", {})},
                                               {"late", isLate()}});
    }
    if (command == DONATION)
        return OnDonation(reply);
    if (command == UPDATE_CLUB)
        return OnUpdateClub(reply);
    if (command == PURCHASE_ICON)
        return OnPurchase(reply);
    if (command == TIMELY_MESSAGES)
        return OnTimelyMessages(reply);
    // A status push without "messages" raises no event.
    if (command == UPDATE_CLUB_STATUS && reply.contains("messages")) {
        const auto messages = std::make_shared<ClubChatMessageData>(reply.getArray("messages"));
        return bus.Raise(ServerClubTimelyChatMessage{{"message", Value::record(messages)}});
    }
}

void SFSClub::OnJoinZone(const Object& reply)
{
    QA::Log("On join zone");
    const QString roomName = reply.getString("roomName", {});
    // An empty or absent room name means that the player has no club; the event is raised either
    // way and tells which.
    const bool isMember = !roomName.isEmpty();
    if (isMember) {
        QA::Log("OnJoinZone: " + roomName);
        client().joinRoom(roomName);
    }
    List<ClubLevelVO> levels;
    for (const smartfox::Data& row : reply.getArray("club_level_setting"))
        levels.push_back(ClubLevelVO::ParseSFSObject(row.asObject()));
    ServerZoneJoinEvent joined{
        {"isMember", isMember},
        {"clubLevels", Value::record(levels)},
        {"createCoins", reply.getInt("create_club_coins_required")},
        {"guardDays", Value::record(intsOf(reply.getIntArray("create_club_guard_days_collections")))}};
    // Set just when sent, so listeners must check for the key before reading it.
    if (reply.contains("club_icon_price_setting"))
        joined.param.set("clubIconPriceSetting", Value::record(reply.getArray("club_icon_price_setting")));
    addPurchased(joined.param, reply);
    Events::instance().Raise(joined);
}

void SFSClub::OnJoinClubRoom(const Object& reply)
{
    QA::Log("On join club room");
    // The club's own data comes from the variables of the joined room, while the members, messages
    // and prices come from the reply. Both are needed, so without a room the handler throws before
    // any event is raised.
    const smartfox::RoomPtr room = client().lastJoinedRoom();
    if (!room)
        throw Error("The club's room is not joined");
    const Object& variables = room->variables;
    auto club = std::make_shared<ClubVO>();
    club->hash = variables.getString("hash", {});
    club->name = variables.getString("name", {});
    club->des = variables.getString("describe", {});
    club->level = variables.getInt("level", 0);
    // Donation and league points travel as doubles but are kept as whole numbers, so wholeOf cuts
    // and bounds them.
    club->donation = wholeOf(variables.getDouble("donation", 0));
    club->league_points = wholeOf(variables.getDouble("league_points", 0));
    club->owner_id = variables.getString("owner_Id", {});
    club->type = variables.getInt("join_type", 0);
    club->donation_base_coins = variables.getInt("donation_base_coins", 0);
    club->max_donation = variables.getInt("max_donation", 0);
    club->max_donation_times_24_hours = variables.getInt("max_donation_times_24_hours", 0);
    club->current_members = variables.getInt("current_members", 0);
    club->max_members = variables.getInt("max_members", 0);
    club->guard_days = variables.getInt("guard_days", 0);
    club->symbol_id = variables.getInt("symbol_id", 0);
    club->category_id = variables.getInt("category_id", 0);

    ClubVO::MemberList members;
    for (const smartfox::Data& entry : reply.getArray("club_members")) {
        auto member = ClubMemberVO::ParseSFSObject(entry.asObject());
        // The room knows its users by name, and that name is the member's user_id, so finding it
        // there means the member is online.
        member->IsOnline = room->userByName(member->user_id) != nullptr;
        members.push_back(member);
    }
    // Must come before the lookup below, which searches the club's members for the player.
    club->SetMembers(members);
    const smartfox::UserPtr me = client().mySelf();
    // The player's own variables win over the member record; each one that is missing leaves the
    // record's value as it was.
    if (const auto self = me ? club->GetClubMemberInfo(me->name) : nullptr) {
        self->multiplier = me->variables.getDouble("multiplier", self->multiplier);
        self->today_donation = me->variables.getInt("today_donation", self->today_donation);
    }

    const QMap<int, qint64> points = variables.contains("event_league_points")
                                         ? leaguePointsOf(variables.getArray("event_league_points"))
                                         : QMap<int, qint64>();
    List<ClubEventVO> events;
    if (variables.contains("event_list")) {
        for (const smartfox::Data& entry : variables.getArray("event_list")) {
            ClubEventVO event = ClubEventVO::ParseSFSObject(entry.asObject());
            // Points from the room replace those of the event with the same id. With points {3:
            // 500}, event 3 gets 500 and event 4 keeps the value it was parsed with.
            event.current_league_points = points.value(event.id, event.current_league_points);
            events.push_back(event);
        }
    }

    ServerRoomJoinEvent joined{{"clubVO", Value::record(club)},
                               {"clubEvents", Value::record(events)},
                               {"coinsToPointsRate", variables.getDouble("coins_to_points_rate", 0)},
                               {"level_coins_multi", reply.getDouble("level_coins_multi", 0)}};
    if (reply.contains("smile_icon_price_setting"))
        joined.param.set("smileIconPriceSetting", Value::record(reply.getArray("smile_icon_price_setting")));
    addPurchased(joined.param, reply);
    if (reply.contains("messages"))
        joined.param.set("messages", Value::record(std::make_shared<ClubChatMessageData>(reply.getArray("messages"))));
    Events::instance().Raise(joined);
}

void SFSClub::OnCreateClub(const Object& reply)
{
    if (!m_Answered)
        Log::warning("The club server answered a create that was not asked for");
    // This reply reports its outcome as "res", not "result", so failureOf cannot be used here and
    // the message is set by hand.
    const bool isMade = reply.getBool("res");
    // An answer that matches no create carries 0, which no request has, since their numbers start
    // at 1.
    ServerCreateClubEvent made{{"result", isMade}, {"create", m_Answered ? m_Answered->number : 0}, {"late", isLate()}};
    // The create answered here is already off the queue, so the loop meets just the others. With
    // creates 3 and 4 out, a success for 3 marks 4 as given up: its own answer comes with "late"
    // true, and its running time ends in removal without a refusal.
    if (isMade) {
        // A player founds one club: every other create still out is refused now, whichever this answers, and is
        // waited for no more.
        for (Out& other : m_Out) {
            if (other.command == CREATE_CLUB && other.isLive) {
                other.isLive = false;
                // Refused by the server by now, it may have been paid all the same.
                endUnanswered(CREATE_CLUB, true);
            }
        }
        // The coins are stored before the event is raised, so its listeners read the new balance.
        client().joinRoom(reply.getString("roomName"));
        Storage::GetInstance().setCoins(double(reply.getLong("balance")));
    } else {
        made.param.set("message", reply.getString("message", {}));
    }
    Events::instance().Raise(made);
}

void SFSClub::OnJoinClub(const Object& reply)
{
    const bool isIn = reply.getBool("result");
    ServerJoinClubEvent joined(failureOf(
        reply, {{"isRequest", false}, {"result", isIn}, {"club_id", reply.getLong("club_id", 0)}, {"late", isLate()}}));
    // The reply also comes for other members who join. Their record goes into the event in the
    // same way, but the room is joined just when the new member is this player.
    if (isIn) {
        const auto member = ClubMemberVO::ParseSFSObject(reply.getObject("requested_member"));
        joined.param.set("memberInfo", Value::record(member));
        if (member->user_id == Storage::GetInstance().UserID())
            client().joinRoom(reply.getString("roomName"));
    } else {
        QA::LogError("OnCreateClub failed: " + reply.getString("message", {}));
    }
    Events::instance().Raise(joined);
}

void SFSClub::OnRequestJoinClub(const Object& reply)
{
    // Success here joins no room and carries no member record: the request has merely been
    // delivered. Entry into the room is left to OnConfirmRequest.
    const bool isSent = reply.getBool("result");
    if (!isSent)
        QA::LogError("OnCreateClub failed: " + reply.getString("message", {}));
    Events::instance().Raise(ServerJoinClubEvent(failureOf(
        reply,
        {{"isRequest", true}, {"club_id", reply.getLong("club_id", 0)}, {"result", isSent}, {"late", isLate()}})));
}

void SFSClub::OnCheckRequest(const Object& reply)
{
    // "request_user_id" names the applicant, not this player. The member record is parsed on
    // success alone, since a refusal is not expected to bring one.
    const bool isIn = reply.getBool("result");
    ServerCheckRequestEvent decided(
        failureOf(reply, {{"userID", reply.getString("request_user_id", {})}, {"result", isIn}, {"late", isLate()}}));
    if (isIn)
        decided.param.set("memberInfo",
                          Value::record(ClubMemberVO::ParseSFSObject(reply.getObject("requested_member"))));
    else
        QA::LogError("OnCheckRequest failed: " + reply.getString("message", {}));
    Events::instance().Raise(decided);
}

// No request is sent under this command, so the reply is a push by nature and its event carries no
// "late".
void SFSClub::OnConfirmRequest(const Object& reply)
{
    const bool isIn = reply.getBool("result");
    if (isIn)
        client().joinRoom(reply.getString("roomName"));
    else
        QA::Log("ConfirmRequest not been agree: " + reply.getString("message", {}));
    Events::instance().Raise(ServerConfirmRequestEvent(failureOf(reply, {{"result", isIn}})));
}

void SFSClub::OnDonation(const Object& reply)
{
    const bool isMade = reply.getBool("result");
    // The balance is read and stored on success alone, and before the event, so a listener that
    // shows the coins finds the new amount.
    if (isMade)
        Storage::GetInstance().setCoins(reply.getDouble("balance"));
    Events::instance().Raise(ServerDonationEvent(failureOf(reply, {{"result", isMade}, {"late", isLate()}})));
}

void SFSClub::OnUpdateClub(const Object& reply)
{
    // Each answer carries the settings of its own update; one that answers none has nothing to tell.
    if (!m_Answered)
        return;
    // Copied because the outcome is written into the same table as the settings. The three keys
    // are set last and so win over settings of the same name.
    Dict settings = m_Answered->asked.copy();
    const bool isSaved = reply.getBool("result");
    settings.set("late", isLate());
    settings.set("result", isSaved);
    settings.set("message", isSaved ? QString() : reply.getString("message", {}));
    Events::instance().Raise(ServerUpdateClubEvent(settings));
}

void SFSClub::OnPurchase(const Object& reply)
{
    auto& bus = Events::instance();
    Dict purchase{{"result", reply.getBool("result")}, {"late", isLate()}};
    // Leaves before any balance is touched: a refusal changes neither coins nor chips.
    if (!reply.getBool("result")) {
        purchase.set("message", reply.getString("message", {}));
        return bus.Raise(OnBuyClubIconSuccess(purchase));
    }
    // Either currency may be missing from the reply, and just those present are stored. Each is
    // stored before its event, and both come before the purchase event, so a listener of the
    // purchase reads balances that are up to date.
    if (reply.contains("balance")) {
        Storage::GetInstance().setCoins(double(reply.getLong("balance")));
        bus.Raise(CommonUpdateCoins());
    }
    if (reply.contains("hardCurrency")) {
        Storage::GetInstance().setChips(double(reply.getLong("hardCurrency")));
        bus.Raise(CommonUpdateChips());
    }
    // Type and id are taken from the reply, not from the request, so a purchase that matches no
    // request can be raised as well. Type 2 goes out as an emotion, type 1 as a club icon.
    const int type = reply.getInt("type");
    purchase.set("iconId", reply.getInt("icon_id"));
    purchase.set("type", type);
    if (type == k_EmotionPurchase)
        bus.Raise(OnBuyClubEmotionSuccess(purchase));
    else if (type == k_IconPurchase)
        bus.Raise(OnBuyClubIconSuccess(purchase));
}

void SFSClub::OnTimelyMessages(const Object& reply)
{
    // Without the list there is nothing to show, so it is logged and no event is raised.
    if (!reply.contains("timely_messages")) {
        QA::LogError("Club data not find key \"timely_messages\" ");
        return;
    }
    const auto messages = std::make_shared<ClubChatMessageData>(reply.getArray("timely_messages"));
    ServerClubTimelyChatMessage pushed{{"message", Value::record(messages)}};
    if (reply.contains("requested_member")) {
        const auto member = ClubMemberVO::ParseSFSObject(reply.getObject("requested_member"));
        // The event already shares this message object, so the member set here is seen by its
        // listeners too.
        messages->SetClubMemberVO(member);
        pushed.param.set("memberData", Value::record(member));
    }
    Events::instance().Raise(pushed);
}

// Variables, chat and presence

void SFSClub::OnRoomVarsUpdate(const Event& event)
{
    // All changes of one update are gathered into a single event. Names that no branch knows are
    // just logged.
    Dict changes;
    for (const QString& name : event.changedVariables) {
        QA::Log("OnRoomVarsUpdate: " + name);
        // Each variable has a guard of its own, so a malformed one is skipped without losing the
        // others of the same update.
        ServerMessages::skipIfMalformed("room variable " + name, [&] {
            const Object& variables = event.room->variables;
            // Levels and member limits are read as integers, donations and points as doubles; the
            // new values keep those types in the event.
            if (name == "level" || name == "max_members") {
                changes.set(name, variables.getInt(name));
            } else if (name == "donation" || name == "league_points") {
                changes.set(name, variables.getDouble(name));
            } else if (name == "event_league_points") {
                QA::Log("event_league_points  " + variables.get(name).toJson());
                // Raised under "events", not under the variable's name, as a map from event id to
                // points.
                changes.set("events", Value::record(leaguePointsOf(variables.getArray(name))));
            }
        });
    }
    // An update with no variable of interest raises nothing.
    if (!changes.empty())
        Events::instance().Raise(ServerRoomUpdateEvent(changes));
}

void SFSClub::OnUserVarsUpdate(const Event& event)
{
    Dict changes;
    // Set by a change of "soft_money", which is what sends the event out; the other variables add
    // their values to it.
    bool isRelevant = false;
    for (const QString& name : event.changedVariables) {
        Log::message("user changed var: " + name);
        ServerMessages::skipIfMalformed("user variable " + name, [&] {
            const Object& variables = event.user->variables;
            if (name == "soft_money") {
                isRelevant = true;
                // The storage holds this player's coins, so another member's balance must not be
                // written there; the event is raised for both.
                if (event.user->isMe)
                    Storage::GetInstance().setCoins(variables.getDouble(name));
            } else if (name == "donation" || name == "league_points") {
                changes.set(name, variables.getDouble(name));
            } else if (name == "today_donation") {
                changes.set(name, variables.getInt(name));
            }
        });
    }
    if (!isRelevant)
        return;
    // Set after the loop, once the event is certain to go out; "userID" tells listeners whose
    // values these are.
    changes.set("isMultiplayer", false);
    changes.set("userID", event.user->name);
    Events::instance().Raise(ServerUserUpdateEvent(changes));
}

void SFSClub::OnPublicMessage(const Event& event)
{
    // The count is held at 0 or above, because an error may have cleared a line whose echo comes
    // after all. Below 0 it would spoil the sum in OnServerError: -1 with two requests out gives
    // 1, and an error would end the older one.
    if (event.user->isMe) {
        // The echo of a line the player sent: that line is out no more.
        m_LinesOut = std::max(0, m_LinesOut - 1);
        QA::Log("I said " + event.message);
        return;
    }
    QA::Log("User " + event.user->name + " said: " + event.message);
    Events::instance().Raise(
        ReceiveChatMessage{{"id", event.user->id}, {"userID", event.user->name}, {"message", event.message}});
}

void SFSClub::OnUserEnterRoom(const Event& event)
{
    // "id" is the connection's number for the user, while "userID" is the name that matches a
    // member's user_id.
    Events::instance().Raise(UserEnterRoom{{"id", event.user->id}, {"userID", event.user->name}});
}

void SFSClub::OnUserExitRoom(const Event& event)
{
    Events::instance().Raise(UserExitRoom{{"id", event.user->id}, {"userID", event.user->name}});
}
