/*
 * Builds a path from the start object, the listed points and the end object, then sends copies of
 * the template along it. Control runs from `onStart` through `Animate` to `release`, which is
 * given one new copy a frame. The path must be ready before the first copy is made, since copies
 * take their place from it. The last copy is flown by a task that waits for its landing and then
 * destroys the effect.
 */
#include "ui/effects/FlightEffect.h"

#include "core/audio/VOSource.h"
#include "core/scene/TransformUtils.h"

void FlightEffect::onStart()
{
    prepareFlight();
    if (m_Amount > 0)
        Animate();
    else
        destroyObject();
}

void FlightEffect::prepareFlight()
{
    // The path comes first: with the start object already in `m_PathList`, its position would
    // enter the path twice.
    m_Path = collectPath();
    if (m_PathList.empty() && startObject())
        m_PathList.push_back(startObject());
    m_MusicSource = Scene::add<VOSource>(item());
}

QQuickItem* FlightEffect::startObject() const
{
    return m_StartObjectLabel.isEmpty() ? nullptr : Scene::findByTag(m_StartObjectLabel);
}

List<Vec2> FlightEffect::collectPath() const
{
    List<Vec2> path;
    // Null points are skipped, so a missing start or end just shortens the path.
    const auto passThrough = [&](QQuickItem* point) {
        if (point)
            path.push_back(Transform(point).position());
    };
    passThrough(startObject());
    if (!m_IgnorePathList)
        std::ranges::for_each(m_PathList, passThrough);
    passThrough(endObject());
    return path;
}

void FlightEffect::Animate()
{
    startTask(releaseOneByOne());
}

Task FlightEffect::releaseOneByOne()
{
    for (int index = 0; index < m_Amount; ++index) {
        // Copies are made over several frames, which spreads the cost of creating them.
        release(makeCoin(index), index);
        co_await Wait::nextFrame();
    }
}

QQuickItem* FlightEffect::makeCopy()
{
    // The start object may belong to a popup that has closed since.
    QQuickItem* parent = !m_PathList.empty() && m_PathList.front() ? m_PathList.front().get() : item();
    QQuickItem* copy = TransformUtils::InstantiateUIElement(m_ObjectTemplate, parent);
    // The copy stays hidden through its delay, until `takeOff` shows it.
    Scene::setActive(copy, false);
    if (m_StartAtStartObject && !m_Path.empty())
        Transform(copy).setPosition(m_Path.front());
    return copy;
}

QQuickItem* FlightEffect::makeCoin(int index)
{
    constexpr int fadingCoins = 5;
    constexpr int shrinkingCoins = 2;
    // Counts down to 1 for the last copy. With 10 copies, index 5 gives 5 and opacity 0.5, while
    // index 9 gives 1, so scale 0.8 and opacity 0.1.
    const int fromEnd = m_Amount - index;

    QQuickItem* coin = makeCopy();
    Transform(coin).setRotation(Random::range(0.0f, m_mostTilt));
    Transform(coin).setScale(fromEnd <= shrinkingCoins ? 0.7f + 0.1f * fromEnd : Random::range(0.8f, 1.2f));
    coin->setOpacity(m_tailFades && fromEnd <= fadingCoins ? 0.1f * fromEnd : Random::range(0.8f, 1.0f));
    return coin;
}

void FlightEffect::release(QQuickItem* coin, int index)
{
    if (index == m_Amount - 1)
        startTask(SomeTask(coin, index));
    else
        fly(coin, index);
}

Task FlightEffect::SomeTask(Ref<QQuickItem> coin, int index)
{
    m_FinalTween = fly(coin, index);
    co_await m_FinalTween.finished();
    destroyObject();
}

Tween FlightEffect::fly(QQuickItem* coin, int index)
{
    // The delay grows with the index: at 0.07 seconds a copy, index 3 waits 0.21 seconds from its
    // own release.
    return flyAfter(m_AnimInsertJumpTime * index, coin, announcesArrival(index));
}

Tween FlightEffect::flyAfter(float delay, QQuickItem* coin, bool announces, Action onTakeOff)
{
    const auto takeOff = [coin, onTakeOff] {
        Scene::setActive(coin, true);
        if (onTakeOff)
            onTakeOff();
    };
    const auto announce = guarded(this, [this] {
        onFirstCoinArrive();
        emit firstCoinArrived();
        OnFirstCoinComplete();
    });
    const auto land = [coin, announces, announce = Action(announce)] {
        Scene::destroy(coin);
        if (announces)
            announce();
    };
    return Tween::path(coin, m_Path, m_AnimTime)
        .ease(Ease::Linear)
        .delay(delay)
        .onStart(coin, takeOff)
        .onComplete(coin, land);
}

#include "moc_FlightEffect.cpp"
