/*
 * Plays the scrolling tip of the club pages with one text item that is reused for each message, so
 * a running animation has to end before the next one starts.
 */
#include "clubs/scene/ClubTips.h"

#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(ClubScrollingTipsPopup)

namespace {
constexpr float k_FadeIn = 0.1f;
constexpr float k_Next = 0.1f;
} // namespace

void ClubScrollingTipsPopup::onCreate()
{
    Events::instance().AddListener<ShowScrollTips>(this, [this](const ShowScrollTips& event) { OnShow(event); });
}

void ClubScrollingTipsPopup::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void ClubScrollingTipsPopup::OnShow(const GameEvent& event)
{
    m_text = event.param.get("message").text();
    m_TipsMessageText->setPlainText(m_text);
    if (!std::exchange(m_hasRun, true))
        return play();
    // Ending the old sequence first keeps its tweens from moving the item while the new tip plays.
    m_sequence.complete();
    callLater(k_Next, [this] { play(); });
}

void ClubScrollingTipsPopup::play()
{
    QQuickItem* tip = m_TipsMessageObj;
    tip->setY(m_StartY);
    tip->setOpacity(0);
    Scene::setActive(tip, true);
    const Tween move = Tween::value(this, m_StartY, m_EndY, m_Duration, [tip](double y) { tip->setY(y); });
    const Tween fadeOut = Tween::fade(tip, 0, 0.3f * m_Duration);
    // With a duration of 2.5 the tip fades in until 0.1, waits until 0.2 and moves until 2.7. The
    // fade-out starts at 1.95 and lasts 0.75, so it ends together with the move.
    m_sequence = Tween::sequence(this)
                     .append(Tween::fade(tip, 1, k_FadeIn))
                     .appendInterval(k_FadeIn)
                     .append(move)
                     .insert(2 * k_FadeIn + 0.7f * m_Duration, fadeOut)
                     .onComplete(this, [tip] { Scene::setActive(tip, false); });
}

#include "moc_ClubTips.cpp"
