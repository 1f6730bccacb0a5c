#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class InputField;
class OnSendSuggestion;

namespace Suggestion {

/// The feedback form, "popup_suggestion": a message and an optional address for the backend. It goes from the
/// fields to sending to a result, and does not go back.
class PopupSuggestion : public BasicPopup {
    Q_OBJECT

public:
    static constexpr float k_ShakeSeconds = 1;
    static constexpr float k_ShakeDegrees = 6;
    static constexpr int k_ShakeVibrato = 90;
    static constexpr float k_ShakeRandomness = 20;

    WIRED(Button*, m_PopupCloseBtn);
    WIRED(QQuickItem*, m_InputView);
    WIRED(InputField*, m_EmailInputField);
    WIRED(QQuickItem*, m_MsgInputFieldObj);
    WIRED(InputField*, m_MsgInputField);
    WIRED(QQuickItem*, m_SuccessView);
    WIRED(QQuickItem*, m_FailView);
    WIRED(Button*, m_SendBtn);
    WIRED(Button*, m_CloseBtn);

    Q_INVOKABLE void CallSend();
    void OnCallSendRes(const OnSendSuggestion& result);

private:
    void onStart() override;
    void onDestroy() override;

    Tween m_shake;
};

} // namespace Suggestion
