/*
 * Decides once, at start, whether the button is shown, and hides it later when a suggestion gets
 * through. The result reaches it over the event bus, so it needs no link to the popup it opens.
 */
#include "account/suggestion/SuggestionButton.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "ui/popups/PopupManager.h"

namespace Suggestion {

REGISTER_QML_TYPE(SuggestionButton)

void SuggestionButton::onStart()
{
    SocialUserVO* user = SocialEngine::backend().GetUserVO();
    // With nobody signed in the button hides too; the null test must stay first, as the other two
    // read the user.
    if (!user || !user->UserSuggestionFlag() || user->GetUserSuggestionIsCD())
        Scene::setActive(item(), false);
    else
        m_Button->onClick.add(this, &SuggestionButton::OpenSuggestionPopup);
    Events::instance().AddListener(this, &SuggestionButton::OnCallSendRes);
}

void SuggestionButton::onDestroy()
{
    Events::instance().RemoveListener(this, &SuggestionButton::OnCallSendRes);
}

void SuggestionButton::OpenSuggestionPopup()
{
    PopupManager::GetInstance()->AddPopup("popup_suggestion", true, {}, false);
}

void SuggestionButton::OnCallSendRes(const OnSendSuggestion& result)
{
    // After a failed send the button stays, so the player can open a new form.
    if (result.m_IsSuccess)
        Scene::setActive(item(), false);
}

} // namespace Suggestion

#include "moc_SuggestionButton.cpp"
