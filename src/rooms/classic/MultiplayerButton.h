#pragma once

#include "engine/Engine.h"

class Label;

/// On a classic room's button: whether the room is within its daily opening hours, and how long until it opens.
class MultiplayerButton : public Behaviour {
    Q_OBJECT

public:
    enum class State { NotOpen, Open, AlreadyClosed };

    WIRED(QString, m_RoomName) = "Festival";
    WIRED(QQuickItem*, m_CloseMask);
    WIRED(QQuickItem*, m_Open);
    WIRED_OPTIONAL(QQuickItem*, m_Free);
    WIRED(Label*, m_CountDown);

    State m_State = State::Open;

    /// A room that the schedule does not list stays open.
    void Init(const QString& roomName);
    void OpenFreeCard() { showFreeCard(true); }

private:
    void onCreate() override { showFreeCard(false); }
    void showFreeCard(bool isShown);
    void InitTimer();
    /// Sets `m_Timer`, and gives the state that holds until it runs out.
    State UpdateTimer();
    void RefreshTimer();
    void SetState(State state);

    /// Milliseconds until the next change.
    qint64 m_Timer = 0;
    /// The window that opens today.
    QDateTime start;
    QDateTime end;
};
