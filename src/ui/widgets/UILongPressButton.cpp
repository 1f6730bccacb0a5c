/*
 * Tells long presses from short ones with a timer that starts on pointer down. If it runs out
 * while the press still stands, holdElapsed reports a long press; otherwise tapped reports a short
 * one. The second class disables a button on click and enables it again after a delay.
 */
#include "ui/widgets/UILongPressButton.h"

#include "ui/widgets/Delays.h"

REGISTER_QML_TYPE(UILongPressButton)
REGISTER_QML_TYPE(DelayUpButton)

UILongPressButton::UILongPressButton()
{
    onPointerDown.add(this, [this](Vec2) { beginPress(); });
    onPointerMove.add(this, [this](Vec2) {
        // A finger that slides off calls the press off, so coming back doesn't resume it.
        if (!isPressed())
            ResetVariables();
    });
    // Stops just the timer: i_IsDown must stay set, because tapped needs it to accept the press.
    onPointerUp.add(this, [this](Vec2) { i_Timer.stop(); });
    connect(this, &QQuickItem::visibleChanged, this, &UILongPressButton::ResetVariables);
    connect(this, &QQuickItem::enabledChanged, this, &UILongPressButton::ResetVariables);
}

void UILongPressButton::ResetVariables()
{
    i_IsDown = false;
    i_Timer.stop();
}

void UILongPressButton::beginPress()
{
    i_Timer.stop();
    i_IsDown = true;
    m_LongPressTriggered = false;
    i_Timer = Tasks::start(this, Delays::Start(durationThreshold, [this] { holdElapsed(); }));
}

void UILongPressButton::holdElapsed()
{
    if (!i_IsDown || !isInteractable())
        return;
    m_LongPressTriggered = true;
    onLongPress();
    emit longPressed();
    // The base version raises the click; the override here would return early, as the press is
    // already marked long.
    Button::tapped();
}

void UILongPressButton::tapped()
{
    // Clearing the flag while reading it lets one press count once, and the tap that ends a long
    // press is dropped.
    if (!std::exchange(i_IsDown, false) || m_LongPressTriggered)
        return;
    onShortPress();
    emit shortPressed();
    Button::tapped();
}

void DelayUpButton::onStart()
{
    m_Btn = find<Button>();
    if (!m_Btn)
        return;
    m_Btn->onClick.add(this, [this] {
        m_Btn->setInteractable(false);
        callLater(m_DelayTime, [this] { RevertBtnState(); });
    });
}

#include "moc_UILongPressButton.cpp"
