#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Math.h"

#include <QQuickItem>

/// A window onto larger content. ScrollView.qml completes it; its children are the content, which takes their size.
/// Positions run from 0 to 1: horizontally 0 is the left end, vertically 1 is the top.
class ScrollView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* flickable MEMBER m_flickable)

public:
    QQuickItem* content() const;

    float horizontalPosition() const;
    void setHorizontalPosition(float position);
    float verticalPosition() const;
    void setVerticalPosition(float position);
    /// How far the content is scrolled from its top left, in units.
    QPointF offset() const;
    void setOffset(QPointF offset);
    /// Scrolls so that `item`, somewhere in the content, is as near the middle as can be.
    void centreOn(QQuickItem* item);

    bool isDragging() const;
    /// Of the content, in units a second, y up.
    Vec2 velocity() const;
    void stopMovement();
    void setScrollable(bool scrollable);

    /// With both positions.
    Callbacks<Vec2> onScroll;
    Callbacks<> onDragBegin;
    Callbacks<> onDragEnd;

private:
    void componentComplete() override;
    QSizeF travel() const;

    Ref<QQuickItem> m_flickable;
};
