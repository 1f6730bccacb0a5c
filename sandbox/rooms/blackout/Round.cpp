/*
 * Carries one game from Gathering through CountingDown and Playing to Over, with timers of the
 * room driving the steps and m_phase deciding which requests count. Entrants share one shuffled
 * deal, but each has a Seat that keeps its own clock, marks and score. Requests come in through
 * serve, which passes them to sell before the deal and to play during the game. Meanwhile tick
 * moves the seats on, publishes new balls and runs the robots. Once all seats are over, settle
 * ranks the entrants, pays those who are due an award and stops the timers.
 */
#include "sandbox/rooms/blackout/Round.h"
#include "sandbox/economy/Purchases.h"

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/progression/Puzzles.h"
#include "sandbox/progression/TournamentPoints.h"
#include "sandbox/rooms/Guests.h"

#include <QDateTime>

namespace sandbox::blackout {

namespace {

constexpr int k_TickMs = 50;
// Counted by tick from the moment when all seats are over; at 50 ms a tick, settle comes on the
// 30th such tick.
constexpr int k_ResultDelayMs = 1500;
constexpr auto k_Record = "blackout";

Object roomVariables(const Json& rules, const Ticket& ticket, int players)
{
    Array patterns;
    for (const Json& name : rules.at("patterns"))
        patterns.push_back(Object{{"patternName", name.get<QString>()}});
    return {{"gameState", "waiting"},
            {"gamePattern", patterns},
            {"ballSpeed", rules.at("ballSeconds").get<int>()},
            {"cardPrice", int(ticket.price)},
            {"isAuto", false},
            {"powerUpNames", toData(rules.at("powerUps").at("deck"))},
            {"cardCount", players},
            {"totalBuyCardPlayerAmount", players}};
}

// Both amounts are put in again as qint64, so their type does not depend on how toData treats JSON
// numbers.
Object recordOf(const Json& round)
{
    Object record = toData(round).asObject();
    return record.put("award", round.at("award").get<qint64>()).put("awarded_xp", round.at("awarded_xp").get<qint64>());
}

} // namespace

Array pastRounds(Sandbox& sandbox, const QString& playerId)
{
    Array rounds;
    const Player player = sandbox.players().get(playerId);
    for (const Json& round : player.state(k_Record).value("rounds", Json::array()))
        rounds.push_back(recordOf(round));
    return rounds;
}

// True only if this call turned the flag from false to true. A repeated call, an unknown round or
// a player without rounds gives false.
bool markCollected(Sandbox& sandbox, const QString& playerId, const QString& roundId)
{
    bool isNew = false;
    sandbox.players().update(playerId, [&](Player& player) {
        Json& record = player.state(k_Record);
        // Without this check, record["rounds"] would add a null entry to the state of a player who
        // has none.
        if (!record.contains("rounds"))
            return;
        for (Json& round : record["rounds"]) {
            if (toText(round.at("id")) == roundId)
                isNew = !std::exchange(round.at("collected").get_ref<bool&>(), true);
        }
    });
    return isNew;
}

// m_rules is declared before m_room and so is ready when roomVariables reads it. The names must
// belong to users of the zone, since each is looked up and used without a null check. `atStake` is
// kept by reference and has to outlive the round.
Round::Round(Zone& zone, const QString& roomName, Ticket ticket, const QStringList& userNames, TrophiesAtStake& atStake)
    : m_zone(zone), m_rules(zone.sandbox().fixtures().get("blackout")),
      m_room(zone.createRoom({.name = roomName,
                              .maxUsers = int(userNames.size()),
                              .variables = roomVariables(m_rules, ticket, int(userNames.size()))})),
      m_ticket(ticket), m_atStake(atStake)
{
    const Deal shared = Deal::shuffle(m_rules, zone.random());
    for (const QString& name : userNames) {
        const bool isRobot = zone.findUser(name)->isRobot();
        // The last value is hasPaid: robots count as paid from the start, so the deal waits for
        // people alone. The random id tells apart cards that are otherwise equal.
        m_entrants.push_back({name, isRobot, Seat(m_rules, shared, zone.random().hex(16)), isRobot});
    }
    // The latest moment for the deal. If everybody has paid earlier, the phase has moved on and
    // this call does nothing.
    m_room.timers().after(m_rules.at("dealTimeoutMs"), [this] { deal(); });
}

// Someone who has left is treated like a stranger, which makes a second dismiss harmless and drops
// late commands. The pointer survives changes to other entrants, because m_entrants is a
// std::list.
Round::Entrant* Round::entrant(const QString& name)
{
    const auto found = std::ranges::find(m_entrants, name, &Entrant::name);
    return found == m_entrants.end() || found->hasLeft ? nullptr : &*found;
}

bool Round::awaits(const User& user) const
{
    return m_phase == Phase::Gathering && std::ranges::any_of(m_entrants, [&](const Entrant& each) {
               return each.name == user.name() && !each.hasLeft;
           });
}

void Round::welcome(User& user)
{
    // Only now, so that everybody is listed in the order they waited in.
    for (const Entrant& each : m_entrants) {
        // Robots enter with the first player who is welcomed; later calls find them in a room and
        // pass them over.
        if (User* robot = each.isRobot ? m_zone.findUser(each.name) : nullptr; robot && !robot->room())
            m_zone.join(*robot, m_room);
    }
    user.send("afterJoinRoom", {{"betConfig", Array{Object{{"bet", int(m_ticket.price)}, {"jackpotRate", 0.0}}}},
                                {"amount", 1},
                                {"multiplier", 1},
                                {"time_left", m_rules.at("roundSeconds").get<int>()},
                                {"points", 0}});
    m_room.send("onJoinRoom", {{"user_id", user.name()}}, &user);
}

void Round::dismiss(const User& user)
{
    if (Entrant* leaver = entrant(user.name())) {
        leaver->hasLeft = true;
        // A closed seat no longer holds up the end of the round, which waits until all seats are
        // over.
        leaver->seat.finish();
        // The leaver may have been the last one who had not paid. In later phases deal() returns
        // at once.
        dealIfAllHavePaid();
    }
}

// "buyCard" passes in any phase because sell checks the phase itself. Everything else is dropped
// unless the game is being played.
void Round::serve(User& user, const QString& command, const Object& params)
{
    Entrant* sender = entrant(user.name());
    if (sender && command == "buyCard")
        sell(user, *sender);
    else if (sender && m_phase == Phase::Playing)
        play(*sender, command, params);
}

void Round::sell(User& user, Entrant& buyer)
{
    // A repeated "buyCard" must not charge twice, and nobody can buy in once the deal is done.
    if (m_phase != Phase::Gathering || buyer.hasPaid)
        return;
    changeBalances(m_zone.sandbox(), user, [&](Player& player) {
        // If the coins cannot be spent, hasPaid stays false, the client reads status 0, and the
        // player may try again until the deal.
        buyer.hasPaid = player.spendCoins(m_ticket.price);
        if (buyer.hasPaid)
            feedPiggyBank(m_zone.sandbox(), player, m_ticket.price);
    });
    user.send("buyCard");
    user.setVariables({{"buyCardStatusCode", int(buyer.hasPaid)}}, Visibility::Owner);
    dealIfAllHavePaid();
}

void Round::dealIfAllHavePaid()
{
    if (std::ranges::all_of(m_entrants, [](const Entrant& each) { return each.hasPaid || each.hasLeft; }))
        deal();
}

void Round::deal()
{
    // Both the timeout and the last payment lead here; whichever comes second must not start
    // another countdown.
    if (m_phase != Phase::Gathering)
        return;
    m_phase = Phase::CountingDown;

    // Whoever has not paid by now is left behind.
    QStringList late;
    // Entrants who paid and then left stay in the list: they still count towards the size of the
    // table and take a place in the ranking. Those who left without paying go silently, while the
    // late ones are noted for a message.
    m_entrants.remove_if([&](const Entrant& each) {
        if (!each.hasPaid && !each.hasLeft)
            late.append(each.name);
        return !each.hasPaid;
    });
    // Done after remove_if, so that nobody is sent out of the room while the list is being
    // changed.
    for (const QString& name : late) {
        if (User* user = m_zone.findUser(name)) {
            user->send("matching", {{"result", false}, {"error", "the round has started"}});
            if (user->room() == &m_room)
                m_zone.leave(*user);
        }
    }

    for (const Entrant& each : m_entrants) {
        if (User* user = each.hasLeft ? nullptr : m_zone.findUser(each.name))
            user->setVariables({{"selected_multi", 1}, {"cards", Array{each.seat.card().record()}}}, Visibility::Owner);
    }
    countDown(m_rules.at("countDown"));
}

// Calls itself through the timer once a second. From 3 the room sees 3, 2, 1 and 0, and play
// begins together with the 0, three seconds after the deal.
void Round::countDown(int seconds)
{
    m_room.setVariables({{"countDown", seconds}});
    if (seconds > 0) {
        m_room.timers().after(1000, [this, seconds] { countDown(seconds - 1); });
        return;
    }
    m_phase = Phase::Playing;
    m_room.setVariables({{"gameState", "PLAYING"}});
    // Has to be set before the first tick, which would otherwise measure its elapsed time from
    // zero.
    m_lastTickMs = m_zone.sandbox().nowMs();
    m_room.timers().every(k_TickMs, [this] { tick(); });
}

void Round::tick()
{
    const qint64 now = m_zone.sandbox().nowMs();
    // Measured time is used, not k_TickMs, so a late timer does not slow the game. The clamp turns
    // a clock that was set back into 0 and keeps the value within an int.
    const int elapsed = int(std::clamp<qint64>(now - std::exchange(m_lastTickMs, now), 0, 3'600'000));
    const auto isOver = [](const Entrant& each) { return each.seat.isOver(); };
    // Nobody is kept waiting for robots: they play the rest of their time in a hurry.
    const bool onlyRobotsPlay =
        std::ranges::all_of(m_entrants, [&](auto& each) { return each.isRobot || isOver(each); });
    const int robotSteps = onlyRobotsPlay ? m_rules.at("robots").at("hurry").get<int>() : 1;

    for (Entrant& each : m_entrants) {
        // Hurrying repeats whole steps instead of passing one long time, since a seat calls at
        // most one ball per advance. With a hurry of 10, a tick of 50 ms gives a robot ten steps
        // of 50 ms, each with its own ball and moves.
        for (int step = each.isRobot ? robotSteps : 1; step > 0; --step) {
            each.seat.advance(elapsed);
            sendBalls(each);
            if (each.isRobot)
                runRobot(each, elapsed);
        }
    }
    announceFinishers();
    // The sum grows only while all seats are over, because && skips it otherwise.
    if (std::ranges::all_of(m_entrants, isOver) && (m_allOverMs += elapsed) >= k_ResultDelayMs)
        settle();
}

void Round::sendBalls(Entrant& entrant)
{
    const std::vector<int>& called = entrant.seat.called();
    // Stores the new count and compares the old one in a single step. People get the whole list
    // each time, so a skipped update is made good by the next; a robot is told just the latest
    // ball.
    if (std::exchange(entrant.ballsSent, called.size()) == called.size())
        return;
    if (entrant.isRobot)
        planDaub(entrant, called.back());
    else if (User* user = m_zone.findUser(entrant.name))
        user->setVariables({{"calledBingoNumbers", smartfox::arrayOf(called)}}, Visibility::Owner);
}

void Round::play(Entrant& entrant, const QString& command, const Object& params)
{
    const User* user = m_zone.findUser(entrant.name);
    Seat& seat = entrant.seat;
    std::optional<Object> reply;
    // A tap for another card's uuid gets no reply. A missing index becomes -1, which daub refuses.
    if (command == "numberSelect" && params.getString("uuid", {}) == seat.card().uuid)
        reply = seat.daub(params.getInt("index", -1));
    else if (command == "bingo")
        reply = seat.claim();
    else if (command == "usePowerUp")
        reply = seat.use(params.getString("powerup_id", {}));
    else if (command == "triggerPowerUp")
        reply = seat.trigger(params);

    if (!reply) {
        // Of the refused requests, only a power-up is answered; the others are dropped without a
        // word.
        if (command == "usePowerUp")
            user->send(command, {{"state", false}});
        return;
    }
    for (const auto& [key, value] : profileOf(*user))
        reply->put(key, value);
    // A waiting power-up would take a partner's trigger for its own.
    if (command == "triggerPowerUp")
        user->send(command, *reply);
    else
        m_room.send(command, *reply);
    // A triggered power-up can call a ball at once, and this publishes it without waiting for the
    // next tick.
    sendBalls(entrant);
}

Object Round::lineOf(const Entrant& entrant, Award award) const
{
    const Score& score = entrant.seat.score();
    // "selfRoundOver" can be a constant, since both callers list only seats that are over.
    return {{"playerId", entrant.name},          {"points", score.total()},      {"markNum", score.marks},
            {"fastMarkBonus", score.speedBonus}, {"bingo", score.bingos},        {"multiBingo", score.multiBingos},
            {"doubleBonus", score.doubleBonus},  {"penalties", score.penalties}, {"selfRoundOver", true},
            {"awardCoins", award.coins},         {"awardTrophy", award.trophies}};
}

/// Without awards: the client applies those every time that it sees them.
void Round::announceFinishers()
{
    // Holds all finished seats, not just the new ones, as the variable is set as a whole. It is
    // sent only when somebody has newly finished.
    Array lines;
    bool hasNews = false;
    for (Entrant& each : m_entrants) {
        if (each.seat.isOver()) {
            lines.push_back(lineOf(each, {}));
            // |= does not short-circuit, so each finisher's flag is set even when there is news
            // already.
            hasNews |= !std::exchange(each.isListedAsOver, true);
        }
    }
    if (hasNews)
        m_room.setVariables({{"pointsByPlayer", lines}});
}

void Round::settle()
{
    m_phase = Phase::Over;
    // Stops tick, which would otherwise settle and pay again.
    m_room.timers().cancelAll();

    // Pairs compare their first part first, so anyone who stayed ranks above anyone who left,
    // whatever the scores.
    const auto standing = [](const Entrant& each) { return std::pair(!each.hasLeft, each.seat.score().total()); };
    m_entrants.sort([&](const Entrant& one, const Entrant& other) { return standing(one) > standing(other); });
    Array lines;
    for (const Entrant& each : m_entrants) {
        // Counts the strictly better entrants: totals of 900, 700, 700 and 400 give places 0, 1, 1
        // and 3, with 1, 2, 2 and 1 sharers.
        const auto place =
            std::ranges::count_if(m_entrants, [&](const Entrant& other) { return standing(other) > standing(each); });
        const auto sharers = std::ranges::count(m_entrants, standing(each), standing);
        // Robots and leavers still occupy their places, so their share is not passed on to the
        // others.
        const bool isPaid = !each.isRobot && !each.hasLeft;
        lines.push_back(lineOf(each, isPaid ? pay(each, awardFor(int(place), int(sharers))) : Award()));
    }
    m_room.setVariables({{"pointsByPlayer", lines}, {"gameState", "idle"}});
}

/// Equal scores split the awards of their places. All have the same card, so friends could otherwise all win.
Round::Award Round::awardFor(int place, int sharers) const
{
    // The table is chosen by the number of entrants left after the deal. One who is alone uses the
    // table for two.
    const Json& awards = m_rules.at("awards").at(std::to_string(std::max<size_t>(2, m_entrants.size())));
    const auto sum = [&](const char* kind) {
        int total = 0;
        for (int each = place; each < place + sharers; ++each)
            total += awards.at(kind).at(each).get<int>();
        return total;
    };
    // With a prize of 1000 and percentages of 50, 30 and 20, two sharers of place 1 get 1000 * 50
    // / 200 = 250 each. Dividing last keeps the rounding small; fractions are cut towards zero,
    // also for lost trophies.
    return {m_ticket.prize * sum("prizePercent") / (100 * sharers), sum("trophies") / sharers};
}

Round::Award Round::pay(const Entrant& entrant, Award award)
{
    const Json& worth = m_rules.at("experience");
    const Score& score = entrant.seat.score();
    const qint64 experience = worth.at("round").get<int>() + worth.at("daub").get<int>() * score.marks +
                              worth.at("bingo").get<int>() * score.bingos;

    qint64& atStake = m_atStake[entrant.name];
    // A loss is limited to what is still at stake: with 3 left, an award of -5 becomes -3 and
    // leaves 0. A gain passes unchanged and adds nothing to the stake. A player without an entry
    // starts at 0 and loses nothing.
    award.trophies = int(std::max<qint64>(award.trophies, -atStake));
    atStake += std::min(award.trophies, 0);

    Sandbox& sandbox = m_zone.sandbox();
    // The room's name serves as the id by which markCollected finds the round again.
    const Json round{{"id", m_room.name()},
                     {"createAt", QDateTime::fromMSecsSinceEpoch(sandbox.nowMs(), Qt::UTC).toString(Qt::ISODate)},
                     {"collected", false},
                     {"coinsType", 1},
                     {"award", award.coins},
                     {"awarded_xp", experience}};
    User& user = *m_zone.findUser(entrant.name);
    changeBalances(sandbox, user, [&](Player& player) {
        player.coins += award.coins;
        player.xp += experience;
        scoreTournaments(sandbox, player, k_BlackoutGameId, award.coins);
        player.trophies = std::max<qint64>(0, player.trophies + award.trophies);
        giveRoundPiece(sandbox, player);
        Json rounds = player.state(k_Record).value("rounds", Json::array());
        rounds.insert(rounds.begin(), round);
        // One round is added per call, so dropping the oldest one is enough to hold the limit.
        if (rounds.size() > m_rules.at("roundsKept").get<size_t>())
            rounds.erase(rounds.size() - 1);
        player.state(k_Record)["rounds"] = rounds;
    });
    user.setVariables({{"pastJoinedRoom", recordOf(round)}}, Visibility::Owner);
    // Carries the limited trophies, so the result list shows the loss that was applied.
    return award;
}

} // namespace sandbox::blackout
