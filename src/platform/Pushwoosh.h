#pragma once

#include "engine/base/Value.h"
#include "platform/Platform.h"

#include <functional>

/// The push service, which also takes events so that it can aim its messages, and schedules the phone's own
/// reminders.
class Pushwoosh {
public:
    /// Each is called on the main thread, in a later frame than the call that caused it.
    struct Callbacks {
        std::function<void(const QString& token)> onRegistered;
        std::function<void(const QString& error)> onRegistrationFailed;
        /// A push that arrived while the app ran; the payload is its custom data, as text.
        std::function<void(const QString& payload)> onPushReceived;
        /// A push that the player tapped.
        std::function<void(const QString& payload)> onPushOpened;
    };

    virtual ~Pushwoosh() = default;

    virtual void setApplication(const QString& applicationCode, const QString& senderNumber) = 0;
    /// Replaces the earlier ones.
    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void registerForPushNotifications() = 0;
    virtual void unregisterForPushNotifications() = 0;

    virtual void setUserId(const QString& userId) = 0;
    virtual void setIntTag(const QString& tag, int value) = 0;
    virtual void postEvent(const QString& eventId, const Dict& attributes) = 0;

    /// Shows `message` that many seconds from now, whether or not the app still runs; `userData` comes back with it.
    virtual void scheduleLocalNotification(const QString& message, int seconds, const QString& userData) = 0;
    virtual void clearLocalNotifications() = 0;
};
