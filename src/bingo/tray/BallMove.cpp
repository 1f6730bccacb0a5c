/*
 * Passes extra balls and missed ones on to the tray's manager, in one of two ways that the factory
 * picks. They differ only in the last extra ball and in the flag that goes with missed balls.
 */
#include "bingo/tray/BallMove.h"

#include "bingo/balls/BingoBall.h"
#include "bingo/tray/BingoBallsManager.h"
#include "core/events/MachineEvents.h"

namespace BallMove {

void DefaultLogic::MoveBall(const GameEvent& event)
{
    BingoBallsManager::GetInstance()->onServerEBEvent(event.param);
}

void DefaultLogic::showMissedEB(const List<quint8>& numbers)
{
    BingoBallsManager::GetInstance()->showMissedEB(numbers, false);
}

void LastBallUnseenLogic::MoveBall(const GameEvent& event)
{
    // With more than one ball left, or none, the ball takes the ordinary way.
    if (BingoBallsManager::GetInstance()->extraBallsLeft() != 1)
        return DefaultLogic::MoveBall(event);
    BingoBall& ball = BingoBallsManager::showcaseBall();
    ball.setNumber(event.param["number"].toInt(), true, false);
    const Dict table = BingoBall::tableOf(&ball);
    // No ball flies here, so the move and both arrivals are raised at once, in this order and with
    // the same table.
    Events::instance().Raise(GPBallMoveEvent(table));
    Events::instance().Raise(GPBallArrivedEvent(table));
    Events::instance().Raise(GPLastBallArrivedEvent(table));
}

void LastBallUnseenLogic::showMissedEB(const List<quint8>& numbers)
{
    BingoBallsManager::GetInstance()->showMissedEB(numbers, true);
}

std::unique_ptr<IBallMoveLogic> BallMoveLogicFactory::GetLogicByEnum(eBallMoveLogic logic)
{
    switch (logic) {
    case eBallMoveLogic::None: return std::make_unique<DefaultLogic>();
    case eBallMoveLogic::LastBallUnseen: return std::make_unique<LastBallUnseenLogic>();
    }
    // Reached only by a number cast to the enumeration that matches no member.
    return nullptr;
}

} // namespace BallMove
