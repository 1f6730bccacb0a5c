#include "account/login/SocialEnvFactory.h"

#include "account/login/GuestImpl.h"

std::unique_ptr<SocialImpl> SocialEnvFactory::FactoryMethod(eSocialEnvType type)
{
    switch (type) {
    case eSocialEnvType::GuestImpl: return std::make_unique<GuestImpl>();
    default: return std::make_unique<SocialImpl>();
    }
}
