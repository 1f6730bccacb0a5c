// Google Play Games services: signing in, and the one-time codes with which the backend reaches the player's account.
#pragma once

#include "engine/base/List.h"
#include "platform/Platform.h"

#include <QString>

#include <functional>

/// Every answer comes on the main thread, in a later frame, never inside the call. The sign-in outlives the app,
/// until `signOut`.
class PlayGames {
public:
    struct Configuration {
        List<QString> scopes;
        bool requestServerAuthCode = false;
        bool forceRefreshToken = false;
    };

    virtual ~PlayGames() = default;

    virtual void initialize(const Configuration& configuration) = 0;
    /// Whether the platform could be activated; it must be before the other calls.
    virtual bool activate() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(std::function<void(bool success)> onResult) = 0;
    /// A code that the backend can exchange once; empty when none could be had.
    virtual void getAnotherServerAuthCode(bool reAuthenticate, std::function<void(const QString& code)> onCode) = 0;
    virtual void signOut() = 0;
};
