/*
 * Keeps the header's pig button in step with the pig on offer. A finished round refills the water
 * from the stored coins, while a purchase or an expiry makes takePig ask the backend again. When
 * fill finds the pig full, reachMax writes the end time into the shared PigBankVO, so a button
 * that gets there later finds it set and only counts down. At the end of the countdown tick raises
 * the expiry event, which leads back to takePig.
 */
#include "economy/piggybank/UIPigBankButton.h"

#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MachineEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "economy/offers/OfferPasses.h"
#include "economy/offers/OfferTexts.h"
#include "economy/offers/PigBankVO.h"
#include "economy/piggybank/PigWater.h"
#include "economy/piggybank/PopupPigBank.h"
#include "engine/Engine.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIPigBankButton)
REGISTER_QML_TYPE(PigButtonAnimationController)

namespace {

constexpr int k_AnyGame = -1;

} // namespace

void UIPigBankButton::onStart()
{
    Scene::setActive(m_Timer->parentItem(), false);
    Events& events = Events::instance();
    events.AddListener<ServerRoundOverResponseEvent>(this, [this] {
        if (m_PigBank)
            fill();
    });
    // A purchase may put a new pig in the old one's place, and an expiry takes the pig away.
    events.AddListener<UIPurchaseComplete>(this, [this] { takePig(); });
    events.AddListener<UIPigBankExpried>(this, [this] { takePig(); });
    takePig();
}

void UIPigBankButton::takePig()
{
    const auto pigBank = SocialEngine::hasBackend() ? SocialEngine::backend().PigBankVO() : nullptr;
    const bool isLive = pigBank && !pigBank->IsExpried();
    // The header shows the pig only while it is on offer.
    Scene::setActive(item(), isLive);
    // The same pig is left alone, so its countdown and m_ReachMax survive a purchase that did not
    // replace it.
    if (!isLive || pigBank == m_PigBank)
        return;
    m_PigBank = pigBank;
    m_ReachMax = false;
    // Stops the old pig's tick, which would otherwise go on taking seconds off m_CountDown for the
    // new one.
    cancelCalls();
    Scene::setActive(m_Timer->parentItem(), false);
    if (!std::exchange(m_hasLoweredWater, true))
        m_WaterPosY = PigWater::lower(m_Water, m_PigHigh);
    fill();
}

void UIPigBankButton::onDestroy()
{
    // The listeners capture this, so they must be gone before the button is.
    Events::instance().RemoveListeners(this);
}

void UIPigBankButton::fill()
{
    m_CurrentValue = Storage::GetInstance().PigBankCoins();
    const double level = PigWater::fillOf(*m_PigBank, m_CurrentValue);
    PigWater::rise(m_Water, m_WaterPosY, m_PigHigh, level);
    // The order of the tests matters: m_ReachMax is set only once the first two hold, so reachMax
    // runs once for a pig although fill runs after further rounds.
    if (level >= 1 && m_PigBank->MaxValue > 0 && !std::exchange(m_ReachMax, true))
        reachMax();
}

void UIPigBankButton::reachMax()
{
    if (m_PigBank->ExpiredTime.isEmpty()) {
        // The hours may be a fraction: 1.5 gives 5400 seconds.
        const qint64 onOffer = std::llround(m_PigBank->EffectiveHours * 3600);
        // Written before the offers open, so what they show for this pig can already read its end.
        m_PigBank->ExpiredTime = DateText::generalUs(Time::utcNow().addSecs(onOffer));
        openFullPigOffers();
    }
    Scene::setActive(m_Timer->parentItem(), true);
    const auto end = DateText::parseUtc(m_PigBank->ExpiredTime);
    m_CountDown = end ? static_cast<double>(Time::utcNow().msecsTo(*end)) / 1000 : 0;
    callRepeating(1, 1, [this] { tick(); });
    tick();
}

void UIPigBankButton::tick()
{
    // The event goes to the other listening buttons as well as this one, and takePig in each
    // decides whether the pig is still live.
    if (m_CountDown <= 0)
        return Events::instance().Raise(UIPigBankExpried());
    m_Timer->setText(OfferTexts::spacedHms(m_CountDown));
    m_CountDown -= 1;
}

void UIPigBankButton::openFullPigOffers()
{
    using namespace OfferPasses;
    constexpr auto trigger = Trigger::max_piggy_reached;
    openPopups(trigger, k_AnyGame, "open promotion: ");
    openPromotions(trigger, k_AnyGame, "promotion enter lobby: ");
    openThreePos(trigger, k_AnyGame, "open promotion: ");
    openSuperOffers(trigger, k_AnyGame, "promotion enter lobby: ");
    openPiggyBank(trigger, k_AnyGame);
}

void PigButtonAnimationController::onCreate()
{
    // Fetched before the listener is added, since the listener plays it.
    m_SaveCoinAnimator = require<Animator>();
    Events::instance().AddListener<ServerRoundOverResponseEvent>(this,
                                                                 [this] { m_SaveCoinAnimator->play("PigButton"); });
}

void PigButtonAnimationController::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void PigButtonAnimationController::OnShowLight()
{
    callLater(0.8, [this] { m_SaveCoinAnimator->play("PigButton"); });
}

#include "moc_UIPigBankButton.cpp"
