#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Timer.h"

/// On the lobby's Albums button: the limited-time icon, shown while an album's time window is open.
class CollectionBtnUI : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_LimitTimeIcon);

    Q_INVOKABLE void HideLimitTimeIcon();

private:
    void onStart() override;

    Timer m_HideTimer;
};
