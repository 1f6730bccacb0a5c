/*
 * Runs a one-way form. onStart shows the input side and subscribes to the event bus, CallSend
 * hands the two fields to the backend, and the answer comes back as an OnSendSuggestion event that
 * swaps the input for the success or the failure view. The listener added in onStart is removed in
 * onDestroy.
 */
#include "account/suggestion/PopupSuggestion.h"

#include "backend/SocialImpl.h"
#include "core/events/AccountEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"

namespace Suggestion {

REGISTER_QML_TYPE(PopupSuggestion)

void PopupSuggestion::onStart()
{
    m_PopupCloseBtn->onClick.add(this, &PopupSuggestion::ClosePopup);
    m_CloseBtn->onClick.add(this, &PopupSuggestion::ClosePopup);
    m_SendBtn->onClick.add(this, &PopupSuggestion::CallSend);
    Scene::setActive(m_InputView, true);
    Scene::setActive(m_SendBtn, true);
    Scene::setActive(m_SuccessView, false);
    Scene::setActive(m_FailView, false);
    Scene::setActive(m_CloseBtn, false);
    Events::instance().AddListener(this, &PopupSuggestion::OnCallSendRes);
}

void PopupSuggestion::onDestroy()
{
    Events::instance().RemoveListener(this, &PopupSuggestion::OnCallSendRes);
}

void PopupSuggestion::CallSend()
{
    const QString message = m_MsgInputField->text();
    if (message.isEmpty()) {
        // A shake still running is finished first, so quick taps on Send do not run two shakes on
        // one item.
        m_shake.complete();
        m_shake = Tween::shakeRotation(m_MsgInputFieldObj, k_ShakeSeconds, k_ShakeDegrees, k_ShakeVibrato,
                                       k_ShakeRandomness, true);
        return;
    }
    // Blocks a second tap while the first message is on its way; OnCallSendRes then hides the
    // button.
    m_SendBtn->setInteractable(false);
    SocialEngine::backend().CallSendSuggestion(m_EmailInputField->text(), message);
}

void PopupSuggestion::OnCallSendRes(const OnSendSuggestion& result)
{
    Scene::setActive(m_InputView, false);
    Scene::setActive(result.m_IsSuccess ? m_SuccessView : m_FailView, true);
    Scene::setActive(m_SendBtn, false);
    Scene::setActive(m_CloseBtn, true);
}

} // namespace Suggestion

#include "moc_PopupSuggestion.cpp"
