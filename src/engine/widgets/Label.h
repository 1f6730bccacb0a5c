#pragma once

#include "engine/widgets/Drawn.h"
#include "engine/widgets/LabelStore.h"

#include <QColor>

#include <functional>

/// Text that shrinks to fit its box, with an outline, a shadow and inline sprites.
///
/// `<sprite=…>`, `<size=…>`, `<color=…>`, `<b>` and `<br>` are understood; everything else shows as it is written, and
/// nothing is ever fetched. assets/data/inline-sprites.json gives the picture of `<sprite="name" index=0>`.
/// Without a width or height of its own, the label takes that of its text, once it is shown.
class Label : public Drawn {
    Q_OBJECT

public:
    Q_PROPERTY(QString text READ text WRITE bindText NOTIFY textChanged)
    /// A key of the language table. The label follows the language until `text` is set.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY textChanged)
    /// No tag is understood: for whatever other players wrote.
    DRAWN_PROPERTY(bool, plain, measure)
    DRAWN_PROPERTY(QString, family, measure)
    DRAWN_PROPERTY(int, weight, measure)
    DRAWN_PROPERTY(qreal, size, measure)
    /// Best fit goes no smaller; what still does not fit is cut short with an ellipsis.
    DRAWN_PROPERTY(qreal, minimumSize, measure)
    DRAWN_PROPERTY(bool, wrap, measure)
    DRAWN_PROPERTY(bool, capitals, measure)
    DRAWN_PROPERTY(qreal, lineHeight, measure)
    /// Qt.AlignLeft and the like; centred both ways unless set.
    DRAWN_PROPERTY(int, horizontalAlignment, update)
    DRAWN_PROPERTY(int, verticalAlignment, update)
    DRAWN_PROPERTY(QColor, color, update)
    /// When set, each line shades from `color` at the top to this.
    DRAWN_PROPERTY(QColor, bottomColor, update)
    DRAWN_PROPERTY(QColor, outlineColor, update)
    DRAWN_PROPERTY(qreal, outlineWidth, update)
    DRAWN_PROPERTY(QColor, shadowColor, update)
    /// How far the shadow lies below the text.
    DRAWN_PROPERTY(qreal, shadowOffset, update)

    QString text() const { return m_text; }
    void setText(const QString& text);
    /// Sets the text and makes the label `plain`.
    void setPlainText(const QString& text);
    QString key() const { return m_key; }
    void setKey(const QString& key);
    /// The text as the player reads it, without tags and sprites.
    QString shownText() const;
    /// Whether even the smallest size leaves some of the text out.
    bool isCutShort() const;

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { write_color(color); }
    bool isPlain() const { return m_plain; }
    bool hasOutline() const { return m_outlineWidth > 0; }
    void setOutlineColor(const QColor& color) { write_outlineColor(color); }
    void setFamily(const QString& family) { write_family(family); }
    qreal fontSize() const { return m_size; }
    void setFontSize(qreal size) { write_size(size); }

    /// Bends the text: `lift` says how far a letter rises, from the left end (0) to the right (1), and each letter
    /// leans with the slope there.
    void setBend(std::function<float(float along)> lift);

    /// Says how keys become texts, and translates every keyed label again. Call it whenever the language changes.
    static void setTranslator(std::function<QString(const QString& key)> translator);

signals:
    void textChanged();

private:
    friend class TextBlock;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    Drawing draw() override;
    /// All that the label's picture depends on.
    QByteArray pictureFacts() const;
    LabelStore::Picture paintText() const;
    void shown() override;
    void bindText(const QString& text);
    void show(const QString& text);
    void measure();

    QString m_text;
    QString m_key;
    std::function<float(float)> m_bend;
    /// Hidden labels are measured when they are shown: a page that is not open lays out none of its text.
    bool m_unmeasured = false;
    bool m_plain = false;
    QString m_family = "Quicksand";
    int m_weight = 700;
    qreal m_size = 44;
    qreal m_minimumSize = 22;
    bool m_wrap = false;
    bool m_capitals = false;
    qreal m_lineHeight = 1.2;
    int m_horizontalAlignment = Qt::AlignHCenter;
    int m_verticalAlignment = Qt::AlignVCenter;
    QColor m_color = Qt::white;
    QColor m_bottomColor;
    QColor m_outlineColor = Qt::black;
    qreal m_outlineWidth = 0;
    QColor m_shadowColor = QColor(0, 0, 0, 90);
    qreal m_shadowOffset = 0;
};
