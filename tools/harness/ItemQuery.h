// What can be seen of the scene, and what a finger would touch.
#pragma once

#include "engine/base/List.h"

#include <QPointF>
#include <QString>

class QQuickItem;

namespace ItemQuery {

/// The visible item at an address (see `Stage`), or null.
QQuickItem* find(const QString& address);
QString textOf(const QQuickItem* item);
QString tree();
/// Every visible item that has a name, in the order of the scene.
List<QQuickItem*> named();
/// The item that a press at this point of the canvas would go to first, or null.
QQuickItem* touchedAt(QPointF point);
/// The names of the item and its ancestors, outermost first.
QString pathOf(const QQuickItem* item);

} // namespace ItemQuery
