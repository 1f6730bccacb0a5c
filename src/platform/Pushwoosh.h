#pragma once

#include "engine/base/Value.h"
#include "platform/Platform.h"

/// The push service, which also takes events so that it can aim its messages.
class Pushwoosh {
public:
    virtual ~Pushwoosh() = default;

    virtual void setApplication(const QString& applicationCode, const QString& senderNumber) = 0;
    virtual void registerForPushNotifications() = 0;
    virtual void unregisterForPushNotifications() = 0;

    virtual void setUserId(const QString& userId) = 0;
    virtual void setIntTag(const QString& tag, int value) = 0;
    virtual void postEvent(const QString& eventId, const Dict& attributes) = 0;
};
