/*
 * Shows charge as a row of points and forwards the stages of a power-up to the box's animator.
 * SetValue compares the wanted count with m_Value and animates the points up or down. The stages
 * arrive through UpdateSkillStatus, the Play methods or a server reply, and end as animator
 * triggers. ReSet returns both the points and the box to rest.
 */
#include "rooms/blackout/PowerupBar.h"

#include "bingo/effects/Skills.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Animator.h"

REGISTER_QML_TYPE(PowerupBar)

using namespace SkillConstant;

void PowerupBar::onCreate()
{
    Events::instance().AddListener(this, &PowerupBar::OnServerSkillBegin);
}

void PowerupBar::OnServerSkillBegin(const MultiplayerResponsePowerUp& reply)
{
    if (reply.param.contains("userID") && reply.param["userID"].text() == Storage::GetInstance().UserID())
        SkillBegin();
}

void PowerupBar::ReSet()
{
    ClearPointFast();
    m_Value = 0;
    m_PowerUpBoxAnimator->setTrigger(m_AnimatorTriggerIdle);
}

void PowerupBar::ClearPointFast()
{
    sequence.kill();
    for (ChargerItem* point : m_PointItems) {
        // A tween still running would scale the point up again after it is set to 0.
        Tween::killAll(point->item());
        point->transform().setScale(0);
    }
}

void PowerupBar::SetValue(double fraction)
{
    // A part of a point is cut off: 0.7 of 4 is 2.8 and shows 2 points.
    SetValue(Math::truncate<int>(m_MaxValue * fraction));
}

void PowerupBar::SetValue(int count)
{
    count = std::clamp(count, 0, std::min(m_MaxValue, m_PointItems.count()));
    if (count == m_Value)
        return;
    // Clearing shrinks the whole row, and the first AddPoint jumps that animation to its end, so
    // the kept points grow again from small. Going from 3 to 1 clears the row and regrows one
    // point; going to 0 lets the shrinking play out.
    if (count < m_Value)
        ClearPoint();
    for (int i = 0; i < count; ++i)
        AddPoint(*m_PointItems[i]);
    m_Value = count;
}

void PowerupBar::AddPoint(ChargerItem& point)
{
    sequence.complete();
    Tween::scale(point.item(), show, showTime);
    point.PlayStar();
}

void PowerupBar::ClearPoint()
{
    sequence.kill();
    sequence = Tween::sequence(this);
    for (ChargerItem* point : m_PointItems) {
        sequence.insert(0, Tween::scale(point->item(), big, bigTime));
        sequence.insert(bigTime, Tween::scale(point->item(), small, smallTime));
    }
}

void PowerupBar::UpdateSkillStatus(ESkillStatus status)
{
    switch (status) {
    case ESkillStatus::Get: return SkillGet();
    case ESkillStatus::WaitUse: return;
    case ESkillStatus::Begin: return SkillBegin();
    case ESkillStatus::Ing: return SkillIng();
    case ESkillStatus::Over: return SkillOver();
    }
}

void PowerupBar::SkillGet()
{
    m_PowerUpBoxAnimator->setTrigger(m_AnimatorTriggerGet);
}

void PowerupBar::SkillBegin()
{
    QA::Log("#Skill# SkillBegin");
    m_PowerUpBoxAnimator->setTrigger(m_AnimatorTriggerBegin);
    SkillIng();
}

void PowerupBar::SkillIng()
{
    m_PowerUpBoxAnimator->setTrigger(m_AnimatorTriggerIng);
}

void PowerupBar::SkillOver()
{
    m_SkillIsOver = true;
    m_PowerUpBoxAnimator->setTrigger(m_AnimatorTriggerOver);
}

void PowerupBar::SetPowerUp(const QString& id)
{
    m_PowerUpId = id;
    m_PowerUpData = m_SkillConf ? m_SkillConf->GetSkillDataForID(id) : nullptr;
    SkillGet();
}

void PowerupBar::StartWaitTime(double time)
{
    startTask(WaitTime(time));
}

Task PowerupBar::WaitTime(double time)
{
    // A time of 50000 gives a wait of 5 seconds.
    co_await Wait::seconds(time * 0.0001);
    // SkillOver may have run during the wait; its trigger is then not set a second time.
    if (!m_SkillIsOver)
        UpdateSkillStatus(ESkillStatus::Over);
}

void PowerupBar::StartWaitCount(int count)
{
    m_AllCount = count;
    m_UseCount = 0;
}

void PowerupBar::OnUseSkill()
{
    m_Value = 0;
    ClearPoint();
}

#include "moc_PowerupBar.cpp"
