// The children of a row, a grid or a ring, without the repeaters that made them.
#pragma once

#include "engine/scene/Scene.h"

inline List<QQuickItem*> cellsOf(const QQuickItem* container)
{
    List<QQuickItem*> cells = Scene::children(container);
    cells.removeIf([](const QQuickItem* cell) { return cell->inherits("QQuickRepeater"); });
    return cells;
}

inline List<QQuickItem*> activeCellsOf(const QQuickItem* container)
{
    List<QQuickItem*> cells = cellsOf(container);
    cells.removeIf([](const QQuickItem* cell) { return !Scene::isActiveSelf(cell); });
    return cells;
}
