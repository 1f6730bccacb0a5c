/*
 * Flies a single copy, waits for its tween and 0.1 seconds more, and then destroys the effect's
 * own object.
 */
#include "ui/effects/DoubleXpEffect.h"

REGISTER_QML_TYPE(DoubleXpEffect)

QQuickItem* DoubleXpEffect::endObject() const
{
    return m_FindDoubleXpStar ? Scene::findByName(k_DoubleXpStarName) : nullptr;
}

void DoubleXpEffect::Animate()
{
    startTask(flyStar());
}

Task DoubleXpEffect::flyStar()
{
    m_FinalTween = flyAfter(0, makeCopy(), true);
    co_await m_FinalTween.finished();
    co_await Wait::seconds(0.1);
    Destroy();
}

#include "moc_DoubleXpEffect.cpp"
