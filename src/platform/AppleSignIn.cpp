/*
 * Turns an Apple credential state into readable text, falling back to its number for values
 * outside the enum.
 */
#include "platform/AppleSignIn.h"

QString nameOf(AppleSignIn::CredentialState state)
{
    switch (state) {
    case AppleSignIn::CredentialState::Revoked: return "Revoked";
    case AppleSignIn::CredentialState::Authorized: return "Authorized";
    case AppleSignIn::CredentialState::NotFound: return "NotFound";
    }
    return QString::number(static_cast<int>(state));
}
