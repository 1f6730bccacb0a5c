// The turning disc of the prize wheels.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Group;
class PaidWedgeWheelInner;
class ProductVO;

namespace HourlyBonus {

/// Lays the wheel's values out as labels round the disc, and turns the disc in one eased spin onto the label of the
/// value that the server awarded, knocking the stopper at every peg. It never chooses a prize.
class HourlyWheelScript : public Behaviour {
    Q_OBJECT

public:
    static constexpr int k_Slots = 16;
    /// The pegs stand this far apart, whatever the number of labels.
    static constexpr float k_PegAngle = 22;

    Callbacks<> FinishedSpinning;
    Callbacks<> StartSpinning;

    /// A `QEasingCurve::Type`.
    WIRED(int, m_StoppedOnTheLabelCurve) = QEasingCurve::OutQuart;
    WIRED(int, m_NumberOfFinishingSpins) = 4;
    WIRED(float, m_FirstSliceAngleStart) = 11.25f;
    WIRED(float, m_LabelDistanceFromCenter) = 380;
    WIRED(int, m_ResizeTextMinSize) = 30;
    WIRED(int, m_ResizeTextMaxSize) = 60;
    WIRED(Vec2, m_LableSize) = Vec2(260, 80);
    /// A `Label` template, which gives the labels their font and colours.
    WIRED(Template, m_Font);
    WIRED(float, m_AngleSpace) = 0.5f;
    WIRED(QQuickItem*, m_Stopper);

    /// The product's wheel coins.
    void SetSpinValues(const std::shared_ptr<ProductVO>& product);
    /// The values to lay out: those set, or else the hourly wheel's as the server last gave them.
    virtual List<qint64> SpinValues() const;
    virtual void setSpinValues(List<qint64> values) { m_SpinValues = std::move(values); }

    Q_INVOKABLE void InitUI();
    /// Turns the disc at once onto the value's label.
    void SetStartOnLabel(qint64 value);
    virtual void StartSpin(qint64 value);
    virtual void ShowBlackInner(const List<int>& sliceIndexes) { Q_UNUSED(sliceIndexes); }
    Q_INVOKABLE bool IsStoped() const { return finishedSpinning; }

    /// Hurries the spin.
    Q_INVOKABLE void CompleteSpinAni();
    /// Closes the popup, once the spin is over.
    Q_INVOKABLE void OnClose();

    /// Spins onto 433,432, for trying a wheel that carries that value.
    void onTrySpin() { StartSpin(433432); }
    /// Spins onto the current target, whatever the method.
    void spinWithGivenMethod(int method)
    {
        Q_UNUSED(method);
        spinTo(m_AngleOfLabelToStopAt);
    }
    float returnPinLocation(float angle) const { return angle - static_cast<float>(m_AnglePerSlice / 2); }
    float AngularVelocity() const { return magnitude; }
    /// The disc's angle, counter-clockwise.
    float DiscAngle() const;

    const QHash<qint64, float>& Labels() const { return LabelDic; }
    const QMap<float, Ref<QQuickItem>>& LabelObjects() const { return m_AngleLabelPair; }
    float TargetAngle() const { return m_AngleOfLabelToStopAt; }
    int AnglePerSlice() const { return m_AnglePerSlice; }
    bool IsSpinning() const { return m_RotationTween.isActive(); }

protected:
    void onStart() override;
    virtual void OnSpinningComplete();
    void spinTo(float target);
    /// Knocks the stopper when a peg has passed since the last update of the spin.
    void stopperStep();

    QHash<qint64, float> LabelDic;
    QMap<float, Ref<QQuickItem>> m_AngleLabelPair;
    int m_SliceAmount = 0;
    bool finishedSpinning = false;
    float m_LastRotation = 0;
    Tween m_RotationTween;
    int m_AnglePerSlice = 0;
    float m_AngleOfLabelToStopAt = 99;
    std::optional<List<qint64>> m_SpinValues;
    float m_LastPinDelta = 0;
    float m_AngleCounter = 0;
    Tween mySequence;
    float magnitude = 0;
};

/// The paid wheel's disc: at the end it darkens the other labels and outlines the winner, and it lights the black
/// wedges' inner ring.
class HourlyPaidWheelScript : public HourlyWheelScript {
    Q_OBJECT

public:
    WIRED(Group*, m_Mask);
    WIRED(QQuickItem*, m_WinOutline);
    WIRED_OPTIONAL(PaidWedgeWheelInner*, m_PaidWedgeWheelInner);

    void StartSpin(qint64 value) override;
    void ShowBlackInner(const List<int>& sliceIndexes) override;
    QQuickItem* WinLabel() const { return m_WinLabel.get(); }

protected:
    void onStart() override;
    void OnSpinningComplete() override;

private:
    void ResetWheel();

    Ref<QQuickItem> m_WinLabel;
};

} // namespace HourlyBonus
