// The Blackout zone. Players who want the same ticket wait at one table, which robots fill up; a full table becomes a
// round.
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/http/Backend.h"
#include "sandbox/progression/Ladder.h"
#include "sandbox/rooms/Guests.h"
#include "sandbox/rooms/blackout/Round.h"

namespace sandbox::blackout {

namespace {

// This many people start the round at once, whatever size the table was given.
constexpr int k_MostPlayers = 4;
constexpr int k_SweepMs = 1000;

// The size tells when robots stop coming and is no limit for people: at a table of size 2, a third
// person finds no robot to replace and sits down all the same.
struct Table {
    Ticket ticket;
    int size = 0;
    QStringList players = {};
    QStringList robots = {};
    TimerId timer = 0;

    int count() const { return int(players.size() + robots.size()); }
};

// A purchase request seats the user at the table for that price, a chain of timers adds robots,
// and the full table is turned into a round whose room the players are then told to join. From
// there requests and departures go to the round, until the sweep finds it deserted and removes its
// room and robots.
class BlackoutZone : public Zone {
public:
    explicit BlackoutZone(const ZoneSetup& setup) : Zone(setup)
    {
        handle("preBuyCard", [this](const Request& request) { preBuy(request); });
        handle("collectAward", [this](const Request& request) {
            const QString id = request.params.getString("collect_id", {});
            // Without a player record nothing is marked, and the reply says false.
            const bool isCollected = isPlayer(request.user) && markCollected(sandbox(), request.user.name(), id);
            request.reply({{"result", isCollected}, {"collect_id", id}});
        });
        timers().every(k_SweepMs, [this] { closeDesertedRooms(); });
    }

private:
    bool isPlayer(const User& user) const { return sandbox().players().exists(user.name()); }
    const Json& matching() const { return sandbox().fixtures().get("blackout").at("matching"); }

    // Null when the user is in no room or the room has no round.
    Round* roundIn(const Room* room)
    {
        const auto found = std::ranges::find_if(m_rounds, [room](const Round& each) { return &each.room() == room; });
        return found == m_rounds.end() ? nullptr : &*found;
    }

    void onLogin(User& user, const Object&) override { introduce(sandbox(), user); }

    void afterLogin(User& user) override
    {
        const qint64 trophies = isPlayer(user) ? sandbox().players().get(user.name()).trophies : 0;
        // The login figure stays as it is until the user disconnects; ticketFor relies on it after
        // trophies have been lost.
        m_atStake[user.name()] = m_trophiesAtLogin[user.name()] = trophies;

        const League league = leagueOf(sandbox(), trophies);
        Array prices, awards;
        for (size_t i = 0; i < league.tickets.size(); ++i) {
            prices.emplace_back(Array{Object{{"coinsType", 1}, {"cardPrice", int(league.tickets[i])}}});
            awards.emplace_back(Array{Object{{"coinsType", 1}, {"award", int(league.wins.at(i))}}});
        }
        user.send("afterJoinZone",
                  {{"card_price_by_group", prices},
                   {"award_by_group", awards},
                   {"past_joined_rooms", isPlayer(user) ? pastRounds(sandbox(), user.name()) : Array()}});
    }

    void onJoin(User& user, Room& room) override
    {
        if (!roundIn(&room)->awaits(user))
            throw Refusal("not matched into this room");
        user.presetVariables({{"calledBingoNumbers", Array()}, {"cards", Array()}}, Visibility::Owner);
    }

    void afterJoin(User& user, Room& room) override
    {
        if (!user.isRobot())
            roundIn(&room)->welcome(user);
    }

    void afterLeave(User& user, Room& room) override { roundIn(&room)->dismiss(user); }

    void onRequest(const Request& request) override
    {
        if (Round* round = roundIn(request.room))
            round->serve(request.user, request.command, request.params);
    }

    // Someone still waiting gives up the seat, and the others at the table hear of it.
    void onDisconnect(User& user) override
    {
        m_atStake.erase(user.name());
        m_trophiesAtLogin.remove(user.name());
        leaveTable(user);
    }

    /// A round may move the player to another league, whose tickets differ, and the next is bought at the old price.
    /// Those of a league that the player has not reached are not for sale.
    /// A client that has not chosen one gets the cheapest.
    std::optional<Ticket> ticketFor(const Player& player, qint64 bet)
    {
        // The current league comes first, so a bet of 0 gets its first ticket and a price found in
        // several leagues pays this one's win. With 500 trophies at login and 450 now, a league
        // that starts at 500 is still open.
        std::vector<League> leagues{leagueOf(sandbox(), player.trophies)};
        const qint64 reached = std::max(player.trophies, m_trophiesAtLogin.value(player.id));
        for (const Json& league : sandbox().fixtures().get("ladder").at("leagues")) {
            if (league.at("trophy").get<qint64>() <= reached)
                leagues.push_back(leagueOf(sandbox(), league.at("trophy")));
        }
        for (const League& league : leagues) {
            for (size_t i = 0; i < league.tickets.size(); ++i) {
                if (bet == 0 || bet == league.tickets[i])
                    return Ticket{league.tickets[i], league.wins.at(i)};
            }
        }
        return std::nullopt;
    }

    void preBuy(const Request& request)
    {
        const User& user = request.user;
        // Done before any check, so a user waits at one table at most, and a refused request also
        // gives up the old seat.
        leaveTable(user);
        const Player player = isPlayer(user) ? sandbox().players().get(user.name()) : Player();
        const std::optional<Ticket> ticket = ticketFor(player, request.params.getInt("bet", 0));
        // The price is only compared with the coins here; this function takes none. A user who is
        // already in a room cannot queue.
        if (!ticket || player.coins < ticket->price || user.room())
            return request.reply({{"result", false}, {"userId", user.name()}, {"users", Array()}});

        if (isPlayer(user))
            sandbox().players().update(user.name(), [&](Player& buyer) {
                buyer.state("last_bets")[std::to_string(k_BlackoutGameId)] = ticket->price;
            });
        Table& table = tableFor(*ticket);
        table.players.append(user.name());
        // A person takes a robot's seat rather than wait for another table.
        if (table.count() > table.size && !table.robots.isEmpty())
            removeUser(*findUser(table.robots.takeLast()));
        // Follows the seat change, so the list no longer names a replaced robot.
        announce(table, user.name());
        if (table.players.size() == k_MostPlayers)
            startRound(ticket->price);
    }

    Table& tableFor(const Ticket& ticket)
    {
        // Sizes are dealt out in turn over all prices: with sizes 2 and 3, the tables opened get
        // 2, 3, 2 and so on. The table must be in the map before fillLater stores its timer there.
        if (!m_tables.contains(ticket.price)) {
            const Json& sizes = matching().at("tableSizes");
            m_tables[ticket.price] = {ticket, sizes.at(m_tablesOpened++ % sizes.size())};
            fillLater(ticket.price, "firstRobotMs");
        }
        return m_tables.at(ticket.price);
    }

    void fillLater(qint64 price, const char* delay)
    {
        // One timer is pending per table, and each run sets the next. With size 3 and one player,
        // the first run adds a robot, the second adds another and the third, after "startMs",
        // starts the round. If people fill the table meanwhile, the pending run starts it. The
        // callback needs the table to exist, which is why closeTable cancels the timer.
        m_tables.at(price).timer = timers().after(matching().at(delay), [this, price] {
            Table& table = m_tables.at(price);
            if (table.count() >= table.size)
                return startRound(price);
            table.robots.append(addNamedRobot(*this).name());
            announce(table, table.robots.last());
            fillLater(price, table.count() < table.size ? "nextRobotMs" : "startMs");
        });
    }

    /// Each player hears who is waiting, and is listed first.
    void announce(const Table& table, const QString& cause) const
    {
        // Robots are listed but not told. Each name must still belong to a user in the zone, so
        // whoever leaves is struck from the table first.
        for (const QString& listener : table.players) {
            QStringList names = table.players + table.robots;
            names.move(names.indexOf(listener), 0);
            Array users;
            for (const QString& name : names)
                users.push_back(profileOf(*findUser(name)));
            findUser(listener)->send("preBuyCard", {{"result", true}, {"userId", cause}, {"users", users}});
        }
    }

    Table closeTable(qint64 price)
    {
        // Taking the table out of the map lets the next request for this price open a new one.
        // References to the old entry end here.
        Table table = m_tables.extract(price).mapped();
        timers().cancel(table.timer);
        return table;
    }

    void leaveTable(const User& user)
    {
        for (auto& [price, table] : m_tables) {
            if (!table.players.removeOne(user.name()))
                continue;
            // Robots do not wait alone: when the last person goes, the table closes and they are
            // removed.
            if (!table.players.isEmpty())
                return announce(table, user.name());
            for (const QString& robot : closeTable(price).robots)
                removeUser(*findUser(robot));
            // Must return here, because closeTable has erased the entry that the loop stands on.
            return;
        }
    }

    void startRound(qint64 price)
    {
        // Closed first, so that no robot is added while the round is set up.
        const Table table = closeTable(price);
        // The random part tells apart rounds that start in the same millisecond; the name is also
        // the key of m_robotsOf.
        const QString roomName = "Round" + QString::number(sandbox().nowMs()) + '-' + random().hex(4);
        m_rounds.emplace_back(*this, roomName, table.ticket, table.players + table.robots, m_atStake);
        m_robotsOf[roomName] = table.robots;
        // Sent last, because onJoin looks the round up in m_rounds when a player enters the room.
        for (const QString& player : table.players)
            findUser(player)->send("matching", {{"result", true}, {"roomName", roomName}});
    }

    void closeDesertedRooms()
    {
        m_rounds.remove_if([this](const Round& round) {
            if (!round.isDeserted())
                return false;
            // Takes the entry out of the map as well, while the room still exists to give its
            // name.
            const QStringList robots = m_robotsOf.take(round.room().name());
            removeRoom(round.room());
            for (const QString& robot : robots)
                removeUser(*findUser(robot));
            return true;
        });
    }

    /// By the price of their ticket.
    std::map<qint64, Table> m_tables;
    size_t m_tablesOpened = 0;
    TrophiesAtStake m_atStake;
    QHash<QString, qint64> m_trophiesAtLogin;
    // A list, so that a round keeps its address while others come and go.
    std::list<Round> m_rounds;
    QHash<QString, QStringList> m_robotsOf;
};

const ZoneNamed<BlackoutZone> zone("BlackoutZone");

} // namespace

} // namespace sandbox::blackout
