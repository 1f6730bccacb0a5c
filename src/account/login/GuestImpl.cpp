/*
 * Signs in with a token kept in Storage, and links the guest to a Facebook or Google account.
 * Login connects with the stored token; without one it first asks get_guest_token.php, stores the
 * answer and then connects. Linking is a separate path: callLinkAccount sends the request, and
 * each handler passes the reply to endLink before acting on it. A Facebook link updates the
 * player's data in place, while a Google link changes the preferred login and loads the scene
 * again.
 */
#include "account/login/GuestImpl.h"

#include "backend/Replies.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/base/Error.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString k_Loader = "effect_loader";

EffectManager* effects()
{
    // Null when there is no manager, so callers test the result.
    return EffectManager::getInstance().get();
}

} // namespace

void GuestImpl::Init(const Dict& /*config*/)
{
    // With a token this only reports that it is ready, and the login is left to whoever hears the
    // event. Without one, the new account is connected directly and no init-complete event is
    // raised here.
    if (IsLoggedIn())
        Events::instance().Raise(SocialNetworkInitCompleteEvent());
    else
        CallCreateGuestAccount();
}

void GuestImpl::Login(const Dict& /*config*/)
{
    // Read again at each login, because the static SignOut clears the stored token but cannot
    // reach this copy.
    m_AccessToken = Storage::GuestAccessToken();
    if (m_AccessToken.isEmpty())
        CallCreateGuestAccount();
    else
        CallGuestConnect();
}

bool GuestImpl::IsLoggedIn() const
{
    // Tells only that a token is stored, not that the backend has accepted it.
    return !Storage::GuestAccessToken().isEmpty();
}

SocialUserVO* GuestImpl::GetUserVO()
{
    return playerRecord(m_GuestUserVO);
}

void GuestImpl::SignOut()
{
    Storage::setPrefferedLoginMethod(eSocialEnvType::Default);
    // After this the next Login finds no token and makes a new account.
    Storage::setGuestAccessToken("");
}

void GuestImpl::leaveNetwork(bool playerIsBlocked)
{
    // A block can be lifted, and must not be shaken off by starting a new account.
    if (playerIsBlocked)
        Storage::setPrefferedLoginMethod(eSocialEnvType::Default);
    else
        SignOut();
}

void GuestImpl::CallCreateGuestAccount()
{
    QA::Log("Guest account doesn't exist, creating new");
    const auto onAnswer = std::bind_front(&GuestImpl::onCallCreateGuestAccount, this);
    // The same handler serves both outcomes, as it checks the reply itself.
    callForSignIn("get_guest_token.php", {}, {{"device_id", Storage::DeviceID()}}, onAnswer, onAnswer);
    Events::instance().Raise(SocialLogingInEvent());
}

void GuestImpl::onCallCreateGuestAccount(const Dict& reply)
{
    // A reply that is not ok counts as an empty token, so it reaches reportLoginFailure without
    // touching the stored one.
    m_AccessToken = Replies::isOk(reply) ? reply.get("token").text() : QString();
    // An account whose token cannot be kept would be lost at the next start.
    if (!m_AccessToken.isEmpty() && shielded([this] { Storage::setGuestAccessToken(m_AccessToken); }))
        CallGuestConnect();
    else
        reportLoginFailure();
}

void GuestImpl::CallGuestConnect()
{
    Storage::setPrefferedLoginMethod(eSocialEnvType::GuestImpl);
    defaultGetParam.set("network", "guest");
    defaultGetParam.set("token", m_AccessToken);
    callLoginScript("guest_connect.php", {{"token", m_AccessToken}});
}

void GuestImpl::CallLinkFacebookAccount(const Dict& table)
{
    callLinkAccount("facebook", table, EffectNameConstants::m_EffectWait, &GuestImpl::OnCallLinkFacebookAccount);
}

void GuestImpl::CallLinkGoogleAccount(const Dict& table)
{
    callLinkAccount("google", table, k_Loader, &GuestImpl::OnCallLinkGoogleAccount);
}

// The effect must be the same one that the handler gives to endLink: m_EffectWait for Facebook,
// k_Loader for Google. With a different name the spinner would stay up.
void GuestImpl::callLinkAccount(const QString& network, const Dict& table, const QString& effect,
                                void (GuestImpl::*onAnswer)(const Dict&))
{
    if (m_IsLinking)
        return;
    // Only endLink clears this flag, so every handler has to call it first; otherwise no further
    // link could be started.
    m_IsLinking = true;
    // A const Dict can still be changed through set, so without the copy "network" would be
    // written into the caller's table.
    const Dict form = table.copy();
    form.set("network", network);
    if (EffectManager* manager = effects()) {
        if (effect == EffectNameConstants::m_EffectWait)
            manager->AddEffect(effect);
        else
            manager->Add(effect, eEffectLayer::PopupEffect);
    }
    // A transfer error ends the attempt like an unreadable reply: the spinner goes and the player is told.
    callForVerdict("link_account.php", {}, form, guarded(this, std::bind_front(onAnswer, this)),
                   guarded(this, [this, onAnswer](const Dict&) { (this->*onAnswer)(Dict()); }));
}

bool GuestImpl::endLink(const QString& effect, const Dict& reply)
{
    // The flag and the effect are cleared before the status is read, so the player can try again
    // after a failure. The empty Dict of a transfer error has no "ok" status and no message, and
    // so ends at the general text.
    m_IsLinking = false;
    if (EffectManager* manager = effects())
        manager->removeByName(effect);
    if (reply.get("status").text() == "ok")
        return true;
    const QString message = reply.get("message").text();
    if (message.isEmpty())
        ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "purchase_error_text", "OK", true, true);
    else
        ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", message, "OK", true, true);
    return false;
}

void GuestImpl::OnCallLinkFacebookAccount(const Dict& reply)
{
    if (!endLink(EffectNameConstants::m_EffectWait, reply))
        return;
    // An answer without the new balance keeps the one that the player has.
    if (const std::optional<double> coins = reply.get("coins").tryDouble())
        Storage::GetInstance().setCoins(*coins);
    // Coins and link data are written before the event is raised, so that its listeners find the
    // new values.
    if (Storage::GetInstance().m_UserDataDictionary) {
        Storage::GetInstance().m_UserDataDictionary->set("is_link", true);
        Storage::GetInstance().m_UserDataDictionary->set("link_network", "facebook");
    }
    Events::instance().Raise(SocialGuestLinkCompleteEvent());
}

void GuestImpl::OnCallLinkGoogleAccount(const Dict& reply)
{
    if (!endLink(k_Loader, reply))
        return;
    // Must come before the scene is loaded, since LoginView::onStart picks its provider from this
    // preference.
    Storage::setPrefferedLoginMethod(eSocialEnvType::GoogleImpl);
    SceneUtils::LoadScene(0);
}

void GuestImpl::OnGuestLinkSuccessfully(eSocialEnvType network)
{
    // The old popups are closed first; done afterwards, this would take the congratulation down
    // too.
    if (const Ref<PopupManager> popups = PopupManager::GetInstance())
        popups->CloseAll();
    ComPopupUtils::AddTextDialoguePopup(
        "congratulation_title", "connect_successfully", "restart",
        [network] {
            Storage::setPrefferedLoginMethod(network);
            SceneUtils::LoadScene(0);
        },
        false, true);
}
