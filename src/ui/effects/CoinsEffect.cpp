/*
 * Finds the balance that coins fly to, and gives the simple burst its own ends and timing. Init
 * must come before the flight starts, since collectPath reads the points it stores.
 */
#include "ui/effects/CoinsEffect.h"

#include "core/events/LobbyEvents.h"

REGISTER_QML_TYPE(CoinsEffect)
REGISTER_QML_TYPE(WelcomeCoinEffect)
REGISTER_QML_TYPE(SimpleCoinsEffect)

QQuickItem* CoinsEffect::endObject() const
{
    return m_FindCoinLabel ? Scene::findByTag(k_CoinBalanceTag) : nullptr;
}

void WelcomeCoinEffect::OnFirstCoinComplete()
{
    Events::instance().Raise(CoinsOnPopupCloseAnimationStarted());
}

void SimpleCoinsEffect::Init(Vec2 startPos, Vec2 endPos, float animationTime)
{
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_AnimTime = animationTime;
    // Ten coins in one second leave 0.1 seconds apart. The amount must be set, and not zero,
    // before this.
    m_AnimInsertJumpTime = animationTime / static_cast<float>(m_Amount);
}

List<Vec2> SimpleCoinsEffect::collectPath() const
{
    List<Vec2> path = CoinsEffect::collectPath();
    path.insertAt(0, m_StartPos);
    path.push_back(m_EndPos);
    return path;
}

void SimpleCoinsEffect::Animate()
{
    for (int index = 0; index < m_Amount; ++index)
        release(makeCoin(index), index);
}

#include "moc_CoinsEffect.cpp"
