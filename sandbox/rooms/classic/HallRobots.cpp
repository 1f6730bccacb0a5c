// The regulars of a classic room. They buy, daub and claim by the players' rules, a little late and not without a miss.
#include "sandbox/rooms/Guests.h"
#include "sandbox/rooms/classic/Hall.h"

namespace sandbox::classic {

namespace {
/// So many seconds into the countdown, somebody wishes the others luck.
constexpr int k_GreetingSecond = 3;
} // namespace

void Hall::seatRobots()
{
    for (int seat = 1; seat <= rules().at("robots").at("count"); ++seat) {
        User& robot = addNamedRobot(m_zone);
        // Set before the robot joins, so the picture is there when the room first sees it.
        robot.presetVariables({{"pic", QString("face_%1.png").arg(seat)}});
        m_zone.join(robot, m_room);
        m_robots.push_back(&robot);
    }
}

// The argument is the name of a rule, not a number. A rule of 30 passes on rolls from 1 to 30.
bool Hall::robotsDo(const char* percent)
{
    return m_zone.random().between(1, 100) <= rules().at("robots").at(percent).get<int>();
}

void Hall::letRobotSay(const User& robot, const char* occasion)
{
    const auto lines = rules().at("robots").at("lines").at(occasion).get<std::vector<QString>>();
    if (robotsDo("chatPercent"))
        m_room.say(robot, m_zone.random().pick(lines));
}

void Hall::letRobotsBuy(bool isLastChance)
{
    Random& random = m_zone.random();
    for (const User* robot : m_robots) {
        // On the last chance each robot still without an order buys one. The order goes straight
        // into m_orders, past the checks and the payment in buy.
        if (!m_orders.contains(robot->name()) && (isLastChance || robotsDo("buyPercent"))) {
            m_orders.try_emplace(robot->name(), rules(), Ticket::Purchase{random.between(1, rules().at("mostCards"))});
            announceSales();
        }
    }
    // The second has already been counted down here: with a countdown of 20, the greeting comes at
    // 17.
    if (!m_robots.empty() && m_secondsLeft + k_GreetingSecond == rules().at("countDown"))
        letRobotSay(*random.pick(m_robots), "waiting");
}

void Hall::letRobotsPlay(int ball)
{
    const Json& skill = rules().at("robots");
    for (User* robot : m_robots) {
        Ticket* ticket = playing(*robot);
        if (!ticket)
            continue;
        for (const Ticket::Hand& hand : ticket->hands()) {
            // A missed ball is never made up for, because each ball is looked at only once. Only a
            // new mark can complete a pattern, so other results lead to no claim.
            if (robotsDo("missPercent") || ticket->daub(hand.uuid, hand.cellOf(ball), m_draw) != Ticket::Daub::New)
                continue;
            const int delay = m_zone.random().between(skill.at("quickestMs"), skill.at("slowestMs"));
            // The hand is captured by value, so the claim shows the marks of this moment. It is
            // made after each new mark, complete or not; Ticket::claim turns down those without a
            // pattern.
            m_room.timers().after(delay, [this, robot, hand] { claim(*robot, hand.uuid, hand.marks); });
        }
    }
}

} // namespace sandbox::classic
