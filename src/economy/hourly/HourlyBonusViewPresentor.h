// The faces of the hourly widget: the countdown with its day indicators, the collect button and the spin button.
#pragma once

#include "engine/scene/Behaviour.h"

class Animator;
class Image;
class Label;

namespace HourlyBonus {

enum class eHourlyButtonState { Default = 0, Spin = 1, Collect = 2, Timer = 3 };
enum class eIndicatorType { Off = 0, Ready = 1, On = 2 };

/// One collect of the cycle: shows its child named "Off", "Ready" or "On".
class HourlyDayIndicatorViewPresenter : public Behaviour {
    Q_OBJECT

public:
    /// The collect that it stands for, from 1.
    WIRED(int, m_DayNumber) = 1;

    virtual void SetState(eIndicatorType state);

protected:
    void show(eIndicatorType state);

private:
    /// Made after the widget when its row is first shown, it takes the state the widget's view holds.
    void onCreate() override;
};

/// An indicator drawn as an arrow, which has no lit state of its own: a collect made shows as ready.
class HourlyDayArrowIndicatorViewPresenter : public HourlyDayIndicatorViewPresenter {
    Q_OBJECT

public:
    void SetState(eIndicatorType state) override;
};

/// One face of the widget.
class WheelButton : public Behaviour {
    Q_OBJECT

public:
    /// 0 hides it.
    virtual void SetState(int state);
};

class WheelSpinViewPresentor : public WheelButton {
    Q_OBJECT
};

class WheelCollectViewPresentor : public WheelButton {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Animator*, m_Animator);
    WIRED_OPTIONAL(Image*, m_ButtonImageToDarken);

    void Animate(bool animate);
    Image* ButtonImage() const { return m_ButtonImageToDarken.get(); }
};

/// The countdown to the next collect, written about once a second.
class WheelTimerViewPresentor : public WheelButton {
    Q_OBJECT

public:
    WIRED(Label*, timer);

    /// Shows or hides the label's parent.
    void SetState(int state) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDestroy() override;
    void refresh();

    float m_Interval = 0;
};

class HourlyBonusViewPresentor : public Behaviour {
    Q_OBJECT

public:
    WIRED(WheelCollectViewPresentor*, m_CollectButton);
    WIRED(WheelTimerViewPresentor*, m_TimerButton);
    WIRED(WheelSpinViewPresentor*, m_SpinButton);
    WIRED(QQuickItem*, m_DayIndicatorParent);
    /// Turns for ever.
    WIRED(QQuickItem*, m_Wheel);
    /// The spin button's wheel, which turns for ever too; that button may be made later, and turns its own.
    WIRED_OPTIONAL(QQuickItem*, m_WheelSpin);
    /// The paid wheel's way in, shown while there is a paid wheel to offer.
    WIRED_OPTIONAL(QQuickItem*, m_PaidWheelButton);

    void ButtonState(eHourlyButtonState state);
    /// Only when the state changes.
    void SetState(eHourlyButtonState state);
    void SetDayIndicatorsReady(int dayNumber);
    void SetDayIndicatorsCollected(int dayNumber);
    void SetPaidWheelOffered(bool offered);

    eHourlyButtonState CurrentButtonState() const { return m_CurrentButtonState; }
    /// An indicator made while the widget lives, shown at the day the widget shows.
    void addDayIndicator(HourlyDayIndicatorViewPresenter* indicator);
    Q_INVOKABLE static void turnForEver(QQuickItem* icon);

private:
    void onCreate() override;
    void showDay(HourlyDayIndicatorViewPresenter* indicator) const;

    /// The indicators made so far; the row is made when it is first shown.
    List<Ref<HourlyDayIndicatorViewPresenter>> m_DayIndicators;
    /// The day the indicators show, and whether its collect is ready rather than made; none before the first.
    std::optional<std::pair<int, bool>> m_Day;
    eHourlyButtonState m_CurrentButtonState = eHourlyButtonState::Default;
};

} // namespace HourlyBonus
