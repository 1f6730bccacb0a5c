/*
 * Each call goes through `SpinBall`, which finishes the movement in progress, puts a pooled ball
 * at index 0 and then either rolls the strip back with tweens or places it at once. The list's
 * order decides the rest: the index picks a ball's slot, and index 0 gets the larger scale and the
 * running ring. Balls go back to the pool when they fall off the end or the strip is cleared.
 */
#include "rooms/balls/MultiplayerBallsView.h"

#include "core/events/RoomEvents.h"
#include "core/scene/ObjectPool.h"
#include "rooms/balls/BlackoutBall.h"

REGISTER_QML_TYPE(MultiplayerBallsView)

void MultiplayerBallsView::onCreate()
{
    m_BallPool = require<ObjectPool>();
    m_BallPool->PoolObject(m_BallPool->GetObjectForType(m_BallTemplateName));
}

void MultiplayerBallsView::SpinBall(int number, bool animated)
{
    m_Animation.complete();
    m_isPaused = false;
    // Before the insert index 0 is still the previous ball, after it the new one, so the same
    // lookup stops one ring and starts the other.
    if (BlackoutBall* previous = newestTimedBall())
        previous->StopTimer();

    m_BallsCurrentlyOnScene.insertAt(0, addBall(number));
    if (BlackoutBall* newest = newestTimedBall())
        newest->StartTimer(BallSpeed);

    if (animated)
        rollBack();
    else
        placeAtOnce();
}

void MultiplayerBallsView::ShowLast(const List<int>& balls)
{
    // With 12 balls and 5 to show this runs from 7 to 11, and the last one spun ends up at the
    // head. A shorter list starts from 0.
    for (int i = std::max(0, balls.count() - m_ShowBallsAmount); i < balls.count(); ++i)
        SpinBall(balls[i], false);
}

BingoBall* MultiplayerBallsView::addBall(int number)
{
    const Ref<QQuickItem> object = m_BallPool->GetObjectForType(m_BallTemplateName);
    auto* ball = Scene::require<BingoBall>(&*object);
    Scene::setParent(object, m_BallsPanel);
    Scene::setAsFirstSibling(object);
    // A ball that was pooled as the head may still be enlarged.
    ball->transform().setScale(1);
    ball->setNumber(number, false, false);
    ball->transform().setLocalPosition(slot(0));
    return ball;
}

void MultiplayerBallsView::rollBack()
{
    // With 5 to show, 6 balls stay, and the one at index 6 goes back to the pool.
    while (m_BallsCurrentlyOnScene.count() > m_ShowBallsAmount + 1)
        m_BallPool->PoolObject(m_BallsCurrentlyOnScene.takeAt(m_ShowBallsAmount + 1)->item());

    // The copy keeps the indices below valid, even if a handler of `BallPassed` changes the strip.
    const List<Ref<BingoBall>> balls = m_BallsCurrentlyOnScene;
    m_Animation = Tween::sequence(this);
    m_Animation.append(Tween::scale(balls[0]->item(), m_ScaleRatio, m_AnimationTime).ease(Ease::OutBack));
    for (int i = 1; i < balls.count(); ++i)
        m_Animation.join(Tween::moveLocal(balls[i]->item(), slot(i), m_AnimationTime));

    if (balls.hasIndex(1)) {
        m_Animation.join(Tween::scale(balls[1]->item(), 1, m_AnimationTime));
        Events::instance().Raise(BallPassed{{"number", balls[1]->getNumber()}});
    }
    if (balls.hasIndex(2))
        Events::instance().Raise(BallHandHelp{{"number", balls[2]->getNumber()}});
}

void MultiplayerBallsView::placeAtOnce()
{
    for (int i = 0; i < m_BallsCurrentlyOnScene.count(); ++i) {
        const Transform place = m_BallsCurrentlyOnScene[i]->transform();
        place.setScale(i == 0 ? m_ScaleRatio : 1);
        place.setLocalPosition(slot(i));
    }
}

BlackoutBall* MultiplayerBallsView::newestTimedBall() const
{
    // Null for an empty strip, and for a head of another ball type, which has no ring to run.
    return m_BallsCurrentlyOnScene.empty() ? nullptr : qobject_cast<BlackoutBall*>(m_BallsCurrentlyOnScene[0].get());
}

void MultiplayerBallsView::RemoveAllBalls()
{
    m_Animation.kill();
    for (const Ref<BingoBall>& ball : std::exchange(m_BallsCurrentlyOnScene, {}))
        m_BallPool->PoolObject(ball->item());
}

void MultiplayerBallsView::SetTimerPaused(bool paused)
{
    m_isPaused = paused;
    if (BlackoutBall* newest = newestTimedBall())
        newest->SetTimerPaused(paused);
    paused ? m_Animation.pause() : m_Animation.resume();
}

void MultiplayerBallsView::OverAnimation()
{
    m_MoveCount = 1;
    callLater(1, [this] { OverMove(); });
}

void MultiplayerBallsView::OverMove()
{
    for (int i = 0; i < m_BallsCurrentlyOnScene.count(); ++i) {
        QQuickItem* ball = m_BallsCurrentlyOnScene[i]->item();
        Tween::moveLocal(ball, slot(i), m_AnimationTime);
        if (i == 0 && m_MoveCount == 1)
            Tween::scale(ball, 1, m_AnimationTime);
    }
    // Three balls give three passes: the counter reaches 2, 3 and then 4, which ends it.
    if (m_BallsCurrentlyOnScene.count() >= ++m_MoveCount)
        callLater(1.5 * m_AnimationTime, [this] { OverMove(); });
}

#include "moc_MultiplayerBallsView.cpp"
