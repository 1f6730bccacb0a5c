#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// The Albums button of the lobby's foot row: it opens the album screen once the player's level has reached the
/// albums' tutorial step, and until then shows the level that opens them.
class AlbumsLobbyButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Lock);
    WIRED(Label*, m_LockLevel);

    Q_INVOKABLE void open();

private:
    void onEnable() override;
    void showLock();
    /// The level that opens the albums, or 0 when they are open.
    static int lockLevel();
};
