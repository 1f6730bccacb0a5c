#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class QQuickItem;

/// An item's place in the game's coordinates: y up, angles counter-clockwise, and an item's position is its centre.
/// Scene positions count from the middle of the screen, local ones from the middle of the parent.
/// An item that code moves must not be anchored or laid out by its parent.
class Transform {
public:
    explicit Transform(QQuickItem* item);

    Vec2 position() const;
    void setPosition(Vec2 position) const;
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position) const;

    float rotation() const;
    void setRotation(float degrees) const;

    /// An even scale is the item's `scale`; an uneven or mirroring one is applied about its centre.
    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    void setScale(float scale) const { setScale({scale, scale}); }

    /// Between a local position inside this item and a scene position.
    Vec2 toScene(Vec2 inside) const;
    Vec2 fromScene(Vec2 position) const;

private:
    Ref<QQuickItem> m_item;
};
