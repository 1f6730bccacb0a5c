/*
 * Lays out a label's rich text with QTextLayout and paints it as vector outlines. fitted makes
 * trial blocks, searching first for a font size and then, if need be, for a length of text. The
 * constructor turns the runs into fonts and ends in breakLines, which fills m_size, m_splitsWord
 * and the line positions that measuring and painting rely on. paint gathers the glyph outlines by
 * line and run, bends them if the label asks for it, and stacks shadow, outline, fill and inline
 * pictures. The block holds a reference to its label and reads the style again while painting, so
 * the label must outlive it.
 */
#include "engine/widgets/TextBlock.h"

#include "engine/widgets/Label.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <unordered_map>

namespace {

// Line width for text that isn't wrapped, in pixels: wide enough that width alone doesn't break a
// line.
constexpr qreal k_Unbounded = 1e6;
/// In font sizes.
constexpr qreal k_SpriteSide = 1.15;
// The room an inline picture keeps before itself, so that it stands clear of a number or word just before it.
constexpr qreal k_SpriteLead = 0.25;
// Share of the font size that a capital is taken to rise above the baseline. Line centring,
// gradients and inline pictures all use it, so they stay aligned with each other.
constexpr qreal k_CapitalHeight = 0.72;

/// The first `length` characters and an ellipsis.
RichText shortened(RichText text, int length)
{
    // A cut between the two halves of a surrogate pair would leave a broken character, so the cut
    // moves one unit back.
    if (length > 0 && text.text[length - 1].isHighSurrogate())
        --length;
    // Runs are taken to be in order and without gaps. Cutting runs 0-4 and 5-8 at length 7 keeps
    // the first, trims the second to two characters, and adds a run at 7 for the ellipsis, in the
    // default style.
    text.runs.removeIf([length](const RichText::Run& run) { return run.start >= length; });
    if (!text.runs.empty())
        text.runs.back().length = length - text.runs.back().start;
    text.runs.push_back({.start = length, .length = 1});
    text.text = text.text.left(length) + QChar(0x2026);
    return text;
}

/// The largest whole number from `low` to `high` that `holds`, which must hold up to some point only; at least `low`.
template <class Predicate> int largestThat(int low, int high, Predicate holds)
{
    while (low < high) {
        // Rounds up so that the range shrinks each time: between 3 and 4 it tries 4, whereas 3
        // would set low to itself for ever. The starting low is never tested, so a caller who
        // needs to know whether it holds must ask again.
        const int middle = (low + high + 1) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

/// A letter's outline at the font's size. Loading one runs the font's hinting program every time, and a screen draws
/// the same few dozen letters over and over, so the outlines drawn are kept, up to a bound.
QPainterPath outlineOf(const QRawFont& font, quint32 glyph)
{
    struct Letter {
        QRawFont font;
        quint32 glyph;
        bool operator==(const Letter&) const = default;
    };
    struct Hash {
        size_t operator()(const Letter& letter) const { return qHashMulti(0, letter.font, letter.glyph); }
    };
    constexpr size_t k_MostKept = 4096;
    // One cache for each thread, so no lock is needed. It is emptied whole at the bound, which is
    // why the function returns a copy of the path and not a reference into the map.
    thread_local std::unordered_map<Letter, QPainterPath, Hash> kept;

    Letter letter{font, glyph};
    if (const auto found = kept.find(letter); found != kept.end())
        return found->second;
    if (kept.size() >= k_MostKept)
        kept.clear();
    return kept.emplace(std::move(letter), font.pathForGlyph(glyph)).first->second;
}

} // namespace

/// Letters of one style on one line. Emoji have no outline, and are drawn by their font.
struct TextBlock::Glyphs {
    QBrush brush;
    QPainterPath outline;
    QList<QGlyphRun> pictures;

    // Glyph outlines start at their own origin on the baseline, so each is moved to its position
    // in the layout, whose y is the baseline that bent turns it about. Emoji runs are set aside
    // whole, and so get no bend, outline or shadow.
    void add(const QGlyphRun& run, const TextBlock& block)
    {
        const QRawFont font = run.rawFont();
        if (font.familyName().contains("Emoji")) {
            pictures.append(run);
            return;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            outline.addPath(block.bent(outlineOf(font, indexes[i]).translated(positions[i]), positions[i].y()));
    }
};

// fontOf({}) already reads m_label and m_fontSize while m_layout is being built, so both must stay
// declared before m_layout.
TextBlock::TextBlock(const Label& label, RichText text, qreal fontSize, qreal width)
    : m_label(label), m_text(std::move(text)), m_fontSize(fontSize), m_layout(m_text.text, fontOf({}))
{
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Run& run : m_text.runs) {
        // Such a run looks like the layout's base font. Its colour, if it has one, plays no part
        // in layout and is applied by brushOf.
        if (run.scale == 1 && !run.bold && !run.sprite)
            continue;
        QTextCharFormat format;
        format.setFont(fontOf(run));
        formats.append({run.start, run.length, format});
    }
    m_layout.setFormats(formats);
    // Keeps the shaped glyphs after the layout ends, since paint asks the lines for them later.
    m_layout.setCacheEnabled(true);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(label.m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    m_layout.setTextOption(option);
    // Must come last, as the lines are broken with the formats and options set above. A wrapping
    // label that has no width yet is laid out unbounded.
    breakLines(label.m_wrap && width > 0 ? width : k_Unbounded);
}

RichText TextBlock::textOf(const Label& label)
{
    return label.m_plain ? RichText::plain(label.m_text) : RichText::parse(label.m_text, label.m_size);
}

// Tries the full size, then whole pixel sizes down to the minimum, then shorter texts at the size
// found. With size 40 and minimum 20, the search covers 20 to 39 and starts at 30. If the minimum
// isn't below the full size, the range is empty and the size stays as it is.
std::unique_ptr<TextBlock> TextBlock::fitted(const Label& label)
{
    const RichText text = textOf(label);
    const auto make = [&](const RichText& text, qreal size) {
        return std::make_unique<TextBlock>(label, text, size, label.width());
    };
    auto block = make(text, label.m_size);
    if (block->fits(label.size()))
        return block;

    const int smallest = qRound(std::min(label.m_minimumSize, label.m_size));
    const int size =
        largestThat(smallest, qRound(label.m_size) - 1, [&](int size) { return make(text, size)->fits(label.size()); });
    block = make(text, size);
    // Looser than fits: a word may be split, and a single line may be too tall. It decides whether
    // the text at the size found can stay whole, because largestThat may return the smallest size
    // without that size fitting.
    const auto isInside = [&](const TextBlock& block) {
        return block.m_size.width() <= label.width() + 1 &&
               (block.m_size.height() <= label.height() + 1 || block.m_layout.lineCount() == 1);
    };
    if (block->fits(label.size()) || isInside(*block))
        return block;

    // The whole text is known to be too big, so the search stops one character short of it. Length
    // 0 leaves the ellipsis alone, which is returned even if the box is too small for it.
    const int length = largestThat(0, int(text.text.size()) - 1,
                                   [&](int length) { return isInside(*make(shortened(text, length), size)); });
    block = make(shortened(text, length), size);
    block->m_cutShort = true;
    return block;
}

bool TextBlock::fits(QSizeF box) const
{
    // The leading above the first line and below the last may stick out.
    const qreal leading = m_fontSize * std::max(m_label.m_lineHeight - 1, 0.0);
    // The extra pixel absorbs rounding. Two lines at size 20 and line height 1.5 measure 60, of
    // which 10 is leading, so they fit a box 50 high. A split word fails whatever the box, which
    // drives fitted to a smaller size.
    return !m_splitsWord && m_size.width() <= box.width() + 1 && m_size.height() - leading <= box.height() + 1;
}

// Sizes are rounded to whole pixels and kept at 1 or more, since Qt refuses a pixel size of 0.
// Families after the label's own serve as fallbacks for glyphs it lacks.
QFont TextBlock::fontOf(const RichText::Run& run) const
{
    const qreal size = m_fontSize * run.scale;
    QFont font(QStringList{m_label.m_family, "Lato", "DejaVu Sans", "Noto Color Emoji"});
    font.setPixelSize(std::max(qRound(size), 1));
    font.setWeight(run.bold ? QFont::Black : static_cast<QFont::Weight>(m_label.m_weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setCapitalization(m_label.m_capitals ? QFont::AllUppercase : QFont::MixedCase);
    if (run.sprite) {
        // Letter spacing widens the mark character until it takes up the picture's room, 1.5 font
        // sizes. At size 20 that is 30, so a mark 8 wide gets a spacing of 22. The mark must be
        // measured before the spacing is set, or the spacing would count in its width.
        const qreal markWidth = QFontMetricsF(font).horizontalAdvance(RichText::k_SpriteMark);
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * (k_SpriteLead + k_SpriteSide + 0.1) - markWidth);
    }
    return font;
}

void TextBlock::breakLines(qreal width)
{
    m_size = {0, 0};
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        m_size.setWidth(std::max(m_size.width(), line.naturalTextWidth()));
        const int start = line.textStart();
        // A line that starts between two letters or digits means the wrap had to break inside a
        // word.
        m_splitsWord |= start > 0 && m_text.text[start - 1].isLetterOrNumber() && m_text.text[start].isLetterOrNumber();
    }
    m_layout.endLayout();

    // Capitals sit in the middle of their line, whatever ascent the font declares.
    const int alignment = m_label.m_horizontalAlignment;
    const qreal shift = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
    // A second pass, because aligning a line needs the width of the widest one, known only once
    // the lines are broken.
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        const qreal size = m_fontSize * scaleOfLine(line);
        const qreal height = size * m_label.m_lineHeight;
        const qreal baseline = m_size.height() + (height + size * k_CapitalHeight) / 2;
        const qreal left = (m_size.width() - line.naturalTextWidth()) * shift;
        line.setPosition({left - line.naturalTextRect().left(), baseline - line.ascent()});
        m_size.rheight() += height;
    }
}

// The largest scale among the runs that touch the line, so one big word makes its whole line
// taller. A line that no run touches counts as 1.
qreal TextBlock::scaleOfLine(const QTextLine& line) const
{
    qreal scale = 0;
    for (const RichText::Run& run : m_text.runs) {
        if (run.start < line.textStart() + line.textLength() && run.start + run.length > line.textStart())
            scale = std::max(scale, run.scale);
    }
    return scale > 0 ? scale : 1;
}

qreal TextBlock::overhang() const
{
    // The bend is a function of the position along the width, from 0 to 1, and is sampled at 17
    // points including both ends. Without a bend the loop doesn't run and lift stays 0.
    constexpr int samples = 16;
    qreal lift = 0;
    for (int i = 0; m_label.m_bend && i <= samples; ++i)
        lift = std::max(lift, std::abs(m_label.m_bend(float(i) / samples)) + m_fontSize * 0.25);
    // At size 40 with outline 2, shadow -3 and no bend this gives 2 + 3 + 10 = 15. The outline and
    // shadow count in full here although paint scales them down with shrunken text.
    return m_label.m_outlineWidth + std::abs(m_label.m_shadowOffset) + m_fontSize * 0.25 + lift;
}

QPainterPath TextBlock::bent(const QPainterPath& letter, qreal baseline) const
{
    if (!m_label.m_bend || letter.isEmpty())
        return letter;
    const auto liftAt = [this](qreal x) { return m_label.m_bend(static_cast<float>(x / m_size.width())); };
    const qreal middle = letter.boundingRect().center().x();
    // Qt applies these steps to the points from the last to the first: the letter's foot goes to
    // the origin, is turned to the slope of the curve, and is put back raised by the lift. The
    // slope is the change of lift across one pixel, negated because y points down. The letter is
    // moved and turned but never distorted.
    return QTransform()
        .translate(middle, baseline - liftAt(middle))
        .rotateRadians(-std::atan(liftAt(middle + 0.5) - liftAt(middle - 0.5)))
        .translate(-middle, -baseline)
        .map(letter);
}

QBrush TextBlock::brushOf(const RichText::Run& run, const QTextLine& line) const
{
    // A run's own colour beats the label's shading and is drawn flat.
    if (run.color.isValid() || !m_label.m_bottomColor.isValid())
        return run.color.isValid() ? run.color : m_label.m_color;
    const qreal baseline = line.y() + line.ascent();
    // The gradient spans the capitals of this line, so each line is shaded afresh. Beyond its ends
    // it keeps the end colours, so descenders take the bottom colour.
    QLinearGradient shading(0, baseline - m_fontSize * run.scale * k_CapitalHeight, 0, baseline);
    shading.setStops({{0, m_label.m_color}, {1, m_label.m_bottomColor}});
    return shading;
}

// Letters are collected first and painted in layers afterwards, so that the outline of one letter
// can't cover the fill of its neighbour.
void TextBlock::paint(QPainter& painter) const
{
    List<Glyphs> pieces;
    QPainterPath letters;
    // With the winding rule, overlapping letters merge; Qt's default odd-even rule would cut holes
    // where they cross.
    letters.setFillRule(Qt::WindingFill);
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        for (const RichText::Run& run : m_text.runs) {
            // The part of the run on this line: a run over 3 to 12 on a line over 5 to 10 gives 5
            // to 10. Sprite runs are skipped, so their mark character is never drawn.
            const int from = std::max(run.start, line.textStart());
            const int to = std::min(run.start + run.length, line.textStart() + line.textLength());
            if (run.sprite || from >= to)
                continue;
            Glyphs& piece = pieces.emplace_back(Glyphs{brushOf(run, line)});
            piece.outline.setFillRule(Qt::WindingFill);
            for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from))
                piece.add(glyphs, *this);
            letters.addPath(piece.outline);
        }
    }

    // The outline and the shadow shrink with the text.
    const qreal shrunk = m_fontSize / m_label.m_size;
    QPainterPath silhouette = letters;
    if (m_label.m_outlineWidth > 0) {
        // The pen is twice the outline's width because half of the stroke falls inside the letter,
        // where the fill covers it. Text shrunk from 40 to 30 turns an outline of 4 into 3, and so
        // a pen of 6.
        QPainterPathStroker stroker(
            QPen(Qt::black, 2 * m_label.m_outlineWidth * shrunk, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        silhouette = stroker.createStroke(letters);
    }
    if (m_label.m_shadowOffset != 0)
        painter.fillPath(silhouette.translated(0, m_label.m_shadowOffset * shrunk), m_label.m_shadowColor);
    if (m_label.m_outlineWidth > 0)
        painter.fillPath(silhouette, m_label.m_outlineColor);
    for (const Glyphs& piece : pieces) {
        painter.fillPath(piece.outline, piece.brush);
        for (const QGlyphRun& emoji : piece.pictures)
            painter.drawGlyphRun({}, emoji);
    }
    paintSprites(painter);
}

void TextBlock::paintSprites(QPainter& painter) const
{
    for (const RichText::Run& run : m_text.runs) {
        if (!run.sprite)
            continue;
        const QTextLine line = m_layout.lineForTextPosition(run.start);
        const qreal size = m_fontSize * run.scale;
        const qreal side = size * k_SpriteSide;
        // The picture fits a square of 1.15 font sizes and keeps its proportions: at size 20, one
        // of 200 by 100 becomes 23 by 11.5. It is centred on the middle of the capitals.
        QRectF place({}, QSizeF(run.sprite.size()).scaled(side, side, Qt::KeepAspectRatio));
        place.moveCenter({line.cursorToX(run.start) + size * k_SpriteLead + side / 2,
                          line.y() + line.ascent() - size * k_CapitalHeight / 2});
        // Rendered at the painter's horizontal scale, so that the picture has the pixels the
        // screen will show.
        painter.drawImage(place, run.sprite.render((place.size() * painter.transform().m11()).toSize()));
    }
}
