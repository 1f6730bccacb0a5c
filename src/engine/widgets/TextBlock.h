#pragma once

#include "engine/widgets/RichText.h"

#include <QTextLayout>

class Label;
class QPainterPath;

/// A label's text laid out at one size, ready to be measured or painted.
class TextBlock {
public:
    /// Wraps at `width` if the label wraps.
    TextBlock(const Label& label, RichText text, qreal fontSize, qreal width);
    /// The label's text at the largest size that fits its box, cut short if even the smallest does not.
    static std::unique_ptr<TextBlock> fitted(const Label& label);
    static RichText textOf(const Label& label);

    QSizeF size() const { return m_size; }
    bool wasCutShort() const { return m_cutShort; }
    /// How far the outline, the shadow and tall letters may reach beyond `size`.
    qreal overhang() const;
    /// With the block's top left corner at the origin.
    void paint(QPainter& painter) const;

private:
    struct Glyphs;
    bool fits(QSizeF box) const;
    QFont fontOf(const RichText::Run& run) const;
    void breakLines(qreal width);
    qreal scaleOfLine(const QTextLine& line) const;
    QBrush brushOf(const RichText::Run& run, const QTextLine& line) const;
    QPainterPath bent(const QPainterPath& letter, qreal baseline) const;
    void paintSprites(QPainter& painter) const;

    const Label& m_label;
    RichText m_text;
    qreal m_fontSize;
    QTextLayout m_layout;
    QSizeF m_size;
    bool m_splitsWord = false;
    bool m_cutShort = false;
};
