#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// The lobby's Friends button: its badge counts the invite rewards waiting to be claimed.
class LobbyInviteButtonViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_RewardNotification);
    WIRED(Label*, m_RewardCount);

    Q_INVOKABLE void open();

private:
    void onStart() override;
    void updateNotificationCount();
};
