#include "integrations/notifications/NotificationManager.h"

#include "backend/records/SettingsVO.h"
#include "core/events/AccountEvents.h"
#include "engine/app/Config.h"
#include "platform/Pushwoosh.h"

REGISTER_QML_TYPE(NotificationManager)

void NotificationManager::onCreate()
{
    m_Instance = this;
    const Config& config = Config::current();
    Platform::get<Pushwoosh>().setApplication(config.value("pushwoosh.applicationCode").text(),
                                              config.value("pushwoosh.senderNumber").text());
}

void NotificationManager::onStart()
{
    Events::instance().AddListener<SocialLoginEvent>(this, &NotificationManager::Initialize);
}

void NotificationManager::Initialize()
{
    SetNotificationsEnabled(SettingsVO().Notifications());
}

void NotificationManager::SetNotificationsEnabled(bool enabled)
{
    if (enabled)
        Platform::get<Pushwoosh>().registerForPushNotifications();
    else
        Platform::get<Pushwoosh>().unregisterForPushNotifications();
}

#include "moc_NotificationManager.cpp"
