// Robots play by the same requests as people: a little late, missing a ball here and slipping there.
#include "sandbox/rooms/blackout/Round.h"

namespace sandbox::blackout {

void Round::runRobot(Entrant& robot, int milliseconds)
{
    robot.clockMs += milliseconds;
    // A plan is taken out before it runs, because the move may add plans of its own. begin() is
    // read anew each time, so those run in the same pass if they are due.
    while (!robot.seat.isOver() && !robot.plans.empty() && robot.plans.begin()->first <= robot.clockMs)
        robot.plans.extract(robot.plans.begin()).mapped()();
}

void Round::plan(Entrant& robot, std::function<void()> move)
{
    const Json& skill = m_rules.at("robots");
    const int delay = m_zone.random().between(skill.at("quickestMs"), skill.at("slowestMs"));
    // Counted on the robot's own clock, so a hurried robot also reacts sooner in real time.
    robot.plans.emplace(robot.clockMs + delay, std::move(move));
}

void Round::planDaub(Entrant& robot, int ball)
{
    Random& random = m_zone.random();
    const auto happens = [&](const char* percent) {
        return random.between(1, 100) <= m_rules.at("robots").at(percent).get<int>();
    };

    int cell = robot.seat.card().cellOf(ball);
    // Slipping is tried first, so even a ball that is not on the card can lead to a wrong tap.
    if (happens("slipPercent"))
        cell = random.between(0, k_CardCells - 1);
    else if (cell < 0 || happens("missPercent"))
        return;

    plan(robot, [this, &robot, cell] {
        play(robot, "numberSelect", {{"uuid", robot.seat.card().uuid}, {"index", cell}});
        // The power-up comes before the claim, so that cells it marks count towards the bingo.
        plan(robot, [this, &robot] {
            usePowerUp(robot);
            play(robot, "bingo", {});
        });
    });
}

void Round::usePowerUp(Entrant& robot)
{
    const std::vector<int> wanted = robot.seat.openCells();
    if (robot.seat.held().empty() || wanted.empty())
        return;
    // One request serves both calls; triggering a power-up that does not wait has no effect.
    const Object request{{"powerup_id", robot.seat.held().front().id},
                         {"index", wanted.front()},
                         {"choose_num", robot.seat.called().back()}};
    play(robot, "usePowerUp", request);
    play(robot, "triggerPowerUp", request);
}

} // namespace sandbox::blackout
