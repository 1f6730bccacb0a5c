#include "engine/widgets/Drawn.h"

#include "engine/base/Error.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace {

qreal pixelsPerUnit = 1;

QSet<Drawn*>& allDrawn()
{
    static QSet<Drawn*> all;
    return all;
}

/// One texture serves every widget that shows the same image. The render loop runs on the main thread.
std::shared_ptr<QSGTexture> textureOf(const QImage& image, QQuickWindow* window)
{
    static QHash<qint64, std::weak_ptr<QSGTexture>> textures;
    const qint64 key = image.cacheKey();
    std::shared_ptr<QSGTexture> texture = textures.value(key).lock();
    if (!texture) {
        texture.reset(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), [key](QSGTexture* gone) {
            textures.remove(key);
            delete gone;
        });
        textures.insert(key, texture);
    }
    return texture;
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
}

void Drawn::setPixelScale(qreal scale)
{
    // In steps, so that dragging the window's edge does not redraw everything at every pixel.
    scale = std::ceil(scale * 16) / 16;
    if (std::exchange(pixelsPerUnit, scale) == scale)
        return;
    for (Drawn* widget : std::as_const(allDrawn()))
        widget->update();
}

qreal Drawn::pixelScale()
{
    return pixelsPerUnit;
}

qreal Drawn::finePixelScale()
{
    return std::max(pixelsPerUnit, std::min(2 * pixelsPerUnit, 1.0));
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
    shielded([&] { drawing = draw(); });
    if (drawing.image.isNull() || drawing.part.isEmpty())
        return nullptr;

    if (!node)
        node = std::make_unique<PictureNode>();
    const std::shared_ptr<QSGTexture> texture = textureOf(drawing.image, window());
    node->setTexture(texture.get());
    node->shown = texture;
    node->setFiltering(QSGTexture::Linear);
    node->setRect(partOf(drawing.place, drawing.part));
    node->setSourceRect(partOf(drawing.image.rect(), drawing.part));
    return node.release();
}

void Drawn::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !data.boolValue)
        return;
    if (m_stale)
        update();
    shown();
}

#include "moc_Drawn.cpp"
