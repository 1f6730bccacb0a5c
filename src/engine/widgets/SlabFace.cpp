#include "engine/widgets/SlabFace.h"

#include "engine/scene/Wiring.h"

#include <algorithm>

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>

REGISTER_QML_TYPE(SlabFace)

namespace {

/// The body and the gloss, in the order they are drawn.
enum Part { Body, Gloss, Parts };

/// Each part is drawn at its own place, as an item of its own would be: the rectangle's mesh then lies as it does
/// for a Rectangle there, and its edges fall on the same pixels. The places hang under a transform of their own, as
/// items' do: the software renderer redraws a moved place from the state it recorded for the place's parent, and it
/// records none for a node that only groups others, so a face that changed was drawn at the window's corner.
void shape(QSGNode* root, int index, const QRectF& rect, qreal radius, const QGradientStops& stops)
{
    auto* place = static_cast<QSGTransformNode*>(root->childAtIndex(index));
    QTransform moved;
    moved.translate(rect.x(), rect.y());
    if (place->matrix() != QMatrix4x4(moved))
        place->setMatrix(moved);
    auto* node = static_cast<QSGInternalRectangleNode*>(place->firstChild());
    node->setRect({0, 0, rect.width(), rect.height()});
    node->setRadius(radius);
    node->setAntialiasing(radius > 0);
    node->setPenWidth(0);
    node->setGradientVertical(true);
    node->setGradientStops(stops);
    node->update();
}

} // namespace

SlabFace::SlabFace()
{
    setFlag(ItemHasContents);
}

QRectF SlabFace::body() const
{
    return {m_rim, m_rim, width() - 2 * m_rim, height() - 2 * m_rim - m_lip};
}

qreal SlabFace::bodyRadius() const
{
    return std::max(0.0, m_radius - m_rim);
}

QRectF SlabFace::glossRect() const
{
    const QRectF inside = body();
    const qreal x = std::min(bodyRadius(), inside.height() / 2) * 0.3;
    const qreal y = std::min(7.0, inside.height() * 0.07);
    return {inside.x() + x, inside.y() + y, inside.width() - 2 * x, inside.height() * 0.44};
}

qreal SlabFace::glossRadius() const
{
    return bodyRadius() * 0.8;
}

void SlabFace::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* SlabFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const QRectF inside = body();
    if (inside.width() <= 0 || inside.height() <= 0) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    if (!root) {
        root = new QSGTransformNode;
        QSGContext* context = QQuickItemPrivate::get(this)->sceneGraphContext();
        for (int index = 0; index < Parts; ++index) {
            auto* place = new QSGTransformNode;
            place->appendChildNode(context->createInternalRectangleNode());
            root->appendChildNode(place);
        }
    }
    shape(root, Body, inside, bodyRadius(), {{0, m_light}, {0.3, m_base}, {0.85, m_dark}, {1, m_base}});
    shape(root, Gloss, glossRect(), glossRadius(), {{0, m_gloss}, {1, m_glossFaint}});
    return root;
}
