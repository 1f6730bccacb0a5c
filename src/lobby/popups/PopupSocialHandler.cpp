#include "lobby/popups/PopupSocialHandler.h"

#include "account/support/SupportMail.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "platform/UrlOpener.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/dialogs/TextPopup.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(PopupSocialHandler)

namespace {

const QString k_Loader = "effect_loader";
/// How long a logout may take before the player is offered to stay signed in.
constexpr double k_StayOffered = 1.5;

QString supportAddress()
{
    try {
        return SettingsVO().SupportURL();
    } catch (const Error&) {
        // A refusal brings no settings.
        return SupportMail::defaultAddress();
    }
}

} // namespace

void PopupSocialHandler::onCreate()
{
    listenForArrivals();
    listenForOffers();
    listenForNews();
    listenForTrouble();
}

void PopupSocialHandler::listenForTrouble()
{
    Events& events = Events::instance();
    events.AddListener<ServerDelayEvent>(this, &PopupSocialHandler::showLoader);
    events.AddListener<SocialDelayEvent>(this, &PopupSocialHandler::showLoader);
    events.AddListener<ServerConnectionRetryEvent>(this, &PopupSocialHandler::showLoader);
    events.AddListener<SocialResponseEvent>(this, &PopupSocialHandler::onSocialResponseEvent);
    events.AddListener<ServerResponseEvent>(this, &PopupSocialHandler::clearLoader);
    events.AddListener<ServerConnectionResumeEvent>(this, &PopupSocialHandler::clearLoader);
    events.AddListener(this, &PopupSocialHandler::onServerConnectionLostEvent);
    events.AddListener<ServerStartLogoutEvent>(this, &PopupSocialHandler::OnLogoutShow);
    events.AddListener<ServerLogoutFailEvent>(this, &PopupSocialHandler::onLogoutFail);
    events.AddListener<SocialUserBlockedEvent>(this, &PopupSocialHandler::OnUserBlocked);
    // The player is forgotten once the deletion is answered, whether or not the settings are still open.
    events.AddListener<OnServerDeleteUser>(this, [](const OnServerDeleteUser& event) {
        if (event.m_DeleteUserStatus)
            SceneUtils::LoadScene(0);
    });
}

void PopupSocialHandler::showLoader()
{
    clearLoader();
    EffectManager::getInstance()->Add(k_Loader, eEffectLayer::PopupEffect);
}

void PopupSocialHandler::onSocialResponseEvent()
{
    EffectManager::getInstance()->removeByName(k_Loader);
}

void PopupSocialHandler::clearLoader()
{
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
    EffectManager::getInstance()->removeByName(k_Loader);
}

void PopupSocialHandler::onServerConnectionLostEvent(const ServerConnectionLostEvent& event)
{
    PopupManager::GetInstance()->CloseAll();
    clearLoader();
    const auto reconnect = [isGamePlay = event.param["is_game_play"].toBool()] {
        if (isGamePlay)
            SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
        else
            SceneUtils::LoadScene(0);
    };
    // The session is gone: its button is the only way on, so the back key leaves it up.
    if (BasicPopup* dialog = ComPopupUtils::AddTextDialoguePopup("connection_error_title", "connection_error",
                                                                 "connection_error_button", reconnect, false, false))
        dialog->m_CanCloseByBackButton = false;
}

void PopupSocialHandler::OnLogoutShow()
{
    PopupManager::GetInstance()->CloseAll();
    showLogoutNotice();
}

void PopupSocialHandler::showLogoutNotice()
{
    // The lobby behind it asks the backend for what it shows, and the session is ending: nothing goes through to it.
    // An unanswered logout is posted again and again for minutes, so the player may choose to stay signed in. The
    // backend may have ended the session by then, unheard, so the phone signs in again with what it kept, as at a
    // start, and no screen is left on a session that the backend no longer knows.
    const auto stay = guarded(this, [this] {
        m_LogoutNotice = nullptr;
        SocialEngine::backend().CancelLogout();
        SceneUtils::LoadScene(0);
    });
    TextDialoguePopup* notice =
        ComPopupUtils::AddTextDialoguePopup("logout_body", "logout_title", "logout_stay", stay, false, true);
    m_LogoutNotice = notice;
    if (!notice)
        return;
    // Only its button ends it before the backend does: neither the back key nor a tap beside it.
    notice->m_CanCloseByBackButton = false;
    // The way to stay comes once the logout is slow to answer. Offered at once, it would stand where the button that
    // confirmed the logout was, under a finger that taps twice.
    // Its place is kept meanwhile, so that the notice does not change its size.
    Button* stayButton = notice->m_YesBtn.get();
    stayButton->setInteractable(false);
    stayButton->setOpacity(0);
    notice->callLater(k_StayOffered, [stayButton = Ref<Button>(stayButton)] {
        if (!stayButton)
            return;
        stayButton->setOpacity(1);
        stayButton->setInteractable(true);
    });
    // Another feature that closes every popup while the logout is out closes this one too: the player is put back in
    // front of it, since the logout is still on its way and ends only by the backend or by that button.
    notice->OnClose(guarded(this, [this, closed = Ref<BasicPopup>(notice)] {
        if (m_LogoutNotice == closed && SocialEngine::hasBackend() && SocialEngine::backend().IsLoggingOut())
            showLogoutNotice();
    }));
}

void PopupSocialHandler::onLogoutFail()
{
    if (m_LogoutNotice)
        m_LogoutNotice->ClosePopup();
    m_LogoutNotice = nullptr;
    ComPopupUtils::AddTextDialoguePopup("logout_failed_title", "logout_failed_text", "OK", true, true);
}

void PopupSocialHandler::OnUserBlocked()
{
    // Composed now, while the player data still holds the address and the player's id.
    const auto writeToSupport = [link = SupportMail::link(supportAddress())] { Platform::get<UrlOpener>().open(link); };
    ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "block_message", "settings_contact",
                                        writeToSupport, true, false);
    Storage::GetInstance().Clean();
}

#include "moc_PopupSocialHandler.cpp"
