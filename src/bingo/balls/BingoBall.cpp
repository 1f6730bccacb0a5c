/*
 * Flies a ball along a path of points and raises events as it leaves and arrives. move() stores
 * the flight and fly() starts a tween whose clock, m_flightTime, begins below zero by the delay.
 * Each step goes to flyTo(), which waits until zero, calls onFlightStart() once and then places
 * the ball; onComplete() reports the arrival. SpeedUp() restarts the tween from the current clock
 * at another pace. setNumber() needs the drawer that onCreate() makes.
 */
#include "bingo/balls/BingoBall.h"

#include "bingo/balls/BallColorRange.h"
#include "bingo/tray/BingoBallsManager.h"
#include "core/events/MachineEvents.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialKinds.h"
#include "progression/tutorial/TutorialManager.h"

REGISTER_QML_TYPE(BingoBall)

namespace {

constexpr float k_SpeedOfOneSecond = 10;
constexpr float k_SpinDegrees = -720;

} // namespace

void BingoBall::onCreate()
{
    if (!m_ImageBackgroundReference)
        m_ImageBackgroundReference = Scene::findChild(item(), "Ball Background");

    // One rich label is enough to choose the rich drawer, and setNumber() then passes just the
    // rich labels. Both places must make the same choice, or a drawer would get labels of the
    // other kind.
    for (Label* label : Scene::findAllInChildren<Label>(&*m_ImageBackgroundReference))
        (label->isPlain() ? m_TextNumberReference : m_TextMeshNumberReference).emplace_back(label);
    if (m_TextMeshNumberReference.empty())
        m_AbstractNumberDraw.emplace(std::make_unique<TextNumberDrawer>(m_SpriteNumbers));
    else
        m_AbstractNumberDraw.emplace(std::make_unique<TextMeshNumberDrawer>(m_SpriteNumbers));

    const QQuickItem* backing = Scene::findChild(m_ImageBackgroundReference, "Number Background");
    if (!m_ImageNumberBackgroundReference && backing)
        m_ImageNumberBackgroundReference = Scene::find<Image>(backing);
}

void BingoBall::onDestroy()
{
    abandonFlight();
}

void BingoBall::abandonFlight()
{
    m_BallTween.kill();
    m_BallSpin.kill();
    transform().setRotation(0);
    // The flag is cleared as it is read, so a second call does not switch the siblings on again.
    if (std::exchange(isHideSibilings, false))
        setSiblingsActive(true);
}

void BingoBall::setNumber(int number, bool extra, bool free)
{
    setVisible(true);
    m_BallNumber = number;
    isFree = free;
    isExtra = extra;
    const auto& labels = m_TextMeshNumberReference.empty() ? m_TextNumberReference : m_TextMeshNumberReference;
    m_AbstractNumberDraw.value().DrawNumber(number, m_ImageNumberBackgroundReference, labels);
}

void BingoBall::setVisible(bool visible)
{
    Scene::setActive(m_ImageBackgroundReference, visible);
}

// Has to be set before the ball leaves to silence the whole flight, since onFlightStart() and
// onComplete() each check it.
void BingoBall::SetMissed(bool missed)
{
    isMissed = missed;
    if (cross)
        Scene::setActive(cross, missed);
}

void BingoBall::move(float flightSpeed, const List<Vec2>& points, float delay, bool lastBall, bool firstBall,
                     bool extra, const Template& effect, bool hideSiblings)
{
    transform().setPosition(points.front());
    path = points;
    isLastBall = lastBall;
    isFirstBall = firstBall;
    isExtra = extra;
    speed = flightSpeed;
    isHideSibilings = hideSiblings;
    spawnEffect = effect;
    // A speed of 10 takes one second and a speed of 20 takes 1 / (20 / 10) = 0.5. The speed must
    // not be zero.
    m_FinalDuration = 1 / (speed / k_SpeedOfOneSecond);

    setVisible(false);
    m_flightTime = -delay;
    m_pace = 1;
    m_hasLeft = false;
    fly();
}

// The wait is a part of the tween, so that balls which are sped up still leave one after the other.
void BingoBall::fly()
{
    m_BallTween.kill();
    // With a flight of 0.5 and a delay of 0.3 the clock runs from -0.3 to 0.5, which takes 0.8
    // seconds at pace 1 and 0.4 at pace 2.
    const float duration = (m_FinalDuration - m_flightTime) / m_pace;
    const auto advance = [this](double time) { flyTo(static_cast<float>(time)); };
    m_BallTween = Tween::value(this, m_flightTime, m_FinalDuration, duration, advance).ease(Ease::Linear);
    m_BallTween.onComplete(this, [this] { onComplete(); });
}

void BingoBall::flyTo(float time)
{
    m_flightTime = time;
    if (time < 0)
        return;
    // The flag outlasts a restart by SpeedUp(), so the departure is not announced twice.
    if (!std::exchange(m_hasLeft, true))
        onFlightStart();
    placeAlongPath(time / m_FinalDuration);
}

void BingoBall::spin()
{
    m_BallSpin.kill();
    // Uses the time left in the flight, so the spin ends together with it, also after a change of
    // pace.
    m_BallSpin = Tween::rotate(item(), k_SpinDegrees, (m_FinalDuration - m_flightTime) / m_pace);
}

// Measures by length, so the speed is even across segments of different size. With segments of 30
// and 10, a fraction of 0.9 is 36: the first takes 30 and the ball stands 6 / 10 along the second.
// The strict comparison passes over segments of zero length, which avoids a division by zero, and
// the end of the path falls through to the last point.
void BingoBall::placeAlongPath(float fraction)
{
    float length = 0;
    for (int i = 1; i < path.count(); ++i)
        length += path[i - 1].distanceToPoint(path[i]);

    float left = length * fraction;
    for (int i = 1; i < path.count(); ++i) {
        const float segment = path[i - 1].distanceToPoint(path[i]);
        if (left < segment)
            return transform().setPosition(Math::lerp(path[i - 1], path[i], left / segment));
        left -= segment;
    }
    transform().setPosition(path.back());
}

void BingoBall::onFlightStart()
{
    if (m_IsBallRotate)
        spin();
    if (spawnEffect)
        spawnEffect.instantiate(item());
    setVisible(true);
    if (isHideSibilings)
        setSiblingsActive(false);
    if (!isMissed)
        Events::instance().Raise(GPBallMoveEvent(tableOf(this)));
}

// A missed ball reports nothing, even as the last one. Otherwise the general arrival comes first,
// then the one for an extra ball, then the end of the round of balls. In the tutorial's GameSpin
// step the tray's WillFlyBalls() task takes the place of that last event.
void BingoBall::onComplete()
{
    if (isMissed)
        return;
    const Dict table = tableOf(this);
    Events::instance().Raise(GPBallArrivedEvent(table));
    if (isExtra)
        Events::instance().Raise(GPEBArrivedEvent(table));
    if (!isLastBall)
        return;
    if (dynamic_cast<const Tutorial::GameSpin*>(TutorialManager::GetInstance().CurrentStep.get())) {
        const Ref<BingoBallsManager> tray = BingoBallsManager::GetInstance();
        tray->startTask(tray->WillFlyBalls());
    } else {
        Events::instance().Raise(GPLastBallArrivedEvent(table));
    }
}

void BingoBall::setSiblingsActive(bool active)
{
    for (QQuickItem* sibling : Scene::children(item()->parentItem())) {
        if (sibling != item())
            Scene::setActive(sibling, active);
    }
}

void BingoBall::Stop()
{
    m_BallSpin.complete();
    m_BallTween.complete();
}

void BingoBall::SpeedUp()
{
    if (!m_BallTween.isPlaying())
        return;
    // The pace is set and not multiplied, so repeated calls do not add up. A ball still waiting
    // has its remaining delay shortened as well.
    m_pace = m_BallSpeedModifier;
    fly();
    if (m_BallSpin.isActive())
        spin();
}

void BingoBall::pause(float seconds)
{
    pause();
    startTask(resumeAfter(seconds));
}

Task BingoBall::resumeAfter(float seconds)
{
    co_await Wait::seconds(seconds);
    resume();
}

void BingoBall::pause()
{
    m_BallSpin.pause();
    m_BallTween.pause();
}

void BingoBall::resume()
{
    m_BallSpin.resume();
    m_BallTween.resume();
}

#include "moc_BingoBall.cpp"
