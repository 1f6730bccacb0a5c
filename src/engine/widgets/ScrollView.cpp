/*
 * Wraps a Flickable and translates between its offset in units and positions that are fractions of
 * the travel, which is how far the content outgrows the window. The setters that depend on the
 * travel lay the content out first, while the getters take the sizes as they stand. Once the item
 * is complete, changes of the offset, by hand or by code, come back through `onScroll`.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Wiring.h"

#include <QtQuick/private/qquickflickable_p.h>

REGISTER_QML_TYPE_AS(ScrollView, "ScrollViewBase")

namespace {

// `m_flickable` must already be set, and to a Flickable: the cast does not check.
QQuickFlickable& flick(const Ref<QQuickItem>& item)
{
    return static_cast<QQuickFlickable&>(*item);
}

float fractionOf(qreal offset, qreal travel)
{
    return travel > 0 ? static_cast<float>(offset / travel) : 0;
}

} // namespace

void ScrollView::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickFlickable* flickable = &flick(m_flickable);
    // `setOffset` moves one axis after the other, so a diagonal move calls this twice, first with
    // the new x and the old y.
    const auto scrolled = [this] { shielded([this] { onScroll({horizontalPosition(), verticalPosition()}); }); };
    connect(flickable, &QQuickFlickable::contentXChanged, this, scrolled);
    connect(flickable, &QQuickFlickable::contentYChanged, this, scrolled);
    connect(flickable, &QQuickFlickable::dragStarted, this, [this] { shielded(onDragBegin); });
    connect(flickable, &QQuickFlickable::dragEnded, this, [this] { shielded(onDragEnd); });
}

QQuickItem* ScrollView::content() const
{
    return flick(m_flickable).contentItem();
}

QSizeF ScrollView::travel() const
{
    // Never below zero, even for content smaller than the window; `centreOn` needs that for its
    // clamps.
    return (content()->size() - m_flickable->size()).expandedTo({0, 0});
}

float ScrollView::horizontalPosition() const
{
    return fractionOf(offset().x(), travel().width());
}

void ScrollView::setHorizontalPosition(float position)
{
    Scene::layOut(content());
    flick(m_flickable).setContentX(position * travel().width());
}

float ScrollView::verticalPosition() const
{
    // Content that fits has no travel, but pulling it down past its top still reads above 1.
    const qreal travelled = travel().height();
    // Pulled down by 50 in a view 200 high, this reads 1.25.
    if (travelled <= 0)
        return offset().y() < 0 && height() > 0 ? 1 + static_cast<float>(-offset().y() / height()) : 1;
    return 1 - fractionOf(offset().y(), travelled);
}

void ScrollView::setVerticalPosition(float position)
{
    Scene::layOut(content());
    // With a travel of 300, position 0.75 puts the offset at 75. Nothing is clamped here.
    flick(m_flickable).setContentY((1 - position) * travel().height());
}

QPointF ScrollView::offset() const
{
    return {flick(m_flickable).contentX(), flick(m_flickable).contentY()};
}

void ScrollView::setOffset(QPointF offset)
{
    flick(m_flickable).setContentX(offset.x());
    flick(m_flickable).setContentY(offset.y());
}

void ScrollView::centreOn(QQuickItem* item)
{
    Scene::layOut(content());
    const QSizeF limit = travel();
    const QPointF wanted = item->mapToItem(content(), item->boundingRect().center()) - boundingRect().center();
    // An item centred at 500 in a window 200 high wants the offset 400; with a travel of 300 it
    // gets 300.
    setOffset({std::clamp(wanted.x(), 0.0, limit.width()), std::clamp(wanted.y(), 0.0, limit.height())});
}

bool ScrollView::isDragging() const
{
    return flick(m_flickable).isDragging();
}

Vec2 ScrollView::velocity() const
{
    // The Flickable gives the speed of its offset: a growing x moves the content left, hence the
    // minus, and a growing y moves it up.
    return Vec2(QPointF(-flick(m_flickable).horizontalVelocity(), flick(m_flickable).verticalVelocity()));
}

void ScrollView::stopMovement()
{
    flick(m_flickable).cancelFlick();
}

void ScrollView::setScrollable(bool scrollable)
{
    flick(m_flickable).setInteractive(scrollable);
}

#include "moc_ScrollView.cpp"
