/*
 * Makes a new client for the given way of signing in and hands its ownership to the caller;
 * Default and unlisted values get a plain SocialImpl, so the result is never null.
 */
#include "account/login/SocialEnvFactory.h"

#include "account/login/AppleImpl.h"
#include "account/login/FacebookImpl.h"
#include "account/login/GoogleImpl.h"
#include "account/login/GuestImpl.h"

std::unique_ptr<SocialImpl> SocialEnvFactory::FactoryMethod(eSocialEnvType type)
{
    switch (type) {
    case eSocialEnvType::FacebookImpl: return std::make_unique<FacebookImpl>();
    case eSocialEnvType::GoogleImpl: return std::make_unique<GoogleImpl>();
    case eSocialEnvType::GuestImpl: return std::make_unique<GuestImpl>();
    case eSocialEnvType::AppleImpl: return std::make_unique<AppleImpl>();
    default: return std::make_unique<SocialImpl>();
    }
}
