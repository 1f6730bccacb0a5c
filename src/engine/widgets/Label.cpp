/*
 * Shows a text or a translated key, sizes the label to it and paints it. Both ways of setting lead
 * to show(), which measures before it signals, so listeners find the new implicit size. Measuring
 * waits until the item is complete and visible; shown() makes up for what was put off. draw() then
 * takes the picture from LabelStore, or paints it directly where it may not be kept.
 */
#include "engine/widgets/Label.h"

#include "engine/app/Application.h"
#include "engine/scene/Wiring.h"
#include "engine/widgets/TextBlock.h"

#include <QDataStream>
#include <QPainter>

REGISTER_QML_TYPE(Label)

namespace {

// Shared by every label. While it is empty, a key is shown as it is.
std::function<QString(const QString&)> translate;

qreal offsetIn(qreal room, int alignment, int atStart, int atEnd)
{
    // With 40 units of room this gives 0, 40 or, centred, 20. Room is negative for a text larger
    // than the label, which then sticks out evenly when centred.
    return alignment & atStart ? 0 : alignment & atEnd ? room : room / 2;
}

} // namespace

void Label::setText(const QString& text)
{
    // Without its key, the label keeps this text when the translator changes.
    m_key.clear();
    show(text);
}

void Label::setPlainText(const QString& text)
{
    // Set first, since setText() may measure at once. It also holds for later texts.
    m_plain = true;
    setText(text);
}

void Label::setKey(const QString& key)
{
    // A template that binds both `key` and `text` leaves one of them empty.
    if (key.isEmpty() && m_key.isEmpty())
        return;
    m_key = key;
    show(translate && !key.isEmpty() ? translate(key) : key);
}

void Label::bindText(const QString& text)
{
    if (!text.isEmpty() || m_key.isEmpty())
        setText(text);
}

QString Label::shownText() const
{
    return TextBlock::textOf(*this).withoutSprites();
}

bool Label::isCutShort() const
{
    return !m_text.isEmpty() && TextBlock::fitted(*this)->wasCutShort();
}

void Label::setTranslator(std::function<QString(const QString&)> translator)
{
    translate = std::move(translator);
    if (!Application::exists())
        return;
    // Labels without a key return early from setKey() and keep their text.
    for (Label* label : Scene::findAllInChildren<Label>(Scene::root(), Scene::Search::WithInactive))
        label->setKey(label->m_key);
}

void Label::show(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    measure();
    emit textChanged();
}

void Label::componentComplete()
{
    Drawn::componentComplete();
    measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    Drawn::geometryChange(now, before);
    // Without a width of its own, the label's width follows the implicit one that measure() sets,
    // and would start another measuring.
    if (m_wrap && widthValid() && now.width() != before.width())
        measure();
}

void Label::shown()
{
    // A hidden label also "shows" when its parent lets go of it, as it does while it is being destroyed.
    if (m_unmeasured && parentItem())
        measure();
}

void Label::measure()
{
    if (!isComponentComplete())
        return;
    m_unmeasured = !isVisible();
    if (m_unmeasured)
        return;
    update();
    if (m_text.isEmpty()) {
        // An empty label keeps the height of one line.
        setImplicitSize(0, m_size * m_lineHeight);
        return;
    }
    const auto sizeAt = [this](qreal width) {
        // The key must list whatever affects the size, or a label could get the size of another.
        return LabelStore::measured(
            {m_text, m_family, m_weight, m_size, m_lineHeight, width, m_plain, m_wrap, m_capitals},
            [&] { return TextBlock(*this, TextBlock::textOf(*this), m_size, width).size(); });
    };
    const QSizeF natural = sizeAt(0);
    // The width first: a template may derive the label's width from it.
    setImplicitWidth(std::ceil(natural.width()));
    // Read after the implicit width is set, as that may change width(). A text 300 wide in a label
    // of 200 wraps, and its height is taken at 200.
    const bool wraps = m_wrap && width() > 0 && width() < natural.width();
    setImplicitHeight(std::ceil(wraps ? sizeAt(width()).height() : natural.height()));
}

void Label::setBend(std::function<float(float)> lift)
{
    m_bend = std::move(lift);
    update();
}

QByteArray Label::pictureFacts() const
{
    QByteArray facts;
    QDataStream stream(&facts, QIODevice::WriteOnly);
    // Everything that paintText() uses belongs here, the pixel scale included; a property left out
    // would bring back an outdated picture.
    stream << m_text << m_plain << m_family << qint32(m_weight) << m_size << m_minimumSize << m_wrap << m_capitals
           << m_lineHeight << qint32(m_horizontalAlignment) << qint32(m_verticalAlignment) << m_color << m_bottomColor
           << m_outlineColor << m_outlineWidth << m_shadowColor << m_shadowOffset << size() << pixelScale();
    return facts;
}

Drawn::Drawing Label::draw()
{
    if (m_text.isEmpty() || size().isEmpty())
        return {};
    // A bent text follows a function, and an inline sprite's picture may change under its name: neither is kept.
    const bool isKept = !m_bend && (m_plain || !m_text.contains(QLatin1String("<sprite")));
    LabelStore::Picture picture =
        isKept ? LabelStore::drawn(pictureFacts(), [this] { return paintText(); }) : paintText();
    return {std::move(picture.image), picture.place};
}

LabelStore::Picture Label::paintText() const
{
    const std::unique_ptr<TextBlock> block = TextBlock::fitted(*this);
    const QSizeF room = size() - block->size();
    const QPointF corner(offsetIn(room.width(), m_horizontalAlignment, Qt::AlignLeft, Qt::AlignRight),
                         offsetIn(room.height(), m_verticalAlignment, Qt::AlignTop, Qt::AlignBottom));

    const qreal scale = pixelScale();
    const QPointF overhang(block->overhang(), block->overhang());
    // The overhang is added on every side, so that what is painted beyond the block's own size is
    // not cut off.
    QImage image(((block->size() + 2 * QSizeF(overhang.x(), overhang.y())) * scale).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(overhang);
    block->paint(painter);
    painter.end();
    // The size comes from the rounded image, so that its pixels match the screen's: 54.3 units at
    // scale 2 make 109 pixels, placed over 54.5 units.
    return {image, {corner - overhang, QSizeF(image.size()) / scale}};
}

#include "moc_Label.cpp"
