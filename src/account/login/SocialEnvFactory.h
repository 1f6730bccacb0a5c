#pragma once

#include "account/login/eSocialEnvType.h"

#include <memory>

class SocialImpl;

/// Makes the backend client for a way of signing in.
namespace SocialEnvFactory {

/// A plain client, which cannot sign in, for `Default` and any value that names no provider.
std::unique_ptr<SocialImpl> FactoryMethod(eSocialEnvType type);

} // namespace SocialEnvFactory
