// The course of a round, and the opening hours.
#include "sandbox/rooms/classic/Hall.h"

#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/progression/Puzzles.h"
#include "sandbox/rooms/classic/Hours.h"

namespace sandbox::classic {

namespace {

constexpr int k_SecondMs = 1000;

Object fixedVariables(const Json& rules)
{
    Array patterns;
    // All patterns carry the same prize.
    for (const QString& name : rules.at("patterns").get<std::vector<QString>>())
        patterns.emplace_back(Object{{"patternName", name}, {"prize", rules.at("prize").get<int>()}});
    return {{"gamePattern", patterns},
            {"cardPrice", rules.at("cardPrice").get<int>()},
            {"ballSpeed", rules.at("ballSeconds").get<int>()},
            {"isAuto", rules.at("autoDaub").get<bool>()},
            {"powerUpNames", smartfox::arrayOf(rules.at("powerUps").at("deck").get<std::vector<QString>>())},
            {"gameState", "idle"},
            {"calledBingoNumbers", Array()}};
}

} // namespace

// The room is created with variables from rules(), which needs m_zone; that works because m_zone
// is declared, and so initialised, before m_room.
Hall::Hall(Zone& zone, int gameId)
    : m_zone(zone), m_gameId(gameId),
      m_room(zone.createRoom({.name = roomNameOf(gameId), .variables = fixedVariables(rules())}))
{
    seatRobots();
    // This comes before the countdown, so that the first tick already finds the lock state and the
    // room already shows its time plan.
    followTimePlan();
    beginCountDown();
}

const Json& Hall::rules() const
{
    return m_zone.sandbox().fixtures().get("classic");
}

Ticket* Hall::playing(const User& user)
{
    const auto ticket = m_tickets.find(user.name());
    return ticket == m_tickets.end() ? nullptr : &ticket->second;
}

void Hall::welcome(User& user)
{
    m_room.send("onJoinRoom", {{"user_id", user.name()}}, &user);
    Object reply{{"betConfig", Array()}, {"free_card", freeCardsOf(user)}};

    // The client resumes a round only if it has the cards when the answer comes.
    if (const Ticket* ticket = playing(user)) {
        sendCards(user, *ticket);
        return user.send("afterJoinRoom", reply);
    }
    // No ticket in the running round, so an order for the next one is looked up. Its cards are
    // sent only if they are already dealt; otherwise deal sends them later.
    const auto order = m_orders.find(user.name());
    if (order == m_orders.end())
        return user.send("afterJoinRoom", reply);
    const Ticket::Purchase& purchase = order->second.purchase();
    user.send("afterJoinRoom", reply.put("amount", purchase.amount).put("selected_multi", purchase.multiple));
    if (order->second.isDealt())
        sendCards(user, order->second);
}

// Sets how many bingos the coming round will pay. During a round it does nothing, because
// m_bingosLeft is then counting down the wins of that round; orders taken meanwhile are counted
// when beginCountDown calls this again.
void Hall::announceSales()
{
    if (m_isPlaying)
        return;
    int cards = 0;
    for (const auto& [name, order] : m_orders)
        cards += order.purchase().amount;
    const Json& bingos = rules().at("bingos");
    // The division rounds down and the minimum then applies: at 20 percent and a minimum of 3, 40
    // cards give 8 bingos, while 10 cards give 2, raised to 3.
    m_bingosLeft = std::max(bingos.at("fewest").get<int>(), cards * bingos.at("percentOfCards").get<int>() / 100);
    m_room.setVariables(
        {{"cardCount", cards}, {"totalBuyCardPlayerAmount", int(m_orders.size())}, {"totalWinCount", m_bingosLeft}});
}

void Hall::beginCountDown()
{
    m_secondsLeft = rules().at("countDown");
    announceSales();
    m_room.timers().every(k_SecondMs, [this] { countDown(); });
}

void Hall::countDown()
{
    followTimePlan();
    if (m_isLocked || !m_room.hasPlayers()) {
        // A locked or empty room starts over from the full count at each tick, so a player who
        // comes in gets the whole countdown.
        m_secondsLeft = rules().at("countDown");
        return;
    }
    // True from dealAt down to zero, not just once. Robots get their last chance to buy before the
    // deal below, so their cards come in the same tick.
    const bool isDealTime = --m_secondsLeft <= rules().at("dealAt");
    letRobotsBuy(isDealTime);
    m_room.setVariables({{"countDown", m_secondsLeft}});
    if (isDealTime) {
        // Repeated at each of the last ticks for orders that came in since. deal skips those that
        // have cards, and the final tick runs it before startRound, so no ticket enters a round
        // without cards.
        for (auto& [name, order] : m_orders)
            deal(name, order);
    }
    if (m_secondsLeft <= 0)
        startRound();
}

/// Only between rounds, so that closing time never cuts one short.
void Hall::followTimePlan()
{
    const qint64 now = m_zone.sandbox().now();
    const Hours hours = Hours::of(rules(), now);
    if (std::exchange(m_isLocked, !hours.include(now)) == m_isLocked && m_room.variables().contains("timePlan"))
        return;
    // The first call gets here even if the lock has not changed, because the room has no timePlan
    // yet.
    m_room.setVariables({{"timePlan", Object{{"isLocked", m_isLocked},
                                             {"currentTime", dateText(now)},
                                             {"startTime", dateText(hours.opens)},
                                             {"endTime", dateText(hours.closes)}}}});
    if (!m_isLocked)
        return;
    // Closing refunds every order, even one with cards dealt, which a player could no longer
    // cancel. cancel removes the entry, so the loop takes the first one each time, with its own
    // copy of the name.
    while (!m_orders.empty())
        cancel(QString(m_orders.begin()->first));
    m_room.send("timeOver");
}

void Hall::deal(const QString& name, Ticket& ticket)
{
    if (ticket.isDealt())
        return;
    // The cards are dealt even if the buyer is away; welcome sends them when the player comes
    // back.
    ticket.deal(m_zone.random());
    if (User* user = m_zone.findUser(name); user && user->room() == &m_room)
        sendCards(*user, ticket);
}

void Hall::sendCards(User& user, const Ticket& ticket) const
{
    user.setVariables({{"selected_multi", ticket.purchase().multiple}, {"cards", ticket.cards()}}, Visibility::Owner);
}

void Hall::startRound()
{
    m_isPlaying = true;
    // Moving the orders out leaves m_orders empty, so players can buy for the next round while
    // this one runs.
    m_tickets = std::exchange(m_orders, {});
    m_draw = {shuffledBalls(m_zone.random())};
    m_room.setVariables({{"calledBingoNumbers", Array()}, {"gameState", "PLAYING"}});
    // Stops the countdown, which would otherwise go on ticking during the round.
    m_room.timers().cancelAll();
    m_room.timers().every(qRound(rules().at("ballSeconds").get<double>() * k_SecondMs), [this] { callBall(); });
}

void Hall::callBall()
{
    // Checked before the index is used. As this is the tick after the last ball, players have one
    // more interval to claim.
    if (m_draw.count == k_Balls)
        return endRound();
    const int ball = m_draw.balls[m_draw.count++];
    m_room.setVariables({{"calledBingoNumbers", smartfox::arrayOf(m_draw.called())}});
    // Comes after the count has gone up, since a daub is refused until its ball is drawn.
    letRobotsPlay(ball);
}

// Reached when the balls run out or after the last bingo. The tickets are taken out first, so
// nobody is playing any more while the experience is paid.
void Hall::endRound()
{
    for (const auto& [name, ticket] : std::exchange(m_tickets, {})) {
        if (User* user = m_zone.findUser(name)) {
            // Experience goes by cards bought, won or not: 4 cards at 10 each give 40. Users no
            // longer found in the zone get nothing.
            pay(*user, 0, ticket.purchase().amount * rules().at("experience").at("card").get<int>());
            if (!user->isRobot())
                m_zone.sandbox().players().update(name,
                                                  [&](Player& player) { giveRoundPiece(m_zone.sandbox(), player); });
        }
    }
    m_isPlaying = false;
    m_room.setVariables({{"gameState", "idle"}});
    // Must come before beginCountDown, whose new timer it would cancel too. It also drops robot
    // claims still waiting from this round.
    m_room.timers().cancelAll();
    if (!m_robots.empty())
        letRobotSay(*m_zone.random().pick(m_robots), "over");
    // m_isPlaying has to be false by now, or announceSales would return without setting the number
    // of bingos.
    beginCountDown();
}

} // namespace sandbox::classic
