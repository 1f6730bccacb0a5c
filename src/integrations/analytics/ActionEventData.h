#pragma once

#include "engine/base/List.h"

#include <QString>

/// One row of the action table.
struct ActionEventVo {
    QString ActionKey;
    bool IsActive = false;
    QString ActionType;
    QString ActionName;
    QString Comments;
};

/// The table that says which user actions are recorded, and under which type and name.
class ActionEventData {
public:
    /// A header line and then one row on each line. A comma always separates: there is no quoting.
    explicit ActionEventData(const QString& text);

    /// The first row with exactly that key, or null.
    const ActionEventVo* GetEventData(const QString& key) const;

    List<ActionEventVo> ActionEventList;
};
