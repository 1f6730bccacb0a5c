#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps the device's registration for push messages in step with the player's setting.
class NotificationManager : public Behaviour {
    Q_OBJECT

public:
    /// The one created last.
    static Ref<NotificationManager> GetInstance() { return m_Instance; }
    static void SetNotificationsEnabled(bool enabled);

private:
    void onCreate() override;
    void onStart() override;
    void Initialize();

    static inline Ref<NotificationManager> m_Instance;
};
