/*
 * Turns a label's tagged text into bare text and runs that say how each stretch of it looks. A
 * parse goes through the source from left to right and hands one builder the text before each tag,
 * then the tag. Style tags change the builder's current style, which whatever is added next takes,
 * so the runs follow one another without gaps and cover the whole text.
 */
#include "engine/widgets/RichText.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <QFile>
#include <QRegularExpression>

namespace {

Sprite inlineSprite(const QString& attributes)
{
    static const Value pictures = [] {
        QFile file(":/data/inline-sprites.json");
        file.open(QIODevice::ReadOnly);
        return Value::fromJson(file.readAll()).value_or(Value());
    }();
    const QString name = attributes.section('"', 1, 1);
    const QString picture = pictures.get(name).text();
    if (picture.isEmpty())
        Log::defect("There is no inline sprite \"" + name + '"');
    return Sprite(picture);
}

/// "40", "+8", "-8" or "120%".
qreal scaleOf(QString size, qreal labelSize)
{
    const bool isPercentage = size.endsWith('%');
    const bool isRelative = size.startsWith('+') || size.startsWith('-');
    const qreal number = size.remove('%').toDouble();
    // In a label of size 40, "+8" gives 1 + 8 / 40 = 1.2, "20" gives 0.5 and "120%" gives 1.2. The
    // percent sign is looked at first, so a plus before a percentage does not add it to 1.
    const qreal scale = isPercentage ? number / 100 : (isRelative ? 1 : 0) + number / labelSize;
    // Zero, less than zero or no number at all leaves the label's own size.
    return scale > 0 ? std::clamp(scale, 0.2, 5.0) : 1;
}

/// "#RRGGBB", "#RRGGBBAA" or a colour's name.
QColor colorOf(const QString& name)
{
    // QColor reads eight digits with the alpha first, so "#11223380" is handed over as
    // "#80112233".
    return name.size() == 9 && name.startsWith('#') ? QColor('#' + name.right(2) + name.mid(1, 6)) : QColor(name);
}

class Builder {
public:
    void addText(QString text)
    {
        if (!text.isEmpty())
            add(text.remove('\r').replace('\n', QChar::LineSeparator), {});
    }

    void addTag(const QString& tag, bool closes, const QString& attributes, qreal labelSize)
    {
        const QString value = attributes.mid(1).remove('"').trimmed();
        if (tag == "br") {
            addText("\n");
        } else if (tag == "sprite") {
            if (const Sprite sprite = closes ? Sprite() : inlineSprite(attributes))
                add(RichText::k_SpriteMark, sprite);
        } else if (tag == "b") {
            m_bold = !closes;
        } else if (tag == "color") {
            change(m_colors, closes, colorOf(value));
        } else {
            change(m_scales, closes, scaleOf(value, labelSize));
        }
    }

    RichText result;

private:
    // The first entry stands for the label's own style and is never taken off: a stray closing tag
    // does nothing, and `add` can always read the last entry.
    template <class T> static void change(List<T>& nesting, bool closes, const T& value)
    {
        if (!closes)
            nesting.push_back(value);
        else if (nesting.count() > 1)
            nesting.pop_back();
    }

    void add(const QString& text, const Sprite& sprite)
    {
        result.runs.push_back(
            {int(result.text.size()), int(text.size()), m_colors.back(), m_scales.back(), m_bold, sprite});
        result.text += text;
    }

    List<QColor> m_colors{QColor()};
    List<qreal> m_scales{1.0};
    bool m_bold = false;
};

} // namespace

RichText RichText::parse(const QString& source, qreal labelSize)
{
    if (!source.contains('<'))
        return plain(source);
    // After its name a tag must end or go on with `=`, a space or `/`, so `<bold>` stays text.
    static const QRegularExpression k_Tag("<(/?)(sprite|size|color|br|b)([= /][^<>]*)?>");
    Builder builder;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : k_Tag.globalMatch(source)) {
        builder.addText(source.mid(done, tag.capturedStart() - done));
        builder.addTag(tag.captured(2), tag.capturedLength(1) > 0, tag.captured(3), labelSize);
        done = tag.capturedEnd();
    }
    builder.addText(source.mid(done));
    return builder.result;
}

RichText RichText::plain(const QString& source)
{
    Builder builder;
    builder.addText(source);
    return builder.result;
}

QString RichText::withoutSprites() const
{
    QString words;
    for (const Run& run : runs) {
        // The run tells a sprite from a letter, since the mark is an ordinary M that words may
        // hold too.
        if (!run.sprite)
            words += text.mid(run.start, run.length);
    }
    return words.replace(QChar::LineSeparator, '\n').trimmed();
}
