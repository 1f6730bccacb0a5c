#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// Puts the lobby's header in place, and tells the template the height that the lobby is drawn for.
class LobbyView : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(qreal referenceHeight MEMBER m_referenceHeight NOTIFY referenceHeightChanged)

public:
    /// Shows the line of news that a downloaded language package may bring.
    WIRED(Label*, m_News);

signals:
    void referenceHeightChanged();

private:
    void onStart() override;

    qreal m_referenceHeight = 0;
};

/// Shows a downloaded background, if there is one, on the image that it is declared in.
class LobbyBackgroundSetter : public Behaviour {
    Q_OBJECT

public:
    void loadLobbyBackground();

private:
    void onCreate() override { loadLobbyBackground(); }
};
