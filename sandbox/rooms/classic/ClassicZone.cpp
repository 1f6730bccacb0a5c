// The zone of the classic rooms, and their opening hours in the login reply.
#include "sandbox/frame/Fixtures.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Levels.h"
#include "sandbox/rooms/Guests.h"
#include "sandbox/rooms/classic/Hall.h"
#include "sandbox/rooms/classic/Hours.h"

namespace sandbox::classic {

namespace {

class ClassicZone : public Zone {
public:
    // Every hall exists from the start, one for each configured id. Its constructor seats the
    // robots, so their joins reach afterJoin before this list holds the hall.
    explicit ClassicZone(const ZoneSetup& setup) : Zone(setup)
    {
        for (const int gameId : sandbox().fixtures().get("classic").at("gameIds"))
            m_halls.emplace_back(*this, gameId);
    }

private:
    /// Null for a hall that is still seating its robots.
    Hall* hallIn(const Room* room)
    {
        // Rooms are compared by address, so a hall has to stay where it was built.
        const auto hall = std::ranges::find(m_halls, room, [](const Hall& each) { return &each.room(); });
        return hall == m_halls.end() ? nullptr : &*hall;
    }

    void onLogin(User& user, const Object&) override
    {
        introduce(sandbox(), user);
        // The client reads it once, so it holds for the whole visit, through any level-up.
        const Players& players = sandbox().players();
        // A user without a player record counts as level 1.
        const int level = players.exists(user.name()) ? players.get(user.name()).level : 1;
        // Scaling 100 and dividing again keeps the fraction: a result of 150 becomes 1.5.
        // Hall::buy reads this variable back when it sets the price.
        user.presetVariables({{"multiplier", double(scaledByLevel(sandbox(), 100, level)) / 100}}, Visibility::Owner);
    }

    void afterJoin(User& user, Room& room) override
    {
        if (Hall* hall = hallIn(&room))
            hall->welcome(user);
    }

    // This drops the power-up charge. Orders and tickets stay in the hall under the user's name,
    // so a player who returns can go on.
    void afterLeave(User& user, Room& room) override { hallIn(&room)->dismiss(user); }

    void onRequest(const Request& request) override
    {
        if (Hall* hall = hallIn(request.room))
            hall->serve(request);
    }

    // A list, because halls can be neither copied nor moved and their timers hold the address.
    std::list<Hall> m_halls;
};

void describeHours(Call& call)
{
    const Json& rules = call.fixture("classic");
    const Hours hours = Hours::of(rules, call.sandbox.now());
    Json& schedule = call.reply["mobile_data"]["multi_bingo_list"] = Json::array();
    // A room that never closes has no times to announce, so the reply keeps the empty array set
    // above.
    if (hours.opens == hours.closes)
        return;
    for (const int gameId : rules.at("gameIds")) {
        schedule.push_back({{"id", std::to_string(gameId)},
                            {"game_type", "Multiplayer"},
                            {"room_name", roomNameOf(gameId)},
                            {"start_time", dateText(hours.opens)},
                            {"end_time", dateText(hours.closes)}});
    }
}

const ZoneNamed<ClassicZone> zone("MultiplayerZone");
const LoginBlock schedule("classic_hours", {.reply = describeHours});

} // namespace

} // namespace sandbox::classic
