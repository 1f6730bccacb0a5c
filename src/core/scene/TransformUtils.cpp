/*
 * Each way of making an object goes through copyUnder, which creates the copy inside the parent
 * and, if it is not to be linked, moves it out to the root afterwards. Instantiate then also
 * cancels the scale that a linked copy inherits.
 */
#include "core/scene/TransformUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace {

enum class Place { AsInTemplate, Middle };

QQuickItem* copyUnder(const Template& source, QQuickItem* parent, bool linkParent, Place place)
{
    if (!source)
        return nullptr;
    // Made under the parent even when it will not stay there, so that the template's position is
    // taken relative to it.
    QQuickItem* copy = source.instantiate(parent);
    const Transform transform(copy);
    if (place == Place::Middle)
        transform.setLocalPosition({});
    if (!linkParent) {
        // Kept across the move and put back, so that the copy ends with its own scale whatever the
        // change of parent does to it.
        const Vec2 scale = transform.scale();
        Scene::setParent(copy, nullptr);
        transform.setScale(scale);
    }
    return copy;
}

Vec2 scaleOnScreen(QQuickItem* item)
{
    // Measured over a long way, since positions have only the precision of a float.
    constexpr float k_Yardstick = 1000;
    const Transform transform(item);
    const auto stretch = [&](Vec2 axis) {
        // A parent shown at double size puts the two points 2000 apart, which gives 2. Being a
        // distance, the result is the same for a turned item and is never negative.
        return transform.toScene(axis * k_Yardstick).distanceToPoint(transform.toScene({})) / k_Yardstick;
    };
    return {stretch({1, 0}), stretch({0, 1})};
}

} // namespace

QQuickItem* TransformUtils::Instantiate(const Template& source, QQuickItem* parent, bool linkParent)
{
    QQuickItem* copy = InstantiateScaled(source, parent, linkParent);
    if (!copy || !parent || !linkParent)
        return copy;
    const Vec2 inherited = scaleOnScreen(parent);
    // Under a parent shown at half size, a copy of scale 1 gets scale 2. A parent with no extent
    // on an axis is left out, as it would mean dividing by zero.
    if (!qFuzzyCompare(inherited, Vec2(1, 1)) && inherited.x() > 0 && inherited.y() > 0)
        Transform(copy).setScale(Transform(copy).scale() / inherited);
    return copy;
}

QQuickItem* TransformUtils::InstantiateScaled(const Template& source, QQuickItem* parent, bool linkParent)
{
    return copyUnder(source, parent, linkParent, Place::AsInTemplate);
}

QQuickItem* TransformUtils::InstantiateUIElement(const Template& source, QQuickItem* parent, bool linkParent)
{
    return copyUnder(source, parent, linkParent, Place::Middle);
}

void TransformUtils::SetParent(QQuickItem* child, QQuickItem* parent)
{
    if (!child || !parent) {
        Log::error("childObj ==null || parentObj == null");
        return;
    }
    Scene::setParent(child, parent);
    // Reset after the move, so that both values hold relative to the new parent.
    Transform(child).setRotation(0);
    Transform(child).setScale(1);
}
