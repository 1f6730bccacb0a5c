// Makes objects from templates under a parent. An object that is not linked to the parent is only placed by it.
// Where the template is none, so is the result.
#pragma once

#include "engine/scene/Template.h"

namespace TransformUtils {

/// The copy has the place that its template gives it inside `parent`, and the template's size on the screen.
QQuickItem* Instantiate(const Template& source, QQuickItem* parent, bool linkParent = true);
/// The same, but the copy is scaled with the parent.
QQuickItem* InstantiateScaled(const Template& source, QQuickItem* parent, bool linkParent = true);
template <class T> T* Instantiate(const Template& source, QQuickItem* parent, bool linkParent = true)
{
    QQuickItem* copy = InstantiateScaled(source, parent, linkParent);
    return copy ? Scene::require<T>(copy) : nullptr;
}
/// The copy stands in the middle of `parent`, and is scaled with it.
QQuickItem* InstantiateUIElement(const Template& source, QQuickItem* parent, bool linkParent = true);

/// Keeps the child's place on the screen, and resets its rotation and scale.
void SetParent(QQuickItem* child, QQuickItem* parent);

} // namespace TransformUtils
