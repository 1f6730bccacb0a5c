// The links that lead into the app.
#pragma once

#include "engine/base/Callbacks.h"
#include "platform/Platform.h"

#include <QString>

#include <optional>

/// The links that the system hands to the app.
class LaunchLinks {
public:
    virtual ~LaunchLinks() = default;
    /// The link that started the app; empty when none did.
    virtual QString launchUrl() const = 0;

    /// A link was opened while the app runs.
    Callbacks<QString> onLinkActivated;
};

/// The links that reach the app through Facebook. A deferred one was followed before the app was installed.
class FacebookAppLinks {
public:
    struct Result {
        QString url;
        QString targetUrl;
        QString rawResult;
        QString error;
        bool cancelled = false;
    };
    using OnResult = std::function<void(const std::optional<Result>&)>;

    virtual ~FacebookAppLinks() = default;
    virtual bool isInitialised() const = 0;
    virtual void initialise(Action onComplete) = 0;
    virtual void activateApp() = 0;
    virtual void fetchAppLink(OnResult onResult) = 0;
    virtual void fetchDeferredAppLink(OnResult onResult) = 0;
};
