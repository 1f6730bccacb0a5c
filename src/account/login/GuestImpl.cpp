#include "account/login/GuestImpl.h"

#include "backend/Replies.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/storage/Storage.h"
#include "engine/base/Error.h"

void GuestImpl::Init(const Dict& /*config*/)
{
    if (IsLoggedIn())
        Events::instance().Raise(SocialNetworkInitCompleteEvent());
    else
        CallCreateGuestAccount();
}

void GuestImpl::Login(const Dict& /*config*/)
{
    m_AccessToken = Storage::GuestAccessToken();
    if (m_AccessToken.isEmpty())
        CallCreateGuestAccount();
    else
        CallGuestConnect();
}

bool GuestImpl::IsLoggedIn() const
{
    return !Storage::GuestAccessToken().isEmpty();
}

SocialUserVO* GuestImpl::GetUserVO()
{
    return playerRecord(m_GuestUserVO);
}

void GuestImpl::SignOut()
{
    Storage::setPrefferedLoginMethod(eSocialEnvType::Default);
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
    callForSignIn("get_guest_token.php", {}, {{"device_id", Storage::DeviceID()}}, onAnswer, onAnswer);
    Events::instance().Raise(SocialLogingInEvent());
}

void GuestImpl::onCallCreateGuestAccount(const Dict& reply)
{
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
