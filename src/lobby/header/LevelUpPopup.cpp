/*
 * Slides the level-up window in, holds it and slides it back. The start notes the resting place
 * and the full size, from which Show works out how far to slide for the rows it fills. One
 * sequence carries the whole move: a spin or another of the listed clicks cuts it short, and
 * slidesOver waits on it.
 */
#include "lobby/header/LevelUpPopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/audio/VOSource.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(LevelUpPopup)
REGISTER_QML_TYPE(LevelUpCoinEffect)

namespace {

constexpr float k_SlideTime = 2;
constexpr float k_ShowTime = 3;
constexpr float k_SnapBackTime = 1;

template <class... Event> void stopOn(LevelUpPopup* panel)
{
    (Events::instance().AddListener<Event>(panel, &LevelUpPopup::stopAnimation), ...);
}

} // namespace

void LevelUpPopup::onStart()
{
    m_VOSource = require<VOSource>();
    // Read before any slide, since every way back ends here.
    orgPosition = m_LevelUpWindow->y();
    measureRows();
    stopOn<UIExtraBallSpinClicked, UISpinClicked, GPExtraBallClicked, UIBuyAllEBClicked, GPClickSpin, UIStopClicked>(
        this);
}

void LevelUpPopup::measureRows()
{
    // Each row below adds a spacing, one more than there are gaps, so one is taken off first. With
    // insets of 20 and 20, spacing 10 and three rows of 50: 30 + 3 * 60 = 210. The size kept is
    // the last row's, so the rows must be equally high.
    m_MaxWindowSize = m_TopInset + m_BottomInset - m_Spacing;
    for (const QQuickItem* row : Scene::children(m_ElementBox)) {
        m_ElementSize = static_cast<float>(row->height());
        m_MaxWindowSize += m_ElementSize + m_Spacing;
        ++m_MaxWindowNum;
    }
}

void LevelUpPopup::Show(float loyaltyPointBonus)
{
    const SocialUserVO& player = SocialEngine::backend().user();
    if (player.Level() == 1)
        return;

    const std::optional<double> newMaxBet = player.NewMaxBet();
    Scene::setActive(m_MaxBet, newMaxBet.has_value());
    if (newMaxBet)
        m_NexMaxBet->setText(Value(*newMaxBet).text());

    Scene::setActive(m_LevelUpBonus, true);
    m_LevelUpBonusText->setText(Utils::FormatBalance(player.TotalLevelUpCoinBonusFromDictionary()));

    const bool hasLoyalty = loyaltyPointBonus >= 1;
    Scene::setActive(m_LoyaltyPointsBonus, hasLoyalty);
    m_LoyaltyBonusText->setText("+" + Utils::FormatNumber(loyaltyPointBonus));

    // The coin bonus row always shows, hence the 1; the two flags count as 0 or 1. Of three rows
    // with neither extra, two are hidden, and 210 - 60 * 2 = 90 is the destination.
    const int hiddenRows = m_MaxWindowNum - 1 - newMaxBet.has_value() - hasLoyalty;
    if (Scene::isActive(m_LevelUpBonus))
        initiateWindowMoveSequence(m_MaxWindowSize - (m_Spacing + m_ElementSize) * hiddenRows);
}

Tween LevelUpPopup::slide(double from, double to, float seconds)
{
    return Tween::value(this, from, to, seconds, [this](double y) { m_LevelUpWindow->setY(y); });
}

void LevelUpPopup::initiateWindowMoveSequence(float destination)
{
    // A running show is dropped and the new one starts from where the window stands, so it does
    // not jump. In all it takes 2 + 3 + 2 = 7 seconds.
    m_WindowTweenSequence.kill();
    m_WindowTweenSequence = Tween::sequence(this)
                                .appendCallback([this] { m_VOSource->PlayVO(m_VOSource->sequanceSounds[0]->clip); })
                                .append(slide(m_LevelUpWindow->y(), destination, k_SlideTime))
                                .appendInterval(k_ShowTime)
                                .append(slide(destination, orgPosition, k_SlideTime));
}

void LevelUpPopup::stopAnimation()
{
    if (!m_WindowTweenSequence.isPlaying())
        return;
    m_WindowTweenSequence.kill();
    // This slide is not part of the sequence, so slidesOver already counts the show as over, and
    // another click does not restart it.
    slide(m_LevelUpWindow->y(), orgPosition, k_SnapBackTime);
}

Wait LevelUpPopup::slidesOver()
{
    return Wait::until([] {
        // Looked up afresh at each check, so a panel that has gone ends the wait.
        const LevelUpPopup* panel = Scene::findAnywhere<LevelUpPopup>();
        return !panel || !panel->m_WindowTweenSequence.isPlaying();
    });
}

void LevelUpCoinEffect::onStart()
{
    // The override replaces the base's start, so it has to be called here.
    CoinsEffect::onStart();
    m_MusicSource->PlayDelayVO(m_FlyingCoinsSound, true, 0.3f, false);
}

void LevelUpCoinEffect::OnFirstCoinComplete()
{
    Events::instance().Raise(CoinOnLevelUpAnimation());
}

#include "moc_LevelUpPopup.cpp"
