/*
 * Cycles through the pattern masks on a timer, fading the cells out and then in with the next
 * mask. The masks may be replaced at any time, because the index is checked against the current
 * list whenever it is used. Apart from that cycle, two prize labels trade places in a rolling
 * movement, and an event from the bus updates the count of bingos left.
 */
#include "bingo/patterns/PatternMarker.h"

#include "core/audio/VOSource.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/classic/Multiplayer.h"

REGISTER_QML_TYPE(PatternMarker)

namespace {

constexpr auto BINGO_REDUCE_AUDIO = "mpb_bingo_reduced";
constexpr double k_ReverseTime = 6;

} // namespace

void PatternMarker::onCreate()
{
    for (Image* image : Scene::findAllInChildren<Image>(item())) {
        // The search can return the object's own image, which is not a cell. The order of the rest
        // matters, as light gives bit 0 to the first marker.
        if (image != item())
            m_Markers.push_back(image);
    }
    m_VOSource = require<VOSource>();
    Events::instance().AddListener<MultiplayerCountBingo>(
        this, [this](const GameEvent& left) { showBingoCount(left.param["bingo_count"].toInt()); });
}

void PatternMarker::Init(const List<PatternVO>& patterns, int bingoPrize)
{
    RefreshPattern(patterns);
    RefreshPrize(bingoPrize, m_CardAmount);
    m_Index = 1;
    // The first mask appears without a fade, so its turn starts one animation time in. With the
    // default values the first switch comes after 1.2 seconds and later ones after 1.4.
    m_Timer = m_AnimationTime;
    // A single mask has no index 1; the first switch then lights it, and the prize labels stay
    // where they are.
    if (m_Patterns->hasIndex(m_Index)) {
        light((*m_Patterns)[m_Index], 0);
        roll(m_PrizeText, m_PrizeResult);
    }
}

void PatternMarker::RefreshPrize(int prize, int amount)
{
    m_CardAmount = amount;
    m_PrizeText->setText(QString("%1 x %2").arg(prize).arg(amount));
    m_PrizeResult->setText(Utils::FormatNumber(prize));
}

void PatternMarker::SetMultiplier(double value, int level)
{
    m_Multiplier = value;
    m_LevelLab->setText(Localization::Localize("for_level") + QString::number(level));
}

void PatternMarker::onFrame()
{
    if (!m_Patterns)
        return;
    m_Timer += Time::delta();
    if (m_Timer > m_SwitchInterval + 2 * m_AnimationTime) {
        switchPattern();
        m_Timer = 0;
    }
}

void PatternMarker::switchPattern()
{
    light(0, m_AnimationTime);
    ++m_Index;
    // The list may be replaced meanwhile, so the index is wrapped only when it is used.
    callLater(m_AnimationTime, [this] {
        if (!m_Patterns->hasIndex(m_Index))
            m_Index = 0;
        if (!m_Patterns->empty())
            light((*m_Patterns)[m_Index], m_AnimationTime);
    });
}

void PatternMarker::light(Pattern::Mask mask, float duration)
{
    for (Image* marker : m_Markers) {
        const float opacity = static_cast<float>(mask & 1);
        mask >>= 1;
        // A fade that is still running would go on changing the opacity set below.
        Tween::killAll(marker);
        if (duration > 0)
            Tween::fade(marker, opacity, duration);
        else
            marker->setOpacity(opacity);
    }
}

void PatternMarker::roll(Label* incoming, Label* outgoing)
{
    // A roll that is still under way is finished first, since the positions read next must be
    // resting places and not points along the way.
    m_Swap.complete();
    const Vec2 waiting = Transform(incoming).localPosition();
    const Vec2 shown = Transform(outgoing).localPosition();
    // If `incoming` waits at y 40 and `outgoing` is shown at 0, the step is -40: they end at 0 and
    // -40, and `outgoing` is then put at 40 for its next turn.
    const Vec2 step(0, shown.y() - waiting.y());
    const float duration = 4 * m_AnimationTime;
    m_Swap = Tween::sequence(this)
                 .append(Tween::moveLocal(incoming, waiting + step, duration).ease(Ease::InBack))
                 .join(Tween::moveLocal(outgoing, shown + step, duration).ease(Ease::InBack))
                 .onComplete(this, [label = Transform(outgoing), waiting] { label.setLocalPosition(waiting); });
}

void PatternMarker::ReverseSwap()
{
    roll(m_PrizeResult, m_PrizeText);
    // The delay runs from this call, so it includes the time of the first roll.
    callLater(k_ReverseTime, [this] { roll(m_PrizeText, m_PrizeResult); });
}

void PatternMarker::showBingoCount(int count)
{
    // The label still holds the previous count, so it has to be read before it is overwritten. A
    // text that is no number reads as 0.
    if (Multiplayer::Instance && count < m_BingoCountText->text().toInt())
        m_VOSource->PlayVO(Multiplayer::Instance->Sounds.GetSoundByKey(BINGO_REDUCE_AUDIO), true);
    m_BingoCountText->setText(QString::number(count));
}

#include "moc_PatternMarker.cpp"
