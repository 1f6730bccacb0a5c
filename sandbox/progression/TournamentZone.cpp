// The zone "Tournament": timed races on the lobby's games, from fixtures/tournaments.json. Each is announced minutes
// ahead, filled by robots, started, updated every few seconds and ended with its standing; a prize is held as a pending
// round. Each race runs again a set time after it ends, announced to the players online as to those who sign in. The
// schedule and the entrants live in the shared document "tournaments", so a pre-join outlives a restart.
#include "sandbox/Sandbox.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/Zone.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/TournamentPoints.h"

namespace sandbox {
namespace {

// The zone looks at the clock this often, so a start, an end or an update can come up to about a
// second after its time.
constexpr int k_StepMs = 1000;

const Json& rulesOf(Sandbox& sandbox)
{
    return sandbox.fixtures().get("tournaments");
}

// The id as text is the key of the tournament's record, of its last update and of its prize mark,
// so it must be unique in the fixture and stay the same between runs of the sandbox.
QString keyOf(const Json& tournament)
{
    return QString::number(tournament.at("id").get<int>());
}

/// The tournament's own part of the shared document; needs a transaction.
Json& recordOf(Sandbox& sandbox, const Json& tournament)
{
    // Asking for a tournament not seen before creates its record. The entrants are filled in at
    // once, so that readers can use at("entrants") without a check.
    Json& record = sandbox.players().shared("tournaments")[keyOf(tournament).toStdString()];
    if (!record.contains("entrants"))
        record["entrants"] = Json::object();
    return record;
}

// Opens a transaction of its own and hands out a copy, so callers can go on reading after it
// closes. The copy does not follow later changes; code that writes has to go through recordOf().
Json recordCopy(Sandbox& sandbox, const Json& tournament)
{
    Json copy;
    sandbox.players().transaction([&] { copy = recordOf(sandbox, tournament); });
    return copy;
}

// Throws when the record has no start yet. The zone's constructor gives every tournament one
// before any handler or step reads it.
qint64 startMsOf(const Json& record)
{
    return record.at("start_ms").get<qint64>();
}

qint64 endMsOf(const Json& tournament, const Json& record)
{
    return startMsOf(record) + tournament.at("duration_seconds").get<qint64>() * 1000;
}

// One line of the ranking. A robot's uid and points come from the fixture and the clock, a
// player's from the record's entrants.
struct Entrant {
    QString uid;
    qint64 points;
    bool isRobot;
};

// The ranking at one moment, best first. It is rebuilt for each use and never stored.
struct Standing {
    std::vector<Entrant> entrants;
    // Ranks count from 1, so 0 is free to mean that the player is not among the entrants.
    int rankOf(const QString& uid) const
    {
        for (size_t i = 0; i < entrants.size(); ++i) {
            if (entrants[i].uid == uid)
                return int(i + 1);
        }
        return 0;
    }
};

// Each tournament goes from announced to running to ended and back to announced. The state is held
// in its record: "start_ms" is the plan, "started" and "ended" mark what step() has already done,
// and "run" numbers the repeats. The requests only read that state or add an entrant; step() alone
// moves it on. The fixture stays unchanged, and pointers into it serve as the identity of a
// tournament.
class TournamentZone : public Zone {
public:
    explicit TournamentZone(const ZoneSetup& setup) : Zone(setup)
    {
        // The schedule starts when the zone is first needed.
        sandbox().players().transaction([this] {
            for (const Json& tournament : rulesOf(sandbox()).at("tournaments")) {
                Json& record = recordOf(sandbox(), tournament);
                // A start that is already recorded is kept, so a restart carries on with the old
                // schedule. Otherwise 300 seconds in the fixture put the start 300,000 ms from
                // now.
                if (!record.contains("start_ms"))
                    record["start_ms"] = sandbox().nowMs() + tournament.at("starts_in_seconds").get<qint64>() * 1000;
            }
        });
        handle("join_tournament", [this](const Request& request) { join(request); });
        handle("pre_join_tournament", [this](const Request& request) { join(request); });
        handle("common.getTournamentArena", [this](const Request& request) { answerArena(request.user); });
        handle("tournament_user_level_up", [this](const Request& request) {
            // A user for whom no tournament is open gets no answer at all.
            if (const Json* tournament = tournamentFor(request.user))
                request.user.send("tournament_user_level_up", standingObject(*tournament, request.user.name()));
        });
        timers().every(k_StepMs, [this] { step(); });
    }

private:
    // Has to be asked before fits(), which looks the player up by the user's name.
    bool isPlayer(const User& user) const { return !user.isRobot() && sandbox().players().exists(user.name()); }

    // Both limits belong to the range: from 5 to 10 admits levels 5 and 10. The level is read anew
    // each time, so a player can grow into or out of a tournament.
    bool fits(const Json& tournament, const QString& playerId) const
    {
        const int level = sandbox().players().get(playerId).level;
        return level >= tournament.at("from_level").get<int>() && level <= tournament.at("to_level").get<int>();
    }

    bool hasEnded(const Json& tournament) const { return recordCopy(sandbox(), tournament).value("ended", false); }

    // The "ended" mark closes a race, not the clock. Between the planned end and the step that
    // carries it out, the race still counts as running.
    bool isRunning(const Json& tournament) const
    {
        const Json record = recordCopy(sandbox(), tournament);
        return sandbox().nowMs() >= startMsOf(record) && !record.value("ended", false);
    }

    bool hasJoined(const Json& tournament, const QString& playerId) const
    {
        return recordCopy(sandbox(), tournament).at("entrants").contains(playerId.toStdString());
    }

    /// The first tournament not yet over that admits the player's level.
    const Json* tournamentFor(const User& user) const
    {
        if (!isPlayer(user))
            return nullptr;
        // The order in the fixture decides when several would do. The pointer leads into the
        // fixture itself, so it stays valid after the return and can be compared by address, as
        // scheduleNextRun() does.
        for (const Json& tournament : rulesOf(sandbox()).at("tournaments")) {
            if (!hasEnded(tournament) && fits(tournament, user.name()))
                return &tournament;
        }
        return nullptr;
    }

    /// Robots join one by one before the start, and score at their own pace once it runs.
    Standing standingOf(const Json& tournament) const
    {
        const Json record = recordCopy(sandbox(), tournament);
        const qint64 now = sandbox().nowMs();
        const qint64 start = startMsOf(record);
        const qint64 joinMs = rulesOf(sandbox()).at("robot_join_seconds").get<qint64>() * 1000;
        const qint64 leadMs = tournament.at("starts_in_seconds").get<qint64>() * 1000;
        // The time is held between 0 and the race's length, so the robots' points stop growing at
        // the planned end even if the standing is taken later.
        const qint64 elapsedMs =
            std::clamp<qint64>(now - start, 0, tournament.at("duration_seconds").get<qint64>() * 1000);
        Standing standing;
        // Counts from the announcement, which lies the lead time before the start. With a robot
        // every 10 seconds, one is in at once and 25 / 10 + 1 = 3 are in after 25 seconds. An
        // interval of 0 or less lets all in together and avoids dividing by zero.
        qint64 robotsIn = joinMs <= 0 ? qint64(tournament.at("robots").size()) : (now - (start - leadMs)) / joinMs + 1;
        for (const Json& robot : tournament.at("robots")) {
            // The limit holds only before the start. Once the race runs every robot takes part,
            // even if the lead was too short for all of them to arrive.
            if (now < start && robotsIn-- <= 0)
                break;
            // A robot with 200 points and 30 per minute has 200 + 30 * 90000 / 60000 = 245 after
            // 90 seconds. Multiplying first keeps the part of a minute that dividing first would
            // drop.
            const qint64 points = now < start ? 0
                                              : robot.at("points").get<qint64>() +
                                                    robot.at("per_minute").get<qint64>() * elapsedMs / 60000;
            standing.entrants.push_back({robot.at("uid").get<QString>(), points, true});
        }
        for (const auto& [id, points] : record.at("entrants").items())
            standing.entrants.push_back({QString::fromStdString(id), points.get<qint64>(), false});
        // A player ties ahead of robots, then by id, so that the order holds from one update to the next.
        std::stable_sort(standing.entrants.begin(), standing.entrants.end(), [](const Entrant& a, const Entrant& b) {
            if (a.points != b.points)
                return a.points > b.points;
            return a.isRobot != b.isRobot ? !a.isRobot : a.uid < b.uid;
        });
        return standing;
    }

    /// The coin part and the golden part of a rank's prize; the golden part only within the golden limit.
    std::pair<qint64, qint64> prizeOf(const Json& tournament, int rank) const
    {
        // The first zone that holds the rank decides, with both ends included. A rank outside all
        // zones wins nothing.
        for (const Json& zone : tournament.at("prizes")) {
            if (rank >= zone.at("from").get<int>() && rank <= zone.at("to").get<int>()) {
                // Without a limit in the fixture every rank qualifies. With a limit of 10, rank 12
                // of a golden tournament still gets its coins but no gold.
                const bool isGolden =
                    tournament.at("is_gold").get<bool>() &&
                    rank <= rulesOf(sandbox()).value("gold_tournament_rank_limit", std::numeric_limits<int>::max());
                return {zone.at("coins").get<qint64>(), isGolden ? zone.at("gold").get<qint64>() : 0};
            }
        }
        return {0, 0};
    }

    // The prize shown is what the rank would win if the race ended now, so it changes with every
    // new standing.
    Object entrantObject(const Json& tournament, const Entrant& entrant, int rank) const
    {
        const auto [coins, gold] = prizeOf(tournament, rank);
        return {{"currentWinningPrize", coins},
                {"winGoldPrize", gold},
                {"coinsEarn", entrant.points},
                {"uid", entrant.uid},
                {"isWinning", coins + gold > 0},
                {"rank", rank},
                {"loyaltyLevel", 1},
                {"networkLogins", Array()}};
    }

    // The tournament as one player sees it: the prizes and leaders are the same for everybody,
    // while the nearby ranks and "alreadyJoined" depend on the id. An id that has not joined gets
    // an empty "user_list".
    Object tournamentObject(const Json& tournament, const QString& playerId) const
    {
        const Json record = recordCopy(sandbox(), tournament);
        const Standing standing = standingOf(tournament);
        const qint64 now = sandbox().nowMs();
        // This asks only whether the start has passed, unlike isRunning(), so the table sent after
        // the end still says true, with no seconds left.
        const bool running = now >= startMsOf(record);
        Array prizes, winners, around;
        qint64 pool = 0, goldPool = 0;
        for (const Json& zone : tournament.at("prizes")) {
            // Both ranks count: a zone from 4 to 10 has 7 places, so 500 coins each add 3500 to
            // the pool.
            const qint64 places = zone.at("to").get<qint64>() - zone.at("from").get<qint64>() + 1;
            pool += zone.at("coins").get<qint64>() * places;
            goldPool += zone.at("gold").get<qint64>() * places;
            prizes.emplace_back(Object{{"fromRank", zone.at("from").get<int>()},
                                       {"toRank", zone.at("to").get<int>()},
                                       {"winningPrize", zone.at("coins").get<qint64>()},
                                       {"winGoldPrize", zone.at("gold").get<qint64>()}});
        }
        // The window reaches four ranks to either side. A player at rank 20 gets 16 to 24, and one
        // at rank 2 gets 1 to 6.
        const int own = standing.rankOf(playerId);
        for (size_t i = 0; i < standing.entrants.size(); ++i) {
            const int rank = int(i + 1);
            if (rank <= 3)
                winners.emplace_back(entrantObject(tournament, standing.entrants[i], rank));
            // The ranks around the player's own; the client picks its window from them.
            if (own > 0 && std::abs(rank - own) <= 4)
                around.emplace_back(entrantObject(tournament, standing.entrants[i], rank));
        }
        const std::vector<qint32> gameIds = tournament.at("game_ids").get<std::vector<qint32>>();
        const qint64 totalSeconds = tournament.at("duration_seconds").get<qint64>();
        // Before the start "duration" is the full length, afterwards the seconds left, never below
        // 0. The wait in "start_second" is rounded up: 1500 ms give (1500 + 999) / 1000 = 2, so it
        // shows 0 only when the start has come.
        return {
            {"tourId", tournament.at("id").get<int>()},
            {"name", tournament.at("name").get<QString>()},
            {"gameIDs", gameIds},
            {"prizes", prizes},
            {"normalPrize", pool},
            {"goldPrize", goldPool},
            {"duration", int(running ? std::max<qint64>(0, (endMsOf(tournament, record) - now) / 1000) : totalSeconds)},
            {"total_duration", int(totalSeconds)},
            {"userCount", int(standing.entrants.size())},
            {"winners", winners},
            {"user_list", own > 0 ? around : Array()},
            {"isGold", tournament.at("is_gold").get<bool>()},
            {"fromLevel", tournament.at("from_level").get<int>()},
            {"toLevel", tournament.at("to_level").get<int>()},
            {"is_opt_in", tournament.at("is_opt_in").get<bool>()},
            {"opt_in_price_coins", tournament.at("price_coins").get<int>()},
            {"opt_in_price_dinero", tournament.at("price_chips").get<int>()},
            {"alreadyJoined", record.at("entrants").contains(playerId.toStdString())},
            {"start_second", qint64(std::max<qint64>(0, (startMsOf(record) - now + 999) / 1000))},
            {"isRunning", running}};
    }

    /// A tournament as the login, the start and the level-up send it.
    Object standingObject(const Json& tournament, const QString& playerId) const
    {
        Object standing = tournamentObject(tournament, playerId);
        standing.put("currentTreshold", 0.0);
        standing.put("threshold", 0.0);
        standing.put("eligible", true);
        return standing;
    }

    // Also called at the end of answerArena(), so opening the arena sends the player's own
    // tournament again after the list.
    void afterLogin(User& user) override
    {
        if (const Json* tournament = tournamentFor(user))
            tell(user, *tournament);
    }

    /// The tournament that concerns the player: one they are in or that runs, else one to come.
    void tell(User& user, const Json& tournament)
    {
        const bool isOnLogin = isRunning(tournament) || hasJoined(tournament, user.name());
        user.send(isOnLogin ? "trm.onLogin" : "trm.upcoming", standingObject(tournament, user.name()));
    }

    // Lists every tournament not yet over, whatever the player's level, for the level limits are
    // part of each entry. Only the message that follows is chosen by level.
    void answerArena(User& user)
    {
        Array list;
        for (const Json& tournament : rulesOf(sandbox()).at("tournaments")) {
            if (hasEnded(tournament))
                continue;
            const Json record = recordCopy(sandbox(), tournament);
            const bool running = isRunning(tournament);
            const std::vector<qint32> gameIds = tournament.at("game_ids").get<std::vector<qint32>>();
            // Built in full so that the shorter entry below repeats the same figures instead of
            // working them out a second time. The entry's "prize" adds the coin pool and the
            // golden pool into one number.
            Object info = tournamentObject(tournament, user.name());
            list.emplace_back(Object{{"gameIDs", gameIds},
                                     {"isRunning", running},
                                     {"duration", info.getInt("duration")},
                                     {"total_duration", info.getInt("total_duration")},
                                     {"userCount", info.getInt("userCount")},
                                     {"prize", double(info.getLong("normalPrize") + info.getLong("goldPrize"))},
                                     {"start_second", info.getLong("start_second")},
                                     {"name", tournament.at("name").get<QString>()},
                                     {"fromLevel", tournament.at("from_level").get<int>()},
                                     {"toLevel", tournament.at("to_level").get<int>()},
                                     {"startTimestamp", startMsOf(record)}});
        }
        user.send("getTournamentArena", {{"tournament_list", list}});
        afterLogin(user);
    }

    /// A join is charged once, however often it is sent.
    void join(const Request& request)
    {
        const QString id = request.user.name();
        const int tourId = request.params.getInt("tourId", 0);
        const auto found = std::ranges::find_if(rulesOf(sandbox()).at("tournaments"), [tourId](const Json& each) {
            return each.at("id").get<int>() == tourId;
        });
        QString refusal;
        // The order matters: the later tests follow the iterator and look up the player, which is
        // possible only once this one has shown that both exist. A race that has begun can still
        // be joined.
        if (!isPlayer(request.user) || found == rulesOf(sandbox()).at("tournaments").end())
            refusal = "No such tournament";
        else if (hasEnded(*found))
            refusal = "The tournament is over";
        else if (!fits(*found, id))
            refusal = "Your level does not fit this tournament";
        if (refusal.isEmpty()) {
            const Json& tournament = *found;
            // The check, the payment and the entry share one transaction, so no second request can
            // slip in between them. When the player is already entered, the return leaves only
            // this lambda; the refusal stays empty and the request gets the normal reply without a
            // charge.
            sandbox().players().transaction([&] {
                Json& entrants = recordOf(sandbox(), tournament)["entrants"];
                if (entrants.contains(id.toStdString()))
                    return;
                Player& player = sandbox().players().edit(id);
                // A golden tournament is paid in chips and any other in coins. The player is
                // entered only if the payment went through, with 0 points to start from.
                const bool isPaid = tournament.at("is_gold").get<bool>()
                                        ? player.spendChips(tournament.at("price_chips").get<qint64>())
                                        : player.spendCoins(tournament.at("price_coins").get<qint64>());
                if (!isPaid)
                    refusal = tournament.at("is_gold").get<bool>() ? "Not enough chips" : "Not enough coins";
                else
                    entrants[id.toStdString()] = 0;
            });
        }
        if (!refusal.isEmpty())
            return request.reply({{"result", false}, {"message", refusal}});
        // Read after the transaction, so the balances in the reply already have the price taken
        // off.
        const Player player = sandbox().players().get(id);
        Object reply = tournamentObject(*found, id);
        reply.put("result", true);
        reply.put("balance", double(player.coins));
        reply.put("hard_currency", double(player.chips));
        request.reply(reply);
    }

    // Goes to every player online whose level fits, joined or not. The object is built for each
    // one separately because it holds that player's own rank and neighbours.
    void sendToEntitled(const Json& tournament, const QString& command)
    {
        for (User* user : users()) {
            if (isPlayer(*user) && fits(tournament, user->name()))
                user->send(command, command == "trm.start" ? standingObject(tournament, user->name())
                                                           : tournamentObject(tournament, user->name()));
        }
    }

    void step()
    {
        const qint64 now = sandbox().nowMs();
        const qint64 updateMs = rulesOf(sandbox()).at("update_seconds").get<qint64>() * 1000;
        for (const Json& tournament : rulesOf(sandbox()).at("tournaments")) {
            // The branches below go by this copy, so a tournament takes at most one step of its
            // course per tick.
            const Json record = recordCopy(sandbox(), tournament);
            if (record.value("ended", false)) {
                scheduleNextRun(tournament, record, now);
                continue;
            }
            const QString key = keyOf(tournament);
            // The end is tested before the start. A race whose whole time went by while nothing
            // ran is thus closed directly, without a start being announced.
            if (now >= endMsOf(tournament, record)) {
                end(tournament);
            } else if (now >= startMsOf(record) && !record.value("started", false)) {
                // The mark is stored in the shared document, so the start is announced once per
                // run, even across a restart.
                sandbox().players().transaction([&] { recordOf(sandbox(), tournament)["started"] = true; });
                sendToEntitled(tournament, "trm.start");
                // Counting the start as an update puts the first "trm.update" a full interval
                // later.
                m_lastUpdateMs[key] = now;
            } else if (now - m_lastUpdateMs.value(key, 0) >= updateMs) {
                // A tournament without an entry here counts as last updated at 0, so after a
                // restart or a new announcement the next step sends an update at once.
                m_lastUpdateMs[key] = now;
                sendToEntitled(tournament, now >= startMsOf(record) ? "trm.update" : "trm.preUpdate");
            }
        }
    }

    /// A race comes back a set time after each end: announced as far ahead as the first, with a fresh field. Runs
    /// that fell wholly in a time the sandbox was not running are skipped.
    void scheduleNextRun(const Json& tournament, const Json& record, qint64 now)
    {
        const qint64 durationMs = tournament.at("duration_seconds").get<qint64>() * 1000;
        const qint64 repeatMs = rulesOf(sandbox()).value("repeat_after_seconds", qint64(1800)) * 1000;
        qint64 nextStart = endMsOf(tournament, record) + repeatMs;
        // With a length of 600 and a pause of 1800 seconds, a race that ended at 0 is due at 1800.
        // If it is now 5000, the runs at 1800 and 4200 are already over, so the next starts at
        // 6600. Length and pause together must be more than 0 for the loop to advance.
        while (nextStart + durationMs <= now)
            nextStart += durationMs + repeatMs;
        // Until the announcement is due the record stays as it ended, and every step comes here
        // again and reaches the same start from it.
        if (now < nextStart - tournament.at("starts_in_seconds").get<qint64>() * 1000)
            return;
        const int run = record.value("run", 0) + 1;
        sandbox().players().transaction([&] {
            // Replacing the whole record also drops "started" and "ended", which opens the
            // tournament again, and empties the field, so players have to join each run anew.
            recordOf(sandbox(), tournament) = Json{{"start_ms", nextStart}, {"entrants", Json::object()}, {"run", run}};
        });
        m_lastUpdateMs.remove(keyOf(tournament));
        // Those online hear of the new run as a login would tell them, whatever board the last one left them.
        for (User* user : users()) {
            // Compares addresses within the fixture. A user whose level also fits an earlier
            // tournament that is still open hears nothing here, since that one concerns them
            // first.
            if (tournamentFor(*user) == &tournament)
                tell(*user, tournament);
        }
    }

    /// Each paid rank's prize is held as a pending round, once per run.
    void end(const Json& tournament)
    {
        // Taken before the transaction, so the prizes below and their ranks rest on one fixed
        // ranking.
        const Standing standing = standingOf(tournament);
        const int run = recordCopy(sandbox(), tournament).value("run", 0);
        // The run is part of the mark, so a player can win again in the next run. Tournament 7
        // uses "tournament_prize:7" the first time and "tournament_prize:7:1" the second.
        const QString once = "tournament_prize:" + keyOf(tournament) + (run > 0 ? ":" + QString::number(run) : "");
        std::map<QString, QString> pendingRounds;
        sandbox().players().transaction([&] {
            // The mark and the prizes belong to one transaction, so a race is not recorded as
            // ended without its prizes being held.
            recordOf(sandbox(), tournament)["ended"] = true;
            for (size_t i = 0; i < standing.entrants.size(); ++i) {
                const Entrant& entrant = standing.entrants[i];
                const auto [coins, gold] = prizeOf(tournament, int(i + 1));
                // The once() test stands last, so a mark is asked for only when a player really
                // has a prize to receive.
                if (entrant.isRobot || coins + gold <= 0 || !sandbox().players().once(entrant.uid, once))
                    continue;
                Player& player = sandbox().players().edit(entrant.uid);
                // The round is held under the first of the tournament's games, so that list must
                // not be empty. Coins and gold are held as one sum.
                pendingRounds[entrant.uid] = holdRound(player, RoundKind::TournamentPrize,
                                                       tournament.at("game_ids").at(0).get<int>(), coins + gold);
            }
        });
        // Sent only after the prizes are held, so that the table can name the player's pending
        // round. Everyone else whose level fits gets the table with 0 in its place.
        for (User* user : users()) {
            if (!isPlayer(*user) || !fits(tournament, user->name()))
                continue;
            Object table = tournamentObject(tournament, user->name());
            table.put("pending_round_id",
                      pendingRounds.contains(user->name()) ? pendingRounds.at(user->name()).toInt() : 0);
            user->send("trm.end", table);
        }
    }

    // When each tournament last sent an update, by keyOf(). It is kept in memory only, unlike the
    // schedule.
    QHash<QString, qint64> m_lastUpdateMs;
};

const ZoneNamed<TournamentZone> zone("Tournament");

const LoginBlock limit("tournaments", {
                                          .reply =
                                              [](Call& call) {
                                                  // A fixture without a limit leaves it out of the reply.
                                                  const Json& rules = call.fixture("tournaments");
                                                  if (rules.contains("gold_tournament_rank_limit"))
                                                      call.reply["gold_tournament_rank_limit"] = QString::number(
                                                          rules.at("gold_tournament_rank_limit").get<int>());
                                              },
                                      });

} // namespace

// A win counts in full for each tournament that qualifies: 500 coins in a game that two joined
// races share add 500 points to both. Rounds without a win change nothing.
void scoreTournaments(Sandbox& sandbox, const Player& player, int gameId, qint64 coins)
{
    if (coins <= 0)
        return;
    const qint64 now = sandbox.nowMs();
    for (const Json& tournament : rulesOf(sandbox).at("tournaments")) {
        const auto& games = tournament.at("game_ids");
        if (std::find(games.begin(), games.end(), Json(gameId)) == games.end())
            continue;
        Json& record = recordOf(sandbox, tournament);
        Json& entrants = record["entrants"];
        // The start can be missing because the zone, which sets it, may not have been created yet.
        // The player must be found among the entrants before the line below, as indexing an absent
        // id would add an empty entry that cannot be read as a number.
        if (!record.contains("start_ms") || record.value("ended", false) || now < startMsOf(record) ||
            !entrants.contains(player.id.toStdString()))
            continue;
        entrants[player.id.toStdString()] = entrants[player.id.toStdString()].get<qint64>() + coins;
    }
}

} // namespace sandbox
