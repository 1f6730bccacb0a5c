/*
 * Works out at which pixel size a sprite is needed, and hands its base class either a finished
 * image or a key with a function that makes one. Linear fills only change the part of the texture
 * that shows, so every amount shares one picture. A radial fill below 1 cuts a sector out of a
 * styled picture held in m_styled. Whatever changes the look must go through restyle(), which
 * drops that picture; a new fill amount only asks for a redraw.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/Wiring.h"

#include <QPainter>
#include <QPainterPath>

#include <bit>
#include <span>

REGISTER_QML_TYPE(Image)

namespace {

/// Sizes are rounded up to a few steps an octave, so that one whose size is animated is not redrawn at every frame.
int steppedSize(qreal pixels)
{
    const int wanted = std::clamp(qCeil(pixels), 1, 4096);
    // An eighth of the power of two below, at least 1: 100 has a step of 8 and becomes 104, 1000
    // has a step of 64 and becomes 1024.
    const int step = std::max(1, static_cast<int>(std::bit_floor(unsigned(wanted))) / 8);
    return (wanted + step - 1) / step * step;
}

void recolour(QImage& image, const QColor& tint, bool grey)
{
    // Both sides are premultiplied, so alpha scales along with the colours: a half transparent red
    // (128, 0, 0, 128) turns opaque white into just that. The image must hold 32-bit premultiplied
    // pixels.
    const QRgb factors = qPremultiply(tint.rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const QRgb base = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
        pixel = qRgba(qRed(base) * qRed(factors) / 255, qGreen(base) * qGreen(factors) / 255,
                      qBlue(base) * qBlue(factors) / 255, qAlpha(base) * qAlpha(factors) / 255);
    }
}

/// What of `image` lies inside `shape`, with a smooth edge.
QImage masked(const QImage& image, const QPainterPath& shape)
{
    QImage inside(image.size(), QImage::Format_ARGB32_Premultiplied);
    inside.fill(Qt::transparent);
    QPainter painter(&inside);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, image);
    return inside;
}

QPainterPath sector(const QRectF& area, qreal degrees)
{
    QPainterPath path(area.center());
    // The ellipse is twice the area's size, so that its arc passes outside the corners. It starts
    // at 90 degrees, the top, and negative degrees run clockwise.
    path.arcTo(area.marginsAdded({area.width() / 2, area.height() / 2, area.width() / 2, area.height() / 2}), 90,
               degrees);
    path.closeSubpath();
    return path;
}

QRectF uncovered(Image::Fill fill, qreal amount)
{
    switch (fill) {
    case Image::FromLeft: return {0, 0, amount, 1};
    case Image::FromRight: return {1 - amount, 0, amount, 1};
    case Image::FromTop: return {0, 0, 1, amount};
    case Image::FromBottom: return {0, 1 - amount, 1, amount};
    // A radial fill is cut by the mask instead; at 0 the empty part keeps anything from being
    // drawn.
    default: return {0, 0, 1, amount > 0 ? 1.0 : 0.0};
    }
}

} // namespace

void Image::setSprite(const Sprite& sprite)
{
    if (std::exchange(m_sprite, sprite) == sprite)
        return;
    setImplicitSize(sprite.size().width(), sprite.size().height());
    restyle();
    emit sourceChanged();
}

void Image::setFillAmount(float amount)
{
    amount = Math::clamp01(amount);
    if (std::exchange(m_fillAmount, amount) == amount)
        return;
    update();
    emit fillAmountChanged();
}

void Image::restyle()
{
    m_styled = {};
    update();
}

Drawn::Drawing Image::draw()
{
    if (!m_sprite || size().isEmpty())
        return {};
    // Indexed by Scaling, so the order must match that enum.
    static constexpr Qt::AspectRatioMode k_Modes[] = {Qt::KeepAspectRatio, Qt::IgnoreAspectRatio,
                                                      Qt::KeepAspectRatioByExpanding};
    const QSizeF whole = QSizeF(m_sprite.size()).scaled(size(), k_Modes[m_scaling]);
    // Crop makes `whole` larger than the item: a square sprite in 200 by 100 scales to 200 by 200,
    // of which the middle 200 by 100 shows.
    QRectF place({}, whole.boundedTo(size()));
    place.moveCenter(boundingRect().center());

    const qreal scale = pixelScale();
    QSize wholePixels(steppedSize(whole.width() * scale), steppedSize(whole.height() * scale));
    // Such a sprite gains nothing from being enlarged here, as the texture is stretched anyway;
    // rounded corners do need the full size to come out smooth.
    if (!m_sprite.isDrawing() && m_radius == 0)
        wholePixels = wholePixels.boundedTo(m_sprite.size());
    // The 0.01 keeps a tiny floating-point excess from adding a pixel.
    const QSize pixels(qCeil(wholePixels.width() * place.width() / whole.width() - 0.01),
                       qCeil(wholePixels.height() * place.height() / whole.height() - 0.01));
    const qreal radius = m_radius * pixels.width() / place.width();

    // A radial fill masks the picture anew at every amount, so only that keeps its styled picture.
    const bool isRadial = m_fill == Clockwise || m_fill == CounterClockwise;
    if (isRadial && m_fillAmount < 1) {
        if (m_styled.size() != pixels)
            m_styled = styled(pixels, wholePixels, radius);
        const qreal degrees = (m_fill == Clockwise ? -360 : 360) * m_fillAmount;
        return {masked(m_styled, sector(m_styled.rect(), degrees)), place, uncovered(m_fill, m_fillAmount)};
    }
    m_styled = {};
    // Names everything that styled() depends on. A new property that alters the picture must join
    // it, or widgets that look different would share a texture. The fill stays out, since it only
    // selects the part.
    const QString key = QString("%1 %2x%3 %4x%5 %6 %7 %8")
                            .arg(m_sprite.id())
                            .arg(wholePixels.width())
                            .arg(wholePixels.height())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(m_color.rgba(), 0, 16)
                            .arg(m_grey)
                            .arg(radius);
    return {{}, place, uncovered(m_fill, m_fillAmount), key, [this, pixels, wholePixels, radius] {
                return styled(pixels, wholePixels, radius);
            }};
}

QImage Image::styled(QSize pixels, QSize whole, qreal radius) const
{
    QImage image = m_sprite.renderOnce(whole);
    if (pixels != whole && !image.isNull())
        image = image.copy({QPoint(whole.width() - pixels.width(), whole.height() - pixels.height()) / 2, pixels});
    if (m_grey || m_color != Qt::white) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        recolour(image, m_color, m_grey);
    }
    // Last, so that the corners rounded are those of the cropped piece.
    if (radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(image.rect(), radius, radius);
        image = masked(image, rounded);
    }
    return image;
}

#include "moc_Image.cpp"
