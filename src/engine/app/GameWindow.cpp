/*
 * The window holds one canvas item, scaled evenly and centred, and passes window events on through
 * callbacks. The canvas is always 1125 units wide, while its height follows the window's shape
 * between two limits; beyond them bars remain. Changes of size, screen or density lead to
 * fitCanvas, which recomputes everything from the current size.
 */
#include "engine/app/GameWindow.h"

#include "engine/base/Error.h"
#include "engine/widgets/Drawn.h"

#include <QScreen>
#include <QTimer>

GameWindow::GameWindow() : m_canvas(new QQuickItem(contentItem()))
{
    setColor(Qt::black);
    setMinimumSize({225, 400});
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);

    connect(this, &QWindow::widthChanged, this, &GameWindow::fitCanvas);
    connect(this, &QWindow::heightChanged, this, &GameWindow::fitCanvas);
    connect(this, &QWindow::screenChanged, this, &GameWindow::fitCanvas);
    // Any state but minimised reports false, so maximising the window does too.
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { shielded([&] { onHiddenChanged(state == Qt::WindowMinimized); }); });

    // Nine tenths of the free height, within limits, and half as wide: 800 free gives 360 x 720,
    // 1440 free gives 540 x 1080.
    const int height = std::clamp(screen()->availableSize().height() * 9 / 10, 640, 1080);
    resize(height / 2, height);
    fitCanvas();
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key may send repeated releases; only the real one counts.
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat())
            shielded(onBackKey);
    } else if (event->type() == QEvent::Close) {
        shielded(onClose);
    } else if (event->type() == QEvent::UpdateRequest) {
        if (const int delay = pictureDelay ? pictureDelay() : 0; delay > 0) {
            // Qt asks for no other picture while this one is due, so it is asked for again.
            QTimer::singleShot(delay, Qt::PreciseTimer, this, &QWindow::requestUpdate);
            return true;
        }
        // Reached only when the picture is not put off, so it runs once for each update passed on
        // to Qt.
        shielded(onBeforeDrawing);
    } else if (event->type() == QEvent::Resize) {
        fitCanvas();
    }
    return QQuickWindow::event(event);
}

void GameWindow::ignoreScreenDensity()
{
    m_usesScreenDensity = false;
    fitCanvas();
}

void GameWindow::fitCanvas()
{
    // The tighter side decides. A 900 x 1000 window gets min(0.8, 0.5) = 0.5, so the canvas covers
    // 562.5 of its width and leaves bars of 168.75. At 225 x 800 the scale is 0.2; the height of
    // 4000 units is cut to 2600, leaving 140 above and below.
    const qreal scale = std::min(width() / k_CanvasWidth, height() / k_LeastCanvasHeight);
    // A window without width or height would lead to a division by zero below.
    if (scale <= 0)
        return;
    const QSizeF canvas(k_CanvasWidth, std::min(std::ceil(height() / scale), k_GreatestCanvasHeight));
    const QSizeF bars = (size() - canvas * scale) / 2;
    contentItem()->setSize(size());
    m_canvas->setSize(canvas);
    m_canvas->setScale(scale);
    m_canvas->setPosition({std::round(bars.width()), std::round(bars.height())});
    // Rounding the height up can make the canvas overhang by a fraction of a unit, which gives a
    // slightly negative bar and needs no clipping.
    m_canvas->setClip(bars.width() >= 1 || bars.height() >= 1);
    Drawn::setPixelScale(m_usesScreenDensity ? scale * devicePixelRatio() : scale);
}
