#pragma once

#include "engine/Engine.h"

class Animator;
class ChargerItem;
class SkillConf;
class SkillData;

enum class ESkillStatus { Get, WaitUse, Begin, Ing, Over };

/// The player's energy as a row of charge points, and the box that plays the stages of a power-up.
class PowerupBar : public Behaviour {
    Q_OBJECT

public:
    /// Takes the triggers "Idle", "Get", "Begin", "Ing" and "Over".
    WIRED(Animator*, m_PowerUpBoxAnimator);
    WIRED(List<ChargerItem*>, m_PointItems);
    WIRED(int, m_MaxValue) = 4;
    /// A point is cleared by growing to `big` and shrinking to `small`, and shown by growing to `show`.
    WIRED(float, big) = 1.1f;
    WIRED(float, bigTime) = 0.1f;
    WIRED(float, small) = 0;
    WIRED(float, smallTime) = 0.3f;
    WIRED(float, show) = 1;
    WIRED(float, showTime) = 0.2f;
    WIRED_OPTIONAL(SkillConf*, m_SkillConf);

    void ReSet();
    /// Shows the whole points in that fraction of a full bar.
    void SetValue(double fraction);
    void SetValue(int count);
    void SetMax() { SetValue(m_MaxValue); }
    int value() const { return m_Value; }

    void UpdateSkillStatus(ESkillStatus status);
    void PlayPowerUpGet() { UpdateSkillStatus(ESkillStatus::Get); }
    void PlayPowerUpBegin() { UpdateSkillStatus(ESkillStatus::Begin); }
    void PlayPowerUpIng() { UpdateSkillStatus(ESkillStatus::Ing); }
    void PlayPowerUpOver() { UpdateSkillStatus(ESkillStatus::Over); }

    // For a power-up that the bar runs by itself.
    void SetPowerUp(const QString& id);
    /// `time` is in ten-thousandths of a second.
    void StartWaitTime(double time);
    void StartWaitCount(int count);
    void OnUseSkill();

private:
    void onCreate() override;
    void AddPoint(ChargerItem& point);
    void ClearPoint();
    Task WaitTime(double time);

    int m_Value = 0;
    Tween sequence;
    bool m_SkillIsOver = false;
    QString m_PowerUpId;
    Ref<SkillData> m_PowerUpData;
    int m_AllCount = 0;
    int m_UseCount = 0;
};
