// What can be seen of the scene.
#pragma once

#include "engine/base/List.h"

#include <QPointF>
#include <QString>

class QQuickItem;

namespace ItemQuery {

/// Whether a player can see the item: it and every item above it are visible, and none is fully transparent.
bool isShown(const QQuickItem* item);
/// The visible item at an address (see `Stage`), or null.
QQuickItem* find(const QString& address);
QString textOf(const QQuickItem* item);
QString tree();
/// Every visible item that has a name, in the order of the scene.
List<QQuickItem*> named();
/// The names of the item and its ancestors, outermost first.
QString pathOf(const QQuickItem* item);

} // namespace ItemQuery
