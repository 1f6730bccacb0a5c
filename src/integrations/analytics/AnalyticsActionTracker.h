#pragma once

#include "engine/scene/Behaviour.h"

/// Records a user action when its button is tapped, or when its screen appears.
class AnalyticsActionTracker : public Behaviour {
    Q_OBJECT

public:
    enum EventType { ClickButton, ShowUI };
    Q_ENUM(EventType)

    /// A key of the action table, assets/data/user_actions.csv.
    WIRED(QString, m_EventName);
    WIRED(EventType, m_EventType) = ClickButton;

    void LogEvent();

private:
    void onCreate() override;
};
