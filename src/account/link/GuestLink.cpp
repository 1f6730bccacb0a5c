/*
 * Runs the link of a guest account from the tap to the point where `GuestImpl` takes the token or
 * code. `LinkFacebook` and `LinkGoogle` both send a player without a linkable guest account to a
 * fresh sign-in through scene 0. Otherwise `mayStart` sets `s_IsStarting`, which the two networks
 * share, and the SDK callbacks have to clear it on every way out, or no later tap could start a
 * link.
 */
#include "account/link/GuestLink.h"

#include "account/login/GuestImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "platform/FacebookSdk.h"
#include "platform/PlayGames.h"

#include <cmath>

namespace GuestLink {
namespace {

/// From the first sheet to the link request, which `GuestImpl` then guards.
bool s_IsStarting = false;

FacebookSdk& facebook()
{
    return Platform::get<FacebookSdk>();
}

void signInAgainWith(eSocialEnvType network)
{
    Storage::setPrefferedLoginMethod(network);
    SceneUtils::LoadScene(0);
}

bool mayStart()
{
    // The cast gives null for any other backend, so only a guest's running link request counts
    // here.
    GuestImpl* guest = dynamic_cast<GuestImpl*>(&SocialEngine::backend());
    if (s_IsStarting || (guest && guest->IsLinking()))
        return false;
    s_IsStarting = true;
    return true;
}

void AuthCallback(const FacebookSdk::LoginResult& /*result*/)
{
    s_IsStarting = false;
    // The SDK's own state decides, not the callback's argument: without a login or a token the
    // attempt ends here.
    const std::optional<FacebookSdk::AccessToken> token =
        facebook().isLoggedIn() ? facebook().currentAccessToken() : std::nullopt;
    if (!token)
        return QA::Log("User cancelled login");
    for (const QString& permission : token->permissions)
        QA::Log("Granted permission: " + permission);
    // The backend is asked again because the sheet was open in between and the guest may be gone
    // or linked by now.
    if (GuestImpl* guest = unlinkedGuest())
        guest->CallLinkFacebookAccount({{"token", token->tokenString}});
    else
        signInAgainWith(eSocialEnvType::FacebookImpl);
}

void InitCallback()
{
    if (!facebook().isInitialised()) {
        s_IsStarting = false;
        return QA::Log("Failed to Initialize the Facebook SDK");
    }
    // Logged out first, so that the player can pick the account to link.
    facebook().logOut();
    List<QString> permissions;
    for (const QString& permission : Storage::GetInstance().m_FacebookScope) {
        if (!permission.trimmed().isEmpty())
            permissions.push_back(permission.trimmed());
    }
    facebook().logInWithReadPermissions(permissions, AuthCallback);
}

} // namespace

double Bonus()
{
    const Storage& storage = Storage::GetInstance();
    // In the default rounding mode 1003 × 1.5 = 1504.5 gives 1504, while 1001 × 1.5 = 1501.5 gives
    // 1502.
    return std::nearbyint(storage.GuestLinkBaseCoins() * double(storage.LevelMultiplier()));
}

GuestImpl* unlinkedGuest()
{
    auto* guest = dynamic_cast<GuestImpl*>(&SocialEngine::backend());
    // A guest whose user record is null does not count as linkable either.
    return guest && guest->GetUserVO() && !guest->GetUserVO()->IsLinked() ? guest : nullptr;
}

void LinkFacebook()
{
    if (!unlinkedGuest())
        return signInAgainWith(eSocialEnvType::FacebookImpl);
    if (!mayStart())
        return;
    if (facebook().isInitialised())
        return InitCallback();
    // Game time stands still while the SDK hides the app and runs again at normal speed once it is
    // shown.
    facebook().initialise(InitCallback, [](bool isAppShown) { Time::setScale(isAppShown ? 1 : 0); });
}

void LinkGoogle()
{
    if (!unlinkedGuest())
        return signInAgainWith(eSocialEnvType::GoogleImpl);
    if (!mayStart())
        return;
    PlayGames& playGames = Platform::get<PlayGames>();
    playGames.initialize({.scopes = {"email", "profile"}, .requestServerAuthCode = true, .forceRefreshToken = false});
    if (!playGames.activate()) {
        s_IsStarting = false;
        return;
    }
    // The flag stays set over both asynchronous steps, the sign-in and the request for the code,
    // so a second tap between them does nothing.
    playGames.authenticate([&playGames](bool success) {
        if (!success) {
            s_IsStarting = false;
            return QA::Log("User cancled google login");
        }
        playGames.getAnotherServerAuthCode(false, [](const QString& code) {
            s_IsStarting = false;
            GuestImpl* guest = unlinkedGuest();
            if (guest && !code.isEmpty())
                guest->CallLinkGoogleAccount({{"auth_code", code}});
        });
    });
}

} // namespace GuestLink
