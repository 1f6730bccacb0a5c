// Membership in the club zone: finding a club, joining it or asking to, founding one, leaving or being put out, and the
// leader's answers and settings.
#include "sandbox/clubs/ClubZone.h"
#include "sandbox/frame/Calendar.h"

namespace sandbox::clubs {

namespace {

// Both limits are allowed lengths, measured after the blanks around the name are cut.
constexpr int k_SearchMin = 2;
constexpr int k_SearchMax = 15;

} // namespace

// Finding a club

void ClubZone::listClubs(const Request& request)
{
    Array list;
    sandbox().players().transaction([&] {
        for (const Json& club : m_book.clubs()) {
            // Clubs are taken in the book's order until the list is full; the rest of the loop
            // adds nothing.
            if (int(list.size()) < rules().at("listSize").get<int>())
                list.push_back(toData(m_book.listing(club)));
        }
    });
    request.reply({{"club_list", list}});
}

void ClubZone::searchClubs(const Request& request)
{
    // Trimming comes before the length test, so blanks cannot fill up a name that is too short: "
    // a " counts as one character and is turned down.
    const QString name = request.params.getString("name").trimmed();
    if (name.size() < k_SearchMin || name.size() > k_SearchMax)
        return request.user.send("erro", {{"mensagem", "search_club: the name is too short or too long"}});
    Array list;
    sandbox().players().transaction([&] {
        for (const Json& club : m_book.clubs()) {
            // The text may stand anywhere in the name and in either case, so "duck" finds "Lucky
            // Ducks". Unlike listClubs, this list is not cut at listSize.
            if (club.at("name").get<QString>().contains(name, Qt::CaseInsensitive))
                list.push_back(toData(m_book.listing(club)));
        }
    });
    request.reply({{"club_list", list}});
}

void ClubZone::listMembers(const Request& request)
{
    const qint64 clubId = request.params.getLong("club_id");
    // An unknown club is still answered, with its id alone and neither "members" nor "club".
    Object reply{{"club_id", clubId}};
    sandbox().players().transaction([&] {
        const Json* club = m_book.find(clubId);
        if (!club)
            return;
        Array members;
        for (const Json& member : club->at("members"))
            members.push_back(m_book.memberRecord(member));
        Object listing = toData(m_book.listing(*club)).asObject();
        listing.put("id", clubId);
        reply.put("members", members);
        reply.put("club", listing);
    });
    request.reply(reply);
}

// Becoming a member

void ClubZone::createClub(const Request& request)
{
    const Object& params = request.params;
    qint64 clubId = 0;
    qint64 balance = 0;
    const bool isMade = attempt(
        request, {},
        [&] {
            // The club is made before the coins are taken, so whatever create() refuses is refused
            // before any coin is spent.
            clubId = m_book.create(personOf(request.user), params.getString("name"), params.getInt("symbol_id"),
                                   params.getInt("guard_days"), params.getInt("type"), params.getString("describe"));
            Player& founder = sandbox().players().edit(request.user.name());
            if (!founder.spendCoins(rules().at("createCoins")))
                throw Refusal("notEnoughCoins");
            // The balance is kept for the messages below, which are sent once the attempt has
            // succeeded.
            balance = founder.coins;
        },
        "res");
    if (!isMade)
        return;
    // Just the founder's own client learns the new balance.
    request.user.setVariables({{"soft_money", double(balance)}}, Visibility::Owner);
    request.reply({{"res", true}, {"roomName", roomOf(clubId).name()}, {"balance", balance}});
}

void ClubZone::joinClub(const Request& request)
{
    const qint64 clubId = request.params.getLong("club_id");
    Object member;
    std::vector<Json> posted;
    // The member record and the message are both fetched in the same attempt as the join, so they
    // show the club as the join left it. Joining counts as one new message.
    if (!attempt(request, {{"club_id", clubId}}, [&] {
            member = m_book.memberRecord(m_book.join(clubId, personOf(request.user)));
            posted = messagesSince(clubId, 1);
        }))
        return;
    Room& room = roomOf(clubId);
    // The newcomer learns of the new membership from this reply, with the room to enter, and is
    // therefore left out of the announcement that follows.
    request.reply({{"result", true}, {"club_id", clubId}, {"requested_member", member}, {"roomName", room.name()}});
    announceMember(clubId, member, "direct_join_club", &request.user);
    pushMessages(room, posted, {}, &request.user);
}

// Tells the users in the club's room of a new member, one by one and not through the room, so that
// the newcomer can be passed over. With a null newcomer, as for a robot, nobody is left out.
// Without an open room there is nothing to do.
void ClubZone::announceMember(qint64 clubId, const Object& member, const QString& command, const User* newcomer)
{
    Room* room = findRoom(ClubBook::roomNameOf(clubId));
    if (!room)
        return;
    refreshRoom(clubId);
    const Object announcement{{"result", true},
                              {"club_id", clubId},
                              {"requested_member", member},
                              {"request_user_id", member.getString("user_id")},
                              {"roomName", room->name()}};
    for (User* user : room->users()) {
        if (user != newcomer)
            user->send(command, announcement);
    }
}

void ClubZone::requestToJoin(const Request& request)
{
    const qint64 clubId = request.params.getLong("club_id");
    // Taken once, so that the book and the notice to the room describe the same applicant.
    const Person applicant = personOf(request.user);
    if (!attempt(request, {{"club_id", clubId}}, [&] { m_book.request(clubId, applicant); }))
        return;
    request.reply({{"result", true}, {"club_id", clubId}});
    tellOfRequest(clubId, applicant);
}

// To be called right after a request was booked: it counts on the club and its owner being there,
// and takes the club's latest message to be that of the request.
void ClubZone::tellOfRequest(qint64 clubId, const Person& applicant)
{
    QString ownerId;
    bool isOwnerRobot = false;
    std::vector<Json> posted;
    sandbox().players().transaction([&] {
        Json* club = m_book.find(clubId);
        ownerId = club->at("owner_Id").get<QString>();
        isOwnerRobot = m_book.memberOf(*club, ownerId)->at("robot");
        posted = messagesSince(clubId, 1);
    });
    if (Room* room = findRoom(ClubBook::roomNameOf(clubId))) {
        const Object applicantRecord{{"user_id", applicant.id},
                                     {"name", applicant.name},
                                     {"level", applicant.level},
                                     {"first_joined_time", dateText(sandbox().now())}};
        // The applicant's record travels with the message, as the applicant is not among the
        // members yet.
        pushMessages(*room, posted, {{"requested_member", applicantRecord}});
    }
    // A robot owner has no client to answer with, so the zone agrees in its name after a delay.
    // The timer is the zone's and not the room's, and the ids are captured by value because the
    // applicant reference may be gone by then.
    if (isOwnerRobot) {
        timers().after(rules().at("robots").at("acceptSeconds").get<qint64>() * 1000,
                       [this, clubId, ownerId, applicantId = applicant.id] {
                           settleRequest(clubId, ownerId, applicantId, true, nullptr);
                       });
    }
}

void ClubZone::decideRequest(const Request& request)
{
    const QString applicantId = request.params.getString("request_user_id");
    const bool agree = request.params.getBool("is_agree");
    // Passing the request along tells settleRequest that a client waits for an answer.
    settleRequest(clubIdOf(request), request.user.name(), applicantId, agree, &request);
}

/// The owner's answer to a request, from the client or from a robot owner.
void ClubZone::settleRequest(qint64 clubId, const QString& ownerId, const QString& applicantId, bool agree,
                             const Request* request)
{
    // Three outcomes are told apart below: null is the owner's no, an object with "refusal" is an
    // agreement that could not be carried out, and any other object is the new member.
    Json outcome;
    std::size_t postedBefore = 0;
    std::vector<Json> posted;
    try {
        sandbox().players().transaction([&] {
            const Json* club = m_book.find(clubId);
            postedBefore = club ? club->at("messages").size() : 0;
            outcome = m_book.decide(clubId, ownerId, applicantId, agree);
            // The number of messages depends on the decision, so it is taken from the difference
            // in size and not fixed at one as for a join.
            posted = messagesSince(clubId, m_book.find(clubId)->at("messages").size() - postedBefore);
        });
    } catch (const Refusal& why) {
        // The delayed answer of a robot owner comes with a null request and ends here silently.
        if (request)
            request->reply({{"request_user_id", applicantId}, {"result", false}, {"message", QString(why.what())}});
        return;
    }
    Room* room = findRoom(ClubBook::roomNameOf(clubId));
    // The messages are pushed before the outcome is looked at, so the room also gets those that
    // belong to a refusal.
    if (room)
        pushMessages(*room, posted);
    User* applicant = findUser(applicantId);
    if (!outcome.is_object() || outcome.contains("refusal")) {
        const QString why = outcome.is_object() ? outcome.at("refusal").get<QString>() : "clubRequestRefused";
        if (request)
            request->reply({{"request_user_id", applicantId}, {"result", false}, {"message", why}});
        // The applicant hears of the owner's no. When an agreement failed for another reason, the
        // owner alone is told.
        if (applicant && outcome.is_null())
            applicant->send("notice_request_user", {{"result", false}, {"message", why}});
        return;
    }
    Object member;
    sandbox().players().transaction([&] { member = m_book.memberRecord(outcome); });
    if (room) {
        refreshRoom(clubId);
        // On success the owner gets no reply of its own; this message to the whole room serves as
        // the answer.
        room->send("agree_request", {{"request_user_id", applicantId}, {"result", true}, {"requested_member", member}});
    }
    // The applicant may be anywhere in the zone, or offline, and gets the name of the room to
    // enter.
    if (applicant)
        applicant->send("notice_request_user", {{"result", true}, {"roomName", roomOf(clubId).name()}});
}

// Leaving

void ClubZone::exitClub(const Request& request)
{
    const qint64 clubId = clubIdOf(request);
    const QString userId = request.user.name();
    bool isClosed = false;
    std::vector<Json> posted;
    if (!attempt(request, {{"exited_player_id", userId}}, [&] {
            // leave() tells whether the club closed with this member. A closed club has no
            // messages left to fetch.
            isClosed = m_book.leave(clubId, userId);
            posted = isClosed ? std::vector<Json>{} : messagesSince(clubId, 1);
        }))
        return;
    Room& room = *request.room;
    // Sent while the leaver is still in the room, so that the leaver's client receives it too.
    room.send("exit_club", {{"result", true}, {"exited_player_id", userId}});
    pushMessages(room, posted, {}, &request.user);
    leave(request.user);
    // The room is looked up again by name instead of using the reference above, since it may be
    // gone once the user has left.
    if (isClosed && findRoom(ClubBook::roomNameOf(clubId)))
        closeRoom(*findRoom(ClubBook::roomNameOf(clubId)));
    refreshRoom(clubId);
}

void ClubZone::kickMember(const Request& request)
{
    const qint64 clubId = clubIdOf(request);
    const QString memberId = request.params.getString("kicked_player_id");
    std::vector<Json> posted;
    if (!attempt(request, {{"kicked_player_id", memberId}}, [&] {
            m_book.kick(clubId, request.user.name(), memberId);
            posted = messagesSince(clubId, 1);
        }))
        return;
    Room& room = *request.room;
    // The kicked member must still be in the room to receive this, so the removal comes after it.
    room.send("admin_kick_member", {{"result", true}, {"kicked_player_id", memberId}});
    User* kicked = findUser(memberId);
    // A member who is offline or in another room needs no removal. A robot's user is taken away
    // altogether, while a player just leaves the room.
    if (kicked && kicked->room() == &room)
        kicked->isRobot() ? removeUser(*kicked) : leave(*kicked);
    // Pushed after the removal, so it goes to those who stay.
    pushMessages(room, posted);
    refreshRoom(clubId);
}

void ClubZone::comment(const Request& request)
{
    const qint64 clubId = clubIdOf(request);
    QString saved;
    if (!attempt(request, {{"userId", request.user.name()}}, [&] {
            m_book.comment(clubId, request.user.name(), request.params.getString("comment"));
            // The text is read back from the book, so the room shows what was stored and not what
            // was sent.
            saved = m_book.memberOf(*m_book.find(clubId), request.user.name())->at("comment").get<QString>();
        }))
        return;
    request.room->send("comment", {{"result", true}, {"userId", request.user.name()}, {"comment", saved}});
}

void ClubZone::updateClub(const Request& request)
{
    const qint64 clubId = clubIdOf(request);
    const Object& params = request.params;
    Object shown;
    if (!attempt(request, {}, [&] {
            const Player owner = sandbox().players().get(request.user.name());
            m_book.update(clubId, owner, params.getInt("symbol_id"), params.getInt("guard_days"),
                          params.getInt("join_type"), params.getString("describe"));
            // The values come from the updated club and not from the parameters, so the room shows
            // what the book accepted. Just the four settings that can change here are passed on.
            const Object variables = m_book.roomVariables(*m_book.find(clubId));
            for (const char* name : {"describe", "symbol_id", "guard_days", "join_type"})
                shown.put(name, variables.get(name));
        }))
        return;
    // Everyone in the room sees the new settings through the variables; the reply merely confirms
    // them to the sender.
    request.room->setVariables(shown);
    request.reply({{"result", true}});
}

} // namespace sandbox::clubs
