#include "engine/widgets/Drawn.h"

#include "engine/base/Error.h"
#include "engine/widgets/Baked.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QTimer>

namespace {

qreal pixelsPerUnit = 1;

QSet<Drawn*>& allDrawn()
{
    static QSet<Drawn*> all;
    return all;
}

/// One texture serves every widget that shows the same picture, found by the drawing's key or else by the image.
/// It lives as long as some node shows it. The render loop runs on the main thread.
QHash<QString, std::weak_ptr<QSGTexture>>& textures()
{
    static QHash<QString, std::weak_ptr<QSGTexture>> all;
    return all;
}

std::shared_ptr<QSGTexture> textureOf(const QString& key, const QImage& image, QQuickWindow* window)
{
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                                        [key](QSGTexture* gone) {
                                            textures().remove(key);
                                            delete gone;
                                        });
    textures().insert(key, texture);
    return texture;
}

/// A widget that stays hidden for this long lets its picture go; one shown again soon after keeps it, so that
/// something that blinks is not drawn anew each time it comes back.
constexpr qint64 k_HiddenKeepMs = 2000;

/// The widgets hidden lately, with the time each was hidden.
struct Hidden {
    QHash<Drawn*, qint64> since;
    QElapsedTimer clock;
    QTimer sweep;

    Hidden()
    {
        clock.start();
        sweep.setInterval(k_HiddenKeepMs / 2);
        QObject::connect(&sweep, &QTimer::timeout, [this] { letGo(); });
    }

    void letGo()
    {
        const qint64 now = clock.elapsed();
        for (auto it = since.begin(); it != since.end();) {
            if (now - it.value() < k_HiddenKeepMs) {
                ++it;
                continue;
            }
            // Drawn again while hidden, it gives its node back, and with it its share of the texture.
            if (!it.key()->isVisible())
                it.key()->update();
            it = since.erase(it);
        }
        if (since.isEmpty())
            sweep.stop();
    }
};

Hidden& hidden()
{
    static Hidden& all = *new Hidden;
    return all;
}

QRectF partOf(const QRectF& whole, const QRectF& part)
{
    return {whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(), part.width() * whole.width(),
            part.height() * whole.height()};
}

struct PictureNode : QSGSimpleTextureNode {
    std::shared_ptr<QSGTexture> shown;
};

} // namespace

Drawn::Drawn()
{
    setFlag(ItemHasContents);
    allDrawn().insert(this);
}

Drawn::~Drawn()
{
    allDrawn().remove(this);
    hidden().since.remove(this);
}

void Drawn::setPixelScale(qreal scale)
{
    // In steps, so that dragging the window's edge does not redraw everything at every pixel.
    scale = std::ceil(scale * 16) / 16;
    if (std::exchange(pixelsPerUnit, scale) == scale)
        return;
    for (Drawn* widget : std::as_const(allDrawn()))
        widget->update();
    Baked::refitAll();
}

qreal Drawn::pixelScale()
{
    return pixelsPerUnit;
}

void Drawn::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* Drawn::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    // Qt asks hidden items too. Their turn comes when they are shown.
    m_stale = !isVisible();
    if (m_stale)
        return nullptr;
    Drawing drawing;
    std::shared_ptr<QSGTexture> texture;
    shielded([&] {
        drawing = draw();
        if (drawing.part.isEmpty())
            return;
        if (!drawing.key.isEmpty())
            texture = textures().value(drawing.key).lock();
        if (texture)
            return;
        if (drawing.image.isNull() && drawing.make)
            drawing.image = drawing.make();
        if (drawing.image.isNull())
            return;
        const QString key = drawing.key.isEmpty() ? "image:" + QString::number(drawing.image.cacheKey()) : drawing.key;
        texture = textures().value(key).lock();
        if (!texture)
            texture = textureOf(key, drawing.image, window());
    });
    if (!texture)
        return nullptr;

    if (!node)
        node = std::make_unique<PictureNode>();
    node->setTexture(texture.get());
    node->shown = texture;
    node->setFiltering(QSGTexture::Linear);
    node->setRect(partOf(drawing.place, drawing.part));
    node->setSourceRect(partOf(QRectF({}, texture->textureSize()), drawing.part));
    return node.release();
}

void Drawn::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    if (!data.boolValue) {
        hidden().since.insert(this, hidden().clock.elapsed());
        if (!hidden().sweep.isActive())
            hidden().sweep.start();
        return;
    }
    hidden().since.remove(this);
    if (m_stale)
        update();
    shown();
}

#include "moc_Drawn.cpp"
