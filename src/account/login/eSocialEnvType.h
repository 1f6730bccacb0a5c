// The ways of signing in.
#pragma once

#include <QString>

/// The number is what the preferences store; each name but `Default` is that of a provider's class.
enum class eSocialEnvType { Default, FacebookImpl, GoogleImpl, GuestImpl, AppleImpl };

/// The member's name, or the number for a value that has none.
inline QString nameOf(eSocialEnvType type)
{
    switch (type) {
    case eSocialEnvType::Default: return "Default";
    case eSocialEnvType::FacebookImpl: return "FacebookImpl";
    case eSocialEnvType::GoogleImpl: return "GoogleImpl";
    case eSocialEnvType::GuestImpl: return "GuestImpl";
    case eSocialEnvType::AppleImpl: return "AppleImpl";
    }
    return QString::number(static_cast<int>(type));
}
