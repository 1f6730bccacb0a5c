// Facebook's SDK on the phone: its login, the Graph API, app requests and shared links.
#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"
#include "platform/Platform.h"

#include <optional>

/// Every answer comes on the main thread, in a later frame, never inside the call. The login outlives the app: the
/// SDK keeps it until its own `logOut`. The app links (`FacebookAppLinks`) share its one initialisation.
class FacebookSdk {
public:
    struct AccessToken {
        QString tokenString;
        /// The player's Facebook id.
        QString userId;
        List<QString> permissions;
    };
    /// An empty error and no current token afterwards is a login that the player cancelled.
    struct LoginResult {
        QString error;
    };
    struct RefreshResult {
        QString error;
        QString rawResult;
        std::optional<AccessToken> accessToken;
    };
    struct GraphResult {
        QString error;
        QString rawResult;
        Dict resultDictionary;
        /// For a picture path.
        Sprite texture;
    };
    /// The answer of an app request or a shared link.
    struct DialogResult {
        QString error;
        bool cancelled = false;
        QString rawResult;
        Dict resultDictionary;
    };
    struct AppRequest {
        QString message;
        /// Facebook ids.
        List<QString> to;
    };
    struct ShareLink {
        QString contentUrl;
        QString title;
        QString description;
        QString photoUrl;
    };
    /// Told false when the SDK covers the app with a screen of its own, and true when the app shows again.
    using OnHide = std::function<void(bool isAppShown)>;

    virtual ~FacebookSdk() = default;

    virtual bool isInitialised() const = 0;
    /// With the app id that `FacebookSettings::SelectedAppIndex` selects. An empty `onHide` keeps the last one.
    virtual void initialise(Action onComplete, OnHide onHide) = 0;
    /// A player is logged in with a usable access token.
    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const List<QString>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
    virtual void refreshCurrentAccessToken(std::function<void(const RefreshResult&)> onResult) = 0;
    virtual std::optional<AccessToken> currentAccessToken() const = 0;
    virtual void logOut() = 0;
    /// A GET of `path` ("me/picture", "me/friends") with the current token and `form` as its parameters.
    virtual void graphRequest(const QString& path, const std::optional<Dict>& form,
                              std::function<void(const GraphResult&)> onResult) = 0;
    virtual void appRequest(const AppRequest& request, std::function<void(const DialogResult&)> onResult) = 0;
    virtual void shareLink(const ShareLink& link, std::function<void(const DialogResult&)> onResult) = 0;
};
