#pragma once

#include "engine/widgets/Controls.h"

/// A button that tells a short press from a long one. Either is followed by one click.
class UILongPressButton : public Button {
    Q_OBJECT

public:
    /// Seconds of holding that make a press long.
    WIRED(float, durationThreshold) = 2;

    /// While the finger is still down.
    Callbacks<> onLongPress;
    Callbacks<> onShortPress;

    UILongPressButton();
    /// Calls the press off.
    void ResetVariables();

signals:
    void longPressed();
    void shortPressed();

protected:
    void tapped() override;

private:
    void beginPress();
    void holdElapsed();

    bool i_IsDown = false;
    TaskHandle i_Timer;
    bool m_LongPressTriggered = false;
};

/// Guards the button that it stands on against repeated taps.
class DelayUpButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, m_DelayTime) = 1;

private:
    void onStart() override;
    void RevertBtnState() { m_Btn->setInteractable(true); }

    Ref<Button> m_Btn;
};
