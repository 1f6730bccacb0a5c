// Sign in with Apple.
#pragma once

#include "platform/Platform.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

/// Apple keeps which apps an Apple ID has authorised; the app keeps the user identifier. The e-mail address and the
/// name come only with an account's first authorisation.
class AppleSignIn {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };
    struct UserInfo {
        QString userId;
        std::optional<QString> email;
        std::optional<QString> displayName;
        QString idToken;
    };

    /// The part that lives on a scene object. Answers come on the main thread, in a later frame, and not once the
    /// component is gone.
    class Component {
    public:
        virtual ~Component() = default;
        /// An empty error on success.
        virtual void logIn(std::function<void(const QString& error, const UserInfo& user)> onResult) = 0;
        virtual void getCredentialState(const QString& userId, std::function<void(CredentialState)> onState) = 0;
    };

    virtual ~AppleSignIn() = default;
    virtual std::unique_ptr<Component> addComponent(QQuickItem& sceneObject) = 0;
};

QString nameOf(AppleSignIn::CredentialState state);
