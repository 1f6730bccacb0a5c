#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Label;

/// The Missions button of the lobby's foot row: it opens the bingo missions, or tells why they are locked.
class MissionLobbyButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Lock);
    WIRED(Label*, m_LockLevel);
    WIRED(QQuickItem*, m_TipParent);
    WIRED(Label*, m_TipText);

    Q_INVOKABLE void open();

private:
    void onEnable() override;
    void showLock();

    Tween m_TipTween;
    bool m_TipShowing = false;
};
