// The parts of the power-up bar, and the animation names that it shares with the power-ups' effects.
#pragma once

#include "engine/Engine.h"

class Animator;

namespace SkillConstant {
constexpr auto m_ChargerItemStar = "ShowStar";
constexpr auto m_AnimatorNameBegin = "Begin";
constexpr auto m_AnimatorNameIng = "Ing";
constexpr auto m_AnimatorNameOver = "Over";
constexpr auto m_AnimatorNameIdle = "Idle";
constexpr auto m_AnimatorTriggerIdle = "Idle";
constexpr auto m_AnimatorTriggerGet = "Get";
constexpr auto m_AnimatorTriggerBegin = "Begin";
constexpr auto m_AnimatorTriggerIng = "Ing";
constexpr auto m_AnimatorTriggerApply = "Apply";
constexpr auto m_AnimatorTriggerOver = "Over";
} // namespace SkillConstant

enum class ESkillType { Default, WaitTime, WaitTimes, WaitTimeTimes };

/// One charge point of the bar.
class ChargerItem : public Behaviour {
    Q_OBJECT
public:
    WIRED(Animator*, m_Animator);

    void PlayStar();
};

class SkillData : public QObject {
    Q_OBJECT
public:
    WIRED(QString, m_SkillID);
    WIRED(QString, m_SkillName);
    WIRED(Sprite, m_SkillIcon);
    WIRED(ESkillType, m_SkillType) = ESkillType::Default;
    WIRED(double, m_Time) = 0;
    WIRED(int, m_Count) = 0;
};

class SkillConf : public Behaviour {
    Q_OBJECT
public:
    WIRED(List<SkillData*>, m_SkillConf);

    /// Null for an unknown id.
    SkillData* GetSkillDataForID(const QString& id) const;
};

class SkillInfo : public Behaviour {
    Q_OBJECT
public:
    WIRED(QString, m_SkillID);
    WIRED(Sprite, m_SkillIcon);
};

class SkillBox : public Behaviour {
    Q_OBJECT
public:
    WIRED(Animator*, m_Animator);
};
