/*
 * Places items by depth, by the shape of the screen, on a circle or over other items. The helpers
 * at the top work in the coordinates of an item's parent, and depth is a z value derived from a
 * layer name. Some components place their item once at creation, while the circle waits for a flag
 * and the tutorial pictures follow their elements on every frame.
 */
#include "ui/dressing/Placement.h"

#include "core/diagnostics/QA.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "platform/Device.h"

#include <QtMath>

REGISTER_QML_TYPE(ParticleSystemForceLayer)
REGISTER_QML_TYPE(MainCameraSetter)
REGISTER_QML_TYPE(AspectRatioHelper)
REGISTER_QML_TYPE(CircularLayout)
REGISTER_QML_TYPE(TutorialLayer)

namespace {

// Default gives 0, Effect 1000 and Popup 2000; an unknown name has index -1 and falls back to 0.
// An order from 0 to 999 within a layer therefore stays below the next layer.
int depthOf(const QString& sortingLayer)
{
    constexpr int ordersInLayer = 1000;
    static const List<QString> layers{"Default", "Effect", "Popup"};
    return std::max(layers.indexOf(sortingLayer), 0) * ordersInLayer;
}

void place(QQuickItem* item, const QRectF& rectangle)
{
    item->setPosition(rectangle.topLeft());
    item->setSize(rectangle.size());
}

void cover(QQuickItem* item, const QQuickItem* covered)
{
    // An item's position counts in its parent's coordinates, so the rectangle is mapped there; the
    // two items may have different parents.
    place(item, covered->mapRectToItem(item->parentItem(), covered->boundingRect()));
}

} // namespace

Vec2 GetLocalCenterPos(const QQuickItem* item)
{
    // The y axis is flipped to point up: an item of 100 by 40 with its origin at the top left
    // gives (50, -20).
    return Vec2(item->boundingRect().center() - item->transformOriginPoint()) * Vec2(1, -1);
}

void ParticleSystemForceLayer::onStart()
{
    item()->setZ(depthOf("Effect"));
}

void MainCameraSetter::onCreate()
{
    cover(item(), Scene::root());
}

// Gives the viewport in fractions of the screen, centred. With a maximum aspect of 1.6, a screen
// of 2000 by 1000 has aspect 2, so `squeeze` is 0.8 and the width shrinks to 0.8. Below the
// minimum, `squeeze` exceeds 1 and the height shrinks instead. The safe area can reduce the height
// further, never the width. The minimum must not exceed the maximum, as `std::clamp` requires.
QRectF AspectRatioHelper::viewportFor(QSizeF screen, qreal safeHeight) const
{
    const qreal aspect = screen.width() / screen.height();
    const qreal squeeze = std::clamp<qreal>(aspect, m_MinAspectRatio, m_MaxAspectRatio) / aspect;
    QRectF viewport(0, 0, std::min(squeeze, 1.0), std::min({1 / squeeze, 1.0, safeHeight / screen.height()}));
    viewport.moveCenter({0.5, 0.5});
    return viewport;
}

void AspectRatioHelper::onCreate()
{
    const QSize screen = Platform::get<Device>().screenSize();
    const QSize safe = Platform::get<Device>().safeArea().size();
    QA::Log(Utils::Format("#Screen# Screen width and height{0}  {1}", screen.width(), screen.height()));
    QA::Log(Utils::Format("#Screen# Screen safeArea width and height{0}  {1}", safe.width(), safe.height()));

    const QSizeF room = item()->parentItem()->size();
    place(item(), QTransform::fromScale(room.width(), room.height()).mapRect(viewportFor(screen, safe.height())));
}

// Both flags are requests for one frame and are reset even when a condition fails, so a request
// without a template is dropped, not kept. The check on the amount also guards the division in
// `align`.
void CircularLayout::onFrame()
{
    if (std::exchange(AlignNow, false) && m_LayoutElementAmount > 0 && m_Template && m_Parent)
        align();
    if (std::exchange(Clear, false) && m_Parent)
        Scene::destroyChildren(m_Parent);
}

void CircularLayout::align()
{
    const float step = 360.0f / static_cast<float>(m_LayoutElementAmount);
    QA::Log(Utils::Format("Angle per element: {0}", step));
    m_Elements.clear();
    for (int index = 0; index < m_LayoutElementAmount; ++index) {
        const float turn = step * static_cast<float>(index);
        const float halfTurn = qDegreesToRadians(turn) / 2;
        // Each element is reached by a chord from the first one, at (0, -radius). With four
        // elements, radius 100 and `m_StartAngular` 0, index 1 turns 90 degrees: the chord is
        // 141.4 at 45 degrees, which leads to (100, 0).
        const float chord = 2 * m_Radius * std::sin(halfTurn);
        const float heading = m_StartAngular + halfTurn;
        QA::Log(Utils::Format("Index {0} distance: {1}", index, chord));

        QQuickItem* element = m_Template.instantiate(m_Parent);
        Transform(element).setLocalPosition({chord * std::cos(heading), chord * std::sin(heading) - m_Radius});
        Transform(element).setRotation(turn);
        m_Elements.push_back(element);
    }
}

void TutorialLayer::onStart()
{
    // An element cannot leave its anchors or its layout, so what is lifted is a live picture of it.
    const Template lifted = Template::find("lifted_element");
    for (QQuickItem* element : transforms) {
        const QVariantMap source{{"sourceItem", QVariant::fromValue(element)}};
        // Pictures are added in the order of `transforms`, because `onLateFrame` pairs the two
        // lists by index.
        canvases.push_back(lifted.variant("lifted", source).instantiate(Scene::root()));
        canvases.back()->setZ(depthOf(layerName) + sortOrder);
    }
    require<Button>()->onClick.add(this, [this] {
        setActive(false);
        if (nextPage)
            Scene::setActive(nextPage, true);
    });
}

void TutorialLayer::onLateFrame()
{
    // Runs over `canvases`, which is empty after `onDisable`. Either item of a pair may have gone,
    // so both are checked.
    for (int index = 0; index < canvases.count(); ++index) {
        if (transforms[index] && canvases[index])
            cover(canvases[index], transforms[index]);
    }
}

void TutorialLayer::onDisable()
{
    // The pictures hang under the scene's root, not under this item, so they have to be removed
    // explicitly.
    for (QQuickItem* canvas : std::exchange(canvases, {}))
        Scene::destroy(canvas);
}

#include "moc_Placement.cpp"
