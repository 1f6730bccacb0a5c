#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// The lobby's Friends button: its badge counts the invite rewards waiting to be claimed.
class LobbyInviteButtonViewPresenter : public Behaviour {
    Q_OBJECT

public:
    /// The badge; when not set, the child named "ImageNotification". Its first label shows the count.
    WIRED_OPTIONAL(QQuickItem*, m_RewardNotification);

    Q_INVOKABLE void open();

private:
    void onStart() override;
    void updateNotificationCount();
};
