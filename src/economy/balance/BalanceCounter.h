#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Label;
class VOSource;

/// A number that counts its way to a new amount, to a looping sound.
class BalanceCounter : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_NumberText);
    /// Without one it counts in silence.
    WIRED_OPTIONAL(VOSource*, m_MusicSource);
    WIRED(AudioClip, m_BalanceSound);

    /// The number shown, which lags behind the balance until a count ends.
    double CurrentAmount() const { return m_CurrentAmount; }
    /// Ends a running count, and shows the amount at once.
    void SetBalanceLabel(double amount);
    /// Counts from the number that the label shows, whoever wrote it.
    void AnimateBalanceLabel(double target, float time);
    void UpdateTxt();

signals:
    void countStarted();

protected:
    enum class Sound { UnlessFromZero, Always };

    void show(double amount);
    /// A counter only sets off upwards, but one that is on its way turns to any new target.
    bool mustCountTo(double target) const { return m_CurrentAmount < target || m_LabelTween.isActive(); }
    void countTo(double target, float time, Sound sound = Sound::UnlessFromZero);

private:
    void stopSound();

    double m_CurrentAmount = 0;
    Tween m_LabelTween;
};

/// A coin label that is told what to show, and listens to nothing.
class CoinBalanceLabelViewPresenter : public BalanceCounter {
    Q_OBJECT

private:
    void onCreate() override;
};
