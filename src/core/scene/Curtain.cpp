/*
 * Opening and closing share one move that differs only in target positions, colour and callback
 * list. It either places both halves at once or runs two slides side by side for a second and then
 * calls the list. Each slide starts from the half's present position and colour, so it need not
 * begin at the opposite end.
 */
#include "core/scene/Curtain.h"

#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(Curtain)

namespace {

constexpr float k_MoveSeconds = 1;

// Alpha is mixed like the other channels: halfway from white to transparent black is a
// half-transparent mid grey.
QColor blend(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(Math::lerp(from.redF(), to.redF(), share), Math::lerp(from.greenF(), to.greenF(), share),
                            Math::lerp(from.blueF(), to.blueF(), share), Math::lerp(from.alphaF(), to.alphaF(), share));
}

Tween slide(Image* half, float x, const QColor& color)
{
    const Transform transform(half);
    const auto step = [=, fromX = transform.localPosition().x(), fromColor = half->color()](double progress) {
        const auto share = static_cast<float>(progress);
        // Only x is driven, and y is read afresh at each step. With the default positions, a
        // closing left half goes from -1433 to -481 and is at -957 halfway.
        transform.setLocalPosition({Math::lerp(fromX, x, share), transform.localPosition().y()});
        half->setColor(blend(fromColor, color, share));
    };
    return Tween::value(half, 0, 1, k_MoveSeconds, step).ease(Ease::Linear);
}

void place(Image* half, float x, const QColor& color)
{
    Transform(half).setLocalPosition({x, 0});
    half->setColor(color);
}

} // namespace

void Curtain::OpenCurtain(bool isAnimation)
{
    move(m_LeftCurtainPosition, m_RightCurtainPosition, m_OpenColor, isAnimation, OnOpen);
}

void Curtain::CloseCurtain(bool isAnimation)
{
    move(m_LeftCurtainClosePosition, m_RightCurtainClosePosition, m_CloseColor, isAnimation, OnClose);
}

void Curtain::move(float leftX, float rightX, const QColor& color, bool isAnimation, const Callbacks<>& onEnd)
{
    if (!isAnimation) {
        place(&*m_CurtainLeft, leftX, color);
        place(&*m_CurtainRight, rightX, color);
        return;
    }
    // The join makes the second slide run alongside the first, so the end comes once for both. The
    // callback list is held by reference, so it must be a member of this curtain and not a
    // temporary.
    Tween::sequence(this)
        .append(slide(&*m_CurtainLeft, leftX, color))
        .join(slide(&*m_CurtainRight, rightX, color))
        .onComplete(this, [&onEnd] { onEnd(); });
}

#include "moc_Curtain.cpp"
