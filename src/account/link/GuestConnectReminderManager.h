#pragma once

#include "engine/scene/Behaviour.h"

/// The bubble beside the link button that asks an unlinked guest, now and then, to keep the progress for good. The
/// first touch after a little while puts it away.
class GuestConnectReminderManager : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Reminder);
    /// Days between two reminders.
    int showFrequency = 3;
    /// Seconds of the closing animation.
    float duration = 0.5F;
    /// Seconds since the start.
    double timer = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void ShowReminder();
    void ActivateReminder();

    bool m_IsTouched = false;
    bool m_IsClosing = false;
};
