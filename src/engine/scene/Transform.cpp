/*
 * Converts between Qt's item coordinates, where y points down and a position is the top left
 * corner, and the game's. Both directions go through `toGame` and `toQt`, which undo each other.
 * Scene positions are mapped by Qt between the item and the scene's root, and setting one first
 * turns it into the parent's coordinates. An uneven scale is held by a child object of the item,
 * so separate `Transform` objects for one item agree.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

#include <QMatrix4x4>

namespace {

/// The uneven part of an item's scale.
class Stretch : public QQuickTransform {
public:
    explicit Stretch(QQuickItem* item) : QQuickTransform(item), m_item(item) { prependToItem(item); }

    static Stretch* of(const QQuickItem* item)
    {
        for (QObject* child : item->children()) {
            if (auto* stretch = dynamic_cast<Stretch*>(child))
                return stretch;
        }
        return nullptr;
    }

    Vec2 factors() const { return m_factors; }
    void setFactors(Vec2 factors)
    {
        m_factors = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(m_item->boundingRect().center());
        matrix->translate(centre);
        // Qt applies this around the item's rotation; it is meant along the item's own axes.
        const auto degrees = static_cast<float>(m_item->rotation());
        // The last step meets a point first: it is turned back, stretched, then turned again. At
        // 90 degrees, factors (2, 1) still lengthen the item's own x axis.
        matrix->rotate(degrees, 0, 0, 1);
        matrix->scale(m_factors.x(), m_factors.y());
        matrix->rotate(-degrees, 0, 0, 1);
        matrix->translate(-centre);
    }

private:
    QQuickItem* m_item;
    Vec2 m_factors{1, 1};
};

QPointF centreOf(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

/// A point of `space`, from Qt's coordinates to the game's, and back.
Vec2 toGame(const QQuickItem* space, QPointF point)
{
    // In a space of 200 by 100, Qt's (150, 20) lies (50, -30) from the centre and becomes (50,
    // 30).
    return Vec2(point - centreOf(space)) * Vec2(1, -1);
}

QPointF toQt(const QQuickItem* space, Vec2 point)
{
    return centreOf(space) + (point * Vec2(1, -1)).toPointF();
}

const QQuickItem* parentOf(const QQuickItem& item)
{
    return item.parentItem() ? item.parentItem() : Scene::root();
}

} // namespace

Transform::Transform(QQuickItem* item) : m_item(item) {}

Vec2 Transform::position() const
{
    return toScene({});
}

void Transform::setPosition(Vec2 position) const
{
    setLocalPosition(Transform(const_cast<QQuickItem*>(parentOf(*m_item))).fromScene(position));
}

Vec2 Transform::localPosition() const
{
    return toGame(parentOf(*m_item), m_item->position() + centreOf(m_item));
}

void Transform::setLocalPosition(Vec2 position) const
{
    // An item of 40 by 20 put at (50, 30) in that space has its centre at Qt's (150, 20), so its
    // corner is (130, 10).
    const QPointF corner = toQt(parentOf(*m_item), position) - centreOf(m_item);
    // One by one, since only these setters take a template's binding off the coordinate.
    m_item->setX(corner.x());
    m_item->setY(corner.y());
}

float Transform::rotation() const
{
    return -static_cast<float>(m_item->rotation());
}

void Transform::setRotation(float degrees) const
{
    m_item->setRotation(-degrees);
}

Vec2 Transform::scale() const
{
    const auto even = static_cast<float>(m_item->scale());
    const Stretch* stretch = Stretch::of(m_item);
    return (stretch ? stretch->factors() : Vec2(1, 1)) * even;
}

void Transform::setScale(Vec2 scale) const
{
    const bool even = scale.x() == scale.y();
    // `scale()` multiplies both parts, so one of them must stay at 1. After (2, 3), setting (2, 2)
    // resets the stretch to (1, 1); otherwise the result would be (4, 6).
    m_item->setScale(even ? scale.x() : 1);
    Stretch* stretch = Stretch::of(m_item);
    if (!stretch && !even)
        stretch = new Stretch(m_item);
    if (stretch)
        stretch->setFactors(even ? Vec2(1, 1) : scale);
}

Vec2 Transform::toScene(Vec2 inside) const
{
    return toGame(Scene::root(), m_item->mapToItem(Scene::root(), toQt(&*m_item, inside)));
}

Vec2 Transform::fromScene(Vec2 position) const
{
    return toGame(&*m_item, m_item->mapFromItem(Scene::root(), toQt(Scene::root(), position)));
}
