/*
 * Drives the power-up animations by setting triggers and flags on each effect's Animator, using
 * the names in SkillConstant. Some steps are called back from the animations themselves, such as
 * OnApplied() and OnMovedComplete(). Since the effects are used again, each begin or clear has to
 * undo what the last use left behind: running tweens, pooled hints or the over flag.
 */
#include "bingo/effects/PowerupEffects.h"

#include "bingo/effects/Skills.h"
#include "core/audio/VOSource.h"
#include "core/scene/ObjectPool.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(PowerupAddTime)
REGISTER_QML_TYPE(PowerupAppointNumber)
REGISTER_QML_TYPE(PowerupHitDouble)
REGISTER_QML_TYPE(PowerupRandomNumber)
REGISTER_QML_TYPE(PowerupCommonTips)
REGISTER_QML_TYPE(PowerupFastTips)

using namespace SkillConstant;

void PowerupEffectBase::PlayBegin()
{
    m_Animator->setTrigger(m_AnimatorTriggerBegin);
}

void PowerupEffectBase::PlayApply()
{
    m_Animator->setTrigger(m_AnimatorTriggerApply);
}

void PowerupAddTime::PlayBegin()
{
    // The text's parent is put at the end point in advance, so the seconds appear where the flight
    // lands.
    const Vec2 end = Transform(m_EndPot).position();
    Transform(m_AddTimeText->parentItem()).setPosition(end);

    // Ends a flight left from an earlier begin, so that two tweens do not move the same item.
    Tween::killAll(m_EffectObj);
    Scene::setActive(m_EffectObj, true);
    Transform(m_EffectObj).setPosition(Transform(m_StartPot).position());
    // The begin animation waits for the landing, one second later. The text is also made then, so
    // it shows the value that m_AddTime has at that moment.
    Tween::move(m_EffectObj, end, 1).onComplete(this, [this] {
        Scene::setActive(m_EffectObj, false);
        m_AddTimeText->setText("+" + QString::number(m_AddTime));
        PowerupEffectBase::PlayBegin();
    });
}

// Both lists run in parallel: the hint at positions[n] belongs to cells[n], and RemoveIngEffect()
// relies on that. Hints from an earlier call go back to the pool first.
void PowerupAppointNumber::SetIngEffectPos(const List<Vec2>& positions, const List<int>& cells)
{
    ClearIngEffect();
    tileIndex = cells;
    for (const Vec2 position : positions) {
        const Ref<QQuickItem> hint = m_Pool->GetObjectForType("TipsClick");
        Scene::setParent(&*hint, m_IngEffectParent);
        Transform(hint).setScale(1);
        Transform(hint).setPosition(position);
        tipsObjGroup.emplace_back(Scene::require<Animator>(hint));
    }
    Scene::setActive(m_IngEffectParent, true);
    // Started last, because the task walks the hints collected above.
    ingEffectTask = startTask(PlayIngEffect());
}

Task PowerupAppointNumber::PlayIngEffect()
{
    // Lights the hints one after another, 0.1 seconds apart. A hint removed meanwhile is null and
    // skipped, but its pause remains, so the others keep their rhythm.
    for (int i = 0; i < tipsObjGroup.count(); ++i) {
        if (tipsObjGroup[i])
            tipsObjGroup[i]->setTrigger(m_AnimatorTriggerIng);
        co_await Wait::seconds(0.1);
    }
}

void PowerupAppointNumber::SetApplyEffectPos(Vec2 position)
{
    Transform(m_BeaginEffect).setPosition(position);
}

void PowerupAppointNumber::RemoveIngEffect(int cell)
{
    // With cells 4, 9 and 17, cell 9 gives place 1. An unknown cell gives -1, which hasIndex()
    // rejects.
    if (const int place = tileIndex.indexOf(cell); tipsObjGroup.hasIndex(place))
        RemoveIngEffect(tipsObjGroup[place]);
}

void PowerupAppointNumber::RemoveIngEffect(Ref<Animator>& hint)
{
    // The entry is nulled but kept, so later places still match tileIndex. A second removal finds
    // null and does not pool the hint twice.
    if (Animator* animator = std::exchange(hint, nullptr)) {
        animator->play(m_AnimatorNameIdle);
        m_Pool->PoolObject(animator->item());
    }
}

void PowerupAppointNumber::ClearIngEffect()
{
    // The task must stop before the list is emptied, since it goes on reading it after each pause.
    ingEffectTask.stop();
    for (Ref<Animator>& hint : tipsObjGroup)
        RemoveIngEffect(hint);
    tipsObjGroup.clear();
    Scene::setActive(m_IngEffectParent, false);
}

void PowerupHitDouble::PlayBegin()
{
    PowerupEffectBase::PlayBegin();
    m_IsOver = false;
}

void PowerupHitDouble::SetApplePos(Vec2 position)
{
    Transform(m_PointEffect).setPosition(position);
}

void PowerupHitDouble::SetApplePoint(int points)
{
    // 20 is shown as "+20", 0 as "0" and -5 as "-5", where the number brings its own sign.
    m_PointText->setText((points > 0 ? "+" : "") + QString::number(points));
}

// Ends the running state at once, without the closing animation that PlayOver() triggers.
void PowerupHitDouble::ReSet()
{
    m_IsOver = true;
    OnOver();
}

void PowerupHitDouble::PlayIng()
{
    m_IsOver = false;
    m_Animator->setFlag(m_AnimatorNameIng, true);
}

void PowerupHitDouble::OnApplied()
{
    // Until SetOver() is called, an apply leaves the effect running for the next one.
    if (m_IsOver)
        PlayOver();
}

void PowerupHitDouble::PlayOver()
{
    OnOver();
    m_Animator->setTrigger(m_AnimatorTriggerOver);
}

void PowerupHitDouble::OnOver()
{
    m_Animator->setFlag(m_AnimatorNameIng, false);
}

// Call this before PlayBegin(), which plays the first clip; the second waits for
// OnMovedComplete().
void PowerupRandomNumber::SetAudio(const AudioClip& active, const AudioClip& trigger)
{
    m_ActiveAudio = active;
    m_triggerSound = trigger;
}

void PowerupRandomNumber::PlayBegin()
{
    PowerupEffectBase::PlayBegin();
    m_Vo->PlayVO(m_ActiveAudio, false);
}

void PowerupRandomNumber::OnMovedComplete()
{
    m_Vo->PlayVO(m_triggerSound, false);
}

#include "moc_PowerupEffects.cpp"
