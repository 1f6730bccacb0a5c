#include "engine/widgets/Baked.h"

#include "engine/scene/Wiring.h"
#include "engine/widgets/Drawn.h"

#include <utility>

#include <QtQuick/private/qquickitem_p.h>

REGISTER_QML_TYPE(Baked)

namespace {

QSet<Baked*>& allBaked()
{
    static QSet<Baked*> all;
    return all;
}

} // namespace

Baked::Baked()
{
    allBaked().insert(this);
}

// The layer is switched on once the item is complete: switched on earlier, it would be made at once and again
// at completion, and the first would be lost.
void Baked::componentComplete()
{
    QQuickItem::componentComplete();
    QQuickItemLayer* layer = QQuickItemPrivate::get(this)->layer();
    layer->setSmooth(true);
    layer->setEnabled(m_active);
    fit();
}

void Baked::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    if (isComponentComplete()) {
        QQuickItemPrivate::get(this)->layer()->setEnabled(active);
        fit();
    }
    emit activeChanged();
}

Baked::~Baked()
{
    allBaked().remove(this);
}

void Baked::refitAll()
{
    for (Baked* baked : std::as_const(allBaked()))
        baked->fit();
}

void Baked::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        fit();
}

void Baked::fit()
{
    if (!isComponentComplete() || !m_active)
        return;
    // At least a pixel, since an empty size would draw the layer at the item's size in units.
    const qreal scale = Drawn::pixelScale();
    QQuickItemPrivate::get(this)->layer()->setSize(
        QSize(std::max(1, qCeil(width() * scale)), std::max(1, qCeil(height() * scale))));
}

#include "moc_Baked.cpp"
