// The one-line tip that scrolls across the club pages, and the buttons that raise one.
#pragma once

#include "engine/Engine.h"

class GameEvent;
class Label;

/// Shows each `ShowScrollTips` in turn: a new one completes the last at once and follows it a moment later.
class ClubScrollingTipsPopup : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_TipsMessageObj) = nullptr;
    WIRED(Label*, m_TipsMessageText) = nullptr;
    WIRED(float, m_StartY) = 0;
    WIRED(float, m_EndY) = 0;
    WIRED(float, m_Duration) = 2.5f;

    const QString& shownText() const { return m_text; }

private:
    void onCreate() override;
    void onDestroy() override;
    void OnShow(const GameEvent& event);
    void play();

    Tween m_sequence;
    bool m_hasRun = false;
    QString m_text;
};
