#pragma once

#include <QImage>
#include <QQuickItem>

#include <functional>

/// A property of a drawn widget, held in `m_name`. A change calls `effect` and has a signal of its own, since bindings
/// between properties that share one would loop.
// clang-format off
#define DRAWN_PROPERTY(Type, name, effect) \
    Q_PROPERTY(Type name MEMBER m_##name WRITE write_##name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    void write_##name(const Type& value) { if (std::exchange(m_##name, value) != value) { effect(); emit name##Changed(); } }
// clang-format on

/// Base of the widgets that show one picture, which they draw at the screen's resolution when it is needed.
class Drawn : public QQuickItem {
    Q_OBJECT

public:
    Drawn();
    ~Drawn() override;

    /// Pixels to a scene unit. Setting it redraws every such widget.
    static void setPixelScale(qreal scale);
    static qreal pixelScale();

protected:
    struct Drawing {
        QImage image;
        /// Where it goes, in the item's coordinates.
        QRectF place;
        /// The part of both that shows, in fractions.
        QRectF part{0, 0, 1, 1};
        /// Names what the picture shows, for a widget that can tell it before drawing: every widget that shows the
        /// same shares one texture, and `make` draws the image only when none of them holds it. The image is not kept
        /// once the texture has it.
        QString key;
        std::function<QImage()> make;
    };
    virtual Drawing draw() = 0;
    /// The widget has become visible.
    virtual void shown() {}

    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) final;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    bool m_stale = false;
};
