#pragma once

#include "engine/Engine.h"

class Animator;
class ChargerItem;
class MultiplayerResponsePowerUp;
class PowerUpData;
class PowerupButton;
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
    void PlayPowerUpGet() { SkillGet(); }
    void PlayPowerUpBegin() { SkillBegin(); }
    void PlayPowerUpIng() { SkillIng(); }
    void PlayPowerUpOver() { SkillOver(); }

    // For a power-up that the bar runs by itself.
    void SetPowerUp(const QString& id);
    /// `time` is in ten-thousandths of a second.
    void StartWaitTime(double time);
    void StartWaitCount(int count);
    void OnUseSkill();

    // The room makes the buttons and the server grants and applies, so these leave the bar as it is.
    void SetPowerUp(const PowerUpData&, const std::function<void(const PowerupButton&)>&, const QString&) {}
    Q_INVOKABLE void OnUISkillApply() {}
    Q_INVOKABLE void GetSkill() {}
    Q_INVOKABLE void TestAdd() {}
    Q_INVOKABLE void TestAll() {}
    Q_INVOKABLE void TestUse() {}

private:
    void onCreate() override;
    void AddPoint(ChargerItem& point);
    void ClearPoint();
    void ClearPointFast();
    void OnServerSkillBegin(const MultiplayerResponsePowerUp& reply);
    void SkillGet();
    void SkillBegin();
    void SkillIng();
    void SkillOver();
    Task WaitTime(double time);

    int m_Value = 0;
    Tween sequence;
    bool m_SkillIsOver = false;
    QString m_PowerUpId;
    Ref<SkillData> m_PowerUpData;
    int m_AllCount = 0;
    int m_UseCount = 0;
};
