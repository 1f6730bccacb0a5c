/*
 * Runs one cell of a card: its number, its mark, the hints over it and the tap on it. IsSpined
 * decides whether a tap counts, and IsSelected closes the tile to further taps. A tap that counts
 * places the mark, raises UIClickGrid with the tile's ID and index, and clears the hints; one that
 * does not count just blinks the number. Init resets the tile before filling it, so it can be used
 * again for another number.
 */
#include "rooms/cards/CardTile.h"

#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(CardTile)

namespace {

constexpr float BLINK_TIME = 0.08f;
constexpr int k_Blinks = 3;
constexpr float TIP_TIME = 0.2f;
constexpr float k_TipScale = 1.2f;
constexpr float k_FlyTime = 0.5f;
constexpr float k_DropTime = 2;
constexpr float k_CoinRise = 120;
constexpr float k_CoinTime = 1.5f;
constexpr float k_HandSwing = 8;
const QColor k_PassedColor(255, 235, 4);

QColor towardsWhite(const QColor& color, float part)
{
    return QColor::fromRgbF(Math::lerp(color.redF(), 1.0f, part), Math::lerp(color.greenF(), 1.0f, part),
                            Math::lerp(color.blueF(), 1.0f, part));
}

QQuickItem* placeOn(QQuickItem* cell, const Template& effect, float scale)
{
    QQuickItem* copy = effect.instantiate(cell);
    Transform(copy).setLocalPosition({});
    Transform(copy).setScale(scale);
    return copy;
}

} // namespace

void CardTile::onCreate()
{
    require<Button>()->onClick.add(this, &CardTile::OnClick);
}

void CardTile::Init(int number, const QString& uuid, int index)
{
    Reset();
    // Zero stands for a cell without a number and leaves the label blank.
    m_Number->setText(number == 0 ? QString() : QString::number(number));
    m_UUID = uuid;
    m_Index = index;
}

void CardTile::Reset()
{
    // Goes first, since ending a tip puts back the image's old colour, which is made transparent
    // below.
    ClearEffect();
    m_Blink.kill();
    m_MarkFlight.kill();

    m_Image->setColor(Qt::transparent);
    Transform(m_Mask).setLocalPosition({});
    setMarkPicture({});
    Scene::setActive(m_Mask, false);
    Scene::setActive(m_Number, true);
    m_Number->setColor(Qt::black);
    IsSpined = IsSelected = m_IsDeltaState = false;
}

void CardTile::ClearEffect()
{
    Scene::destroy(std::exchange(m_BingoTip, nullptr).get());
    // The hand was lent by the caller and is hidden, while the bingo tip is a copy made here and
    // is destroyed.
    if (QQuickItem* hand = std::exchange(m_HandTip, nullptr))
        Scene::setActive(hand, false);
    m_HandSeq.kill();
    // m_ColorBeforeTip holds good while a tip runs; at other times it would put a stale colour on
    // the image.
    if (m_Sequence.isActive()) {
        m_Sequence.kill();
        m_Image->setColor(m_ColorBeforeTip);
        Transform(m_Number).setScale(1);
    }
    clearHints();
}

void CardTile::clearHints()
{
    m_Animator->setFlag(k_FirstHint, false);
    m_Animator->setFlag(k_CommonHint, false);
    m_Animator->setFlag(k_PassedHint, false);
}

void CardTile::OnClick()
{
    if (IsSelected)
        return;
    BlinkAnimation();
    if (!IsSpined)
        return;

    // Set before the event goes out, so a tap or mark that comes from its listeners is refused.
    IsSelected = true;
    m_MarkFlight.complete();
    showMark({});
    Events::instance().Raise(UIClickGrid{{"uuid", m_UUID}, {"index", m_Index}, {"sound", RIGHT_CLICK}});
    ClearEffect();
}

void CardTile::BlinkAnimation()
{
    // A second blink would take the half-white colour as the number's own and end on it.
    if (m_Blink.isActive())
        return;
    const auto tint = [this, color = m_Number->color()](double part) {
        m_Number->setColor(towardsWhite(color, static_cast<float>(part)));
    };
    // Six passes of 0.08 seconds make three there-and-back blinks, and the even count ends on the
    // original colour.
    m_Blink = Tween::value(this, 0, 1, BLINK_TIME, tint).loops(2 * k_Blinks, Tween::Loop::Yoyo);
}

void CardTile::setMarkPicture(const Sprite& sprite)
{
    // Kept before the first replacement, so an empty sprite can bring the mark's own picture back.
    if (!m_OwnMark)
        m_OwnMark = m_Mask->sprite();
    m_Mask->setSprite(sprite ? sprite : *m_OwnMark);
}

void CardTile::showMark(const Sprite& sprite)
{
    setMarkPicture(sprite);
    Scene::setActive(m_Mask, true);
}

Tween CardTile::flyMarkHome(Vec2 start, float duration)
{
    m_MarkFlight.kill();
    Transform(m_Mask).setPosition(start);
    return m_MarkFlight = Tween::moveLocal(m_Mask, {}, duration);
}

void CardTile::SetFree(const Sprite& sprite, Vec2 start)
{
    if (IsSpined)
        return;
    showMark(sprite);
    const auto hideNumber = [this] { Scene::setActive(m_Number, false); };
    // A null start means no flight, so the number goes at once; otherwise it stays until the mark
    // lands.
    if (start.isNull())
        hideNumber();
    else
        flyMarkHome(start, k_FlyTime).onComplete(this, hideNumber);

    m_Image->setColor(Qt::white);
    m_Mask->setColor(Qt::white);
    Scene::destroy(std::exchange(m_BingoTip, nullptr).get());
    // With both flags set, later taps do nothing and raise no event.
    IsSpined = IsSelected = true;
}

void CardTile::SetMark(const Sprite& sprite, Vec2 start, float)
{
    if (IsSelected)
        return;
    showMark(sprite);
    flyMarkHome(start, k_FlyTime);
}

void CardTile::DropMark(const Sprite& sprite, Vec2 start, float delay)
{
    if (IsSelected)
        return;
    showMark(sprite);
    flyMarkHome(start, k_DropTime).ease(Ease::InOutBounce).delay(delay);
}

void CardTile::ShowCoinsEffect(const Template& text, int value, const Template& coins)
{
    QA::Log(QString("+%1Coin").arg(value));
    const Ref<QQuickItem> burst = placeOn(item(), coins, 1);
    const Ref<QQuickItem> amount = placeOn(item(), text, 2);
    Ref(Scene::findInChildren<Label>(amount, Scene::Search::WithInactive))->setText(QString::number(value));

    // The completion holds both copies and destroys them once the amount has risen by 120 and
    // faded, after 1.5 seconds.
    Tween::sequence(this)
        .append(Tween::moveLocal(amount, {0, k_CoinRise}, k_CoinTime))
        .join(Tween::fade(amount, 0.02f, k_CoinTime))
        .onComplete(this, [burst, amount] {
            Scene::destroy(burst.get());
            Scene::destroy(amount.get());
        });
}

void CardTile::PassedTip()
{
    // While a tip runs the image has the tip's colour, which must not be saved as the one to
    // restore.
    if (IsSelected || m_Sequence.isActive())
        return;
    m_ColorBeforeTip = m_Image->color();
    m_Image->setColor(k_PassedColor);
    m_Animator->setFlag(k_PassedHint, true);
    m_Sequence = Tween::scale(m_Number, k_TipScale, TIP_TIME).loops(Tween::k_Forever, Tween::Loop::Yoyo);
}

void CardTile::DeltaBingoTip(const Template& hint)
{
    // The state lasts until Reset, so a hint removed by ClearEffect does not come back before
    // then.
    if (std::exchange(m_IsDeltaState, true))
        return;
    // A blink would end by restoring the old colour.
    m_Blink.kill();
    m_Number->setColor(Qt::red);
    m_BingoTip = placeOn(item(), hint, 1);
}

void CardTile::HandTip(QQuickItem* hand, bool isRightColumn)
{
    if (IsSelected)
        return;
    m_HandSeq.kill();
    m_HandTip = hand;
    Scene::setActive(m_HandTip, true);

    const float side = isRightColumn ? -1 : 1;
    const Transform place(hand);
    place.setScale({side, 1});
    place.setPosition(transform().position());
    // Read after the world position is set, so the offset starts from the tile in the hand's local
    // coordinates. A hand 80 wide moves 20 to the right, or in the right column 20 to the left and
    // mirrored.
    const Vec2 start = place.localPosition() + Vec2(side * static_cast<float>(hand->width()) / 4, 0);
    place.setLocalPosition(start);

    m_HandSeq = Tween::sequence(this)
                    .append(Tween::moveLocal(hand, start + Vec2(k_HandSwing, 0), TIP_TIME))
                    .append(Tween::moveLocal(hand, start - Vec2(k_HandSwing, 0), TIP_TIME))
                    .loops(Tween::k_Forever);
}

#include "moc_CardTile.cpp"
