/*
 * Takes the player back to the lobby, at once or after a question, and raises the event that asks
 * for the room's rules. A click and the back key both end in the virtual OnHomeClick(), so a
 * subclass changes both by overriding it.
 */
#include "bingo/loading/RoomButtons.h"

#include "core/events/CoreEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/root/SocialEngine.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/BasicPopup.h"

REGISTER_QML_TYPE(HomeButton)
REGISTER_QML_TYPE(MultiplayerHomeButton)
REGISTER_QML_TYPE(InfoButton)

void HomeButton::onCreate()
{
    Events::instance().AddListener<UIClickBackButtonEvent>(this, [this](const UIClickBackButtonEvent& event) {
        // The listener stays registered while the button is hidden, so the check keeps a hidden
        // button from answering the back key.
        if (isActive() && event.Action == UIClickBackButtonEvent::BackAction::BackToLobby)
            OnHomeClick();
    });
}

void HomeButton::OnHomeClick()
{
    loadLobby();
    if (BasicPopup* popup = findInParents<BasicPopup>())
        popup->ClosePopup();
}

void HomeButton::loadLobby()
{
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
}

void HomeButton::askBeforeLeaving(bool forceDisplay, bool isRoundRunning)
{
    // The empty action on "cancel" means that declining changes nothing.
    ComPopupUtils::AddTextDialoguePopup("warning", isRoundRunning ? "back_to_lobby_warning" : "back_to_lobby_question",
                                        "OK", &HomeButton::loadLobby, "cancel", FrameworkAction(), true, forceDisplay);
}

void MultiplayerHomeButton::OnHomeClick()
{
    const Ref<EffectManager> effects = EffectManager::getInstance();
    // Without an effect manager the wait cannot be detected, and the player is asked as usual.
    if (effects && effects->IsEffectActive(EffectNameConstants::m_EffectWait))
        return loadLobby();
    askBeforeLeaving(false, m_RoundRunning);
}

void InfoButton::ShowInfoPopup()
{
    Events::instance().Raise(UIInfoButtonClickedEvent());
}

#include "moc_RoomButtons.cpp"
