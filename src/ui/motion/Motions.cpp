/*
 * A set of independent motions, each acting on its own object. Some start a looping tween and
 * leave the rest to it, while others move or switch the object a little on each step or frame.
 * Where a motion can be switched off and on, it has to put back what it changed, as
 * `GenericBounce` does.
 */
#include "ui/motion/Motions.h"

#include "engine/time/Time.h"
#include "platform/Device.h"

#include <QTransform>

REGISTER_QML_TYPE(Rotator)
REGISTER_QML_TYPE(GenericSwing)
REGISTER_QML_TYPE(GenericGlimmerEffect)
REGISTER_QML_TYPE(GenericGlitterEffect)
REGISTER_QML_TYPE(PulseEffect)
REGISTER_QML_TYPE(ButtonShineEffect)
REGISTER_QML_TYPE(GenericBounce)
REGISTER_QML_TYPE(TweenBounceHorizontal)
REGISTER_QML_TYPE(BlinkingObject)
REGISTER_QML_TYPE(AccelerometerInput)

void Rotator::onFixedStep()
{
    if (!play)
        return;
    delay -= Time::k_FixedStep;
    // `speed` is degrees for one fixed step, not for a second. The remainder keeps the angle
    // small: 350 plus 15 becomes 5.
    if (delay <= 0)
        transform().setRotation(std::fmod(transform().rotation() + (CW ? -speed : speed), 360.0f));
}

void GenericSwing::onStart()
{
    // Swings between the rotation it starts with and `MaxRotation`.
    Tween::rotate(item(), MaxRotation, Duration).loops(Tween::k_Forever, Tween::Loop::Yoyo);
}

void GenericGlimmerEffect::onFrame()
{
    const Vec2 way = EndPostion - StartPosition;
    m_travelled += Speed * Time::delta();
    // Jumps back to the start: a way of 300 at speed 100 repeats about every 3 seconds.
    if (m_travelled >= way.length())
        m_travelled = 0;
    transform().setLocalPosition(StartPosition + way.normalized() * m_travelled);
}

void GenericGlitterEffect::onStart()
{
    item()->setOpacity(StartValue);
    Tween::fade(item(), EndValue, Duration).loops(LoopTimes, LoopType);
}

void PulseEffect::onStart()
{
    Tween::sequence(this)
        .append(Tween::scale(item(), m_ScaleTo, m_ScaleTime))
        .append(Tween::scale(item(), m_ScaleBack, m_ScaleTime))
        .appendInterval(m_DelayBetweenShines)
        .loops(Tween::k_Forever, m_LoopType)
        .delay(m_OneTimeDaly);
}

void ButtonShineEffect::onStart()
{
    // Far enough to clear the item on both sides: one of 100 by 40 travels from -200 to 200.
    const auto reach = static_cast<float>(std::max(item()->width(), item()->height()) + item()->width());
    transform().setLocalPosition({-reach, 0});
    Tween::sequence(this)
        .append(Tween::moveLocal(item(), {reach, 0}, m_ShineSpeed))
        .appendInterval(m_DelayBetweenShines)
        .loops(Tween::k_Forever)
        .delay(m_OneTimeDaly);
}

void GenericBounce::onEnable()
{
    // `m_BounceDir` indexes this list, so its order matters: 0 gives (0, 1) and 3 gives (-1, 0).
    static const List<Vec2> directions{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    startposition = transform().localPosition();
    tween = Tween::moveLocal(item(), startposition + directions[m_BounceDir] * m_Intensity, m_Time)
                .ease(m_Ease)
                .loops(m_LoopTime, m_LoopType);
}

void GenericBounce::onDisable()
{
    tween.kill();
    // Without the reset, the next `onEnable` would take a point in mid-bounce as its start, and
    // the object would drift.
    transform().setLocalPosition(startposition);
}

void TweenBounceHorizontal::onStart()
{
    tween = Tween::move(item(), transform().position() - Vec2(intensity, 0), time)
                .ease(Ease::InElastic)
                .loops(Tween::k_Forever, Tween::Loop::Yoyo);
}

void BlinkingObject::onFrame()
{
    timer += Time::delta();
    // With a `waitTime` of 0.5, the children show for half a second and hide for the next half.
    // The object itself stays active, so that its frames go on counting.
    showChildren(timer <= waitTime);
    if (timer > 2 * waitTime)
        timer = 0;
}

void BlinkingObject::showChildren(bool shown)
{
    for (QQuickItem* child : Scene::children(item()))
        Scene::setActive(child, shown);
}

void AccelerometerInput::onFrame()
{
    const QPointF tilt = Platform::get<Device>().acceleration().toPointF();
    // The tilt is turned by the object's own rotation, so the movement follows the object's axes.
    const QPointF step = QTransform().rotate(transform().rotation()).map(tilt);
    transform().setLocalPosition(transform().localPosition() + Vec2(step));
}

#include "moc_Motions.cpp"
