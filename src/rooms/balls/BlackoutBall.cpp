/*
 * Raises `UISelectBall` with the ball's number on a tap, and drains the ring to nothing in the
 * time it is given, then hides it.
 */
#include "rooms/balls/BlackoutBall.h"

#include "core/events/RoomEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(BlackoutBall)

void BlackoutBall::onCreate()
{
    BingoBall::onCreate();
    if (Button* button = find<Button>())
        button->onClick.add(this, [this] { Events::instance().Raise(UISelectBall{{"number", getNumber()}}); });
}

void BlackoutBall::StartTimer(float ballSpeed)
{
    // A tween still running from an earlier start would hide the restarted ring when it ended.
    m_CircleTimer.kill();
    m_Timer->setFillAmount(1);
    Scene::setActive(m_Timer, true);
    m_CircleTimer = Tween::fill(m_Timer, 0, ballSpeed).ease(Ease::Linear).onComplete(this, [this] {
        Scene::setActive(m_Timer, false);
    });
}

#include "moc_BlackoutBall.cpp"
