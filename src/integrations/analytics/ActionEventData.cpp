/*
 * Parses the action table into rows once, on construction, and looks them up by a linear search;
 * returned pointers point into ActionEventList.
 */
#include "integrations/analytics/ActionEventData.h"

#include <QStringList>

ActionEventData::ActionEventData(const QString& text)
{
    for (const QString& line : text.split('\n').mid(1)) {
        const QStringList columns = line.split(',');
        // Missing columns become empty strings, and anything but exactly "1" is inactive.
        ActionEventList.push_back(
            {columns.value(0), columns.value(1) == "1", columns.value(2), columns.value(3), columns.value(4)});
    }
}

const ActionEventVo* ActionEventData::GetEventData(const QString& key) const
{
    const auto row = std::ranges::find(ActionEventList, key, &ActionEventVo::ActionKey);
    return row == ActionEventList.end() ? nullptr : &*row;
}
