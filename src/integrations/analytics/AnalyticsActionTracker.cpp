/*
 * Ties one action key to a moment: the creation of its object for ShowUI, or a click on the Button
 * it finds for ClickButton. Without a button, ClickButton records nothing.
 */
#include "integrations/analytics/AnalyticsActionTracker.h"

#include "engine/widgets/Controls.h"
#include "integrations/analytics/AnalyticsManager.h"

REGISTER_QML_TYPE(AnalyticsActionTracker)

void AnalyticsActionTracker::onCreate()
{
    if (m_EventType == ShowUI)
        LogEvent();
    else if (Button* button = find<Button>(); button && m_EventType == ClickButton)
        button->onClick.add(this, &AnalyticsActionTracker::LogEvent);
}

void AnalyticsActionTracker::LogEvent()
{
    AnalyticsManager::SendEvent(m_EventName);
}

#include "moc_AnalyticsActionTracker.cpp"
