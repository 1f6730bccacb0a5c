/*
 * Rubs transparent holes into a private copy of a picture and ends once enough pixels are gone.
 * Presses and drags become lists of points for eraseAt, which clears a disc around each and shows
 * the changed copy. The first stroke that lands on the picture also starts a periodic check, which
 * compares the count of cleared pixels with the end rate.
 */
#include "ui/widgets/EraseMask.h"

#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(EraseMask)

void EraseMask::onCreate()
{
    // The 32-bit format has an alpha channel and lets eraseDisc treat a scan line as QRgb values.
    MyTex = m_UiTex->sprite().render(m_UiTex->size().toSize()).convertToFormat(QImage::Format_ARGB32);
    m_UiTex->setSprite(Sprite::fromImage(MyTex));

    auto* area = require<PointerArea>();
    area->setKeepMouseGrab(true);
    area->onPointerDown.add(this, &EraseMask::OnPointerDown);
    area->onPointerMove.add(this, &EraseMask::OnDrag);
    area->onPointerUp.add(this, [this](Vec2) { OnPointerUp(); });
}

void EraseMask::OnPointerDown(Vec2 point)
{
    penultPos = point;
    eraseAt({point});
}

void EraseMask::OnDrag(Vec2 point)
{
    constexpr int mostSegments = 10;
    const Vec2 from = std::exchange(lastPos, point);
    const float length = from.distanceToPoint(point);
    // The first move after a press just records its point, since lastPos still belongs to the
    // stroke before.
    if (!std::exchange(twoPoints, true) || length <= distance)
        return;

    // A move of 30 with a radius of 12 gives 2 segments; one of 200 would give 16 and is held to
    // 10.
    const int segments = std::clamp(Math::truncate<int>(length / radius), 1, mostSegments);
    List<Vec2> stroke;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // A quadratic Bezier curve with penultPos as its control point, which rounds off the
        // corners between moves.
        stroke.push_back((1 - t) * (1 - t) * from + 2 * t * (1 - t) * penultPos + t * t * point);
    }
    eraseAt(stroke);
    if (segments > 1)
        penultPos = stroke[segments - 1];
}

void EraseMask::eraseAt(const List<Vec2>& points)
{
    constexpr double checkPeriod = 0.2;
    // Counting visits every point, where a search for the first hit would leave the rest of the
    // stroke unerased.
    if (isEndEraser || std::ranges::count_if(points, [this](Vec2 point) { return eraseDisc(point); }) == 0)
        return;
    m_UiTex->setSprite(Sprite::fromImage(MyTex));
    if (std::exchange(isStartEraser, true))
        return;
    callRepeating(0, checkPeriod, [this] { checkCompletion(); });
    if (m_EraserStartEvent)
        m_EraserStartEvent();
}

bool EraseMask::eraseDisc(Vec2 point)
{
    const Vec2 local = Transform(m_UiTex).fromScene(point);
    const QPoint middle(MyTex.width() / 2, MyTex.height() / 2);
    if (std::abs(local.x()) >= middle.x() || std::abs(local.y()) >= middle.y())
        return false;

    // Local coordinates start at the picture's middle with y upwards, while pixel rows run down.
    // In a 200 by 100 picture, (30, 20) becomes pixel (130, 30).
    const Vec2 centre(middle.x() + local.x(), middle.y() - local.y());
    const QPoint reach(m_BrushSize, m_BrushSize);
    // Cutting the square to the picture keeps the row and column indexes below in range.
    const QRect square = QRect(centre.toPoint() - reach, centre.toPoint() + reach) & MyTex.rect();
    for (int y = square.top(); y <= square.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(MyTex.scanLine(y));
        for (int x = square.left(); x <= square.right(); ++x) {
            const float dx = x - centre.x();
            const float dy = y - centre.y();
            // A pixel that is already clear is skipped, so overlapping discs count it once.
            if (qAlpha(row[x]) != 0 && dx * dx + dy * dy <= m_BrushSize * m_BrushSize) {
                row[x] &= RGB_MASK;
                ++colorA;
            }
        }
    }
    return true;
}

void EraseMask::checkCompletion()
{
    const float share = colorA / static_cast<float>(MyTex.width() * MyTex.height()) * 100;
    // Compares with two decimals: 89.996 percent rounds to 90 and reaches a rate of 90.
    const double fate = static_cast<double>(Math::roundHalfEven(share * 100.0)) / 100;
    if (fate < m_EndRate)
        return;
    isEndEraser = true;
    cancelCalls();
    setActive(false);
    if (m_EraserEndEvent)
        m_EraserEndEvent();
}

#include "moc_EraseMask.cpp"
