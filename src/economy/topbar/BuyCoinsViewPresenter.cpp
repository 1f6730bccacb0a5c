/*
 * Drives the strip of the header that sells coins, deals and the piggy bank. The base presenter
 * picks a layout from the backend's state, reacts to purchase, login and shop events, and turns
 * the offers' end times into m_TimeLeft. It does not tick by itself: the presenter with a timer
 * calls onUpdate once a second, which may request a new timer, and then shows or hides the deal
 * button. The answer arrives in onTimerUpdated, which writes it into the promotion and works out
 * the countdown again. m_ActiveBarIndex links these steps, and the lobby's presenter gives its
 * values another meaning.
 */
#include "economy/topbar/BuyCoinsViewPresenter.h"

#include "backend/SocialImpl.h"
#include "core/events/AccountEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "economy/offers/OfferPasses.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/piggybank/PopupPigBank.h"
#include "economy/piggybank/UIPigBankButton.h"
#include "economy/shop/BuyCoinsPopup.h"
#include "economy/shop/PromotionManager.h"
#include "economy/shop/Shop.h"
#include "engine/time/Time.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialManager.h"

REGISTER_QML_TYPE(BuyCoinsViewPresenter)
REGISTER_QML_TYPE(BuyCoinsViewPresenterWithTimer)
REGISTER_QML_TYPE(BuyCoinsViewPresenterLobby)
REGISTER_QML_TYPE(BuyCoinButton)

namespace {

constexpr auto k_DealButton = PopupVO::eTriggerType::deal_button;
constexpr int k_AnyGame = -1;
/// Seconds from the end of a cool-down to the request for a new timer, and between two such requests.
constexpr double k_CoolDownGrace = 10;
constexpr double k_RequestInterval = 60;

// End times, cool-downs and the moment of the last request are all compared on this clock. The
// length of a pause is measured with Time::realNow instead.
double serverTime()
{
    return Storage::GetInstance().ServerTime;
}

/// In whole seconds; 0 when no open offer ends.
double soonestEnd(const List<std::shared_ptr<SuperOfferVo>>& offers)
{
    // Offers with an ExpiredTime of 0 are skipped, or 0 would win every comparison. The first open
    // offer is compared with itself and so becomes the start value: ends at 900.7 and 1200.2 give
    // 900.
    std::optional<double> soonest;
    for (const auto& offer : offers) {
        if (offer->ExpiredTime != 0 && offer->GetIsOpen())
            soonest = std::min(offer->ExpiredTime, soonest.value_or(offer->ExpiredTime));
    }
    return std::trunc(soonest.value_or(0));
}

// Empty text becomes 0, which updatePOTimer reads as "does not end" and onUpdate as "has no
// cool-down".
double timeIn(const Value& value)
{
    return value.text().isEmpty() ? 0 : value.toDouble();
}

} // namespace

void BuyCoinsViewPresenter::onCreate()
{
    // Done here because onStart returns early without a backend, and the spinner must be hidden in
    // that case too.
    Scene::setActive(m_ProcessPurchaseIcon, false);
}

void BuyCoinsViewPresenter::onStart()
{
    if (!SocialEngine::hasBackend())
        return;
    m_Shop = SocialEngine::backend().Shop;
    // This runs before updatePOTimer, so promotionList is still empty during this first choice of
    // a layout.
    UpdateBarsStatus();
    listen();
    updatePOTimer();
}

void BuyCoinsViewPresenter::onPurchaseTapped()
{
    // The spinner stays up after the tap; it goes when one of the events bound in listen() reports
    // the end of the purchase.
    Events::instance().Raise(UIPurchaseError());
}

void BuyCoinsViewPresenter::listen()
{
    Events& events = Events::instance();
    const auto showSpinner = [this] { Scene::setActive(m_ProcessPurchaseIcon, true); };
    const auto hideSpinner = [this] { Scene::setActive(m_ProcessPurchaseIcon, false); };
    events.AddListener(this, &BuyCoinsViewPresenter::onTimerUpdated);
    events.AddListener<onShopPurchaseInitiated>(this, showSpinner);
    events.AddListener<UIPurchaseVerification>(this, showSpinner);
    events.AddListener<UIPurchaseComplete>(this, &BuyCoinsViewPresenter::onPurchaseEnded);
    events.AddListener<UIPurchaseFail>(this, &BuyCoinsViewPresenter::onPurchaseEnded);
    events.AddListener<UIProductBuyProcessCanceled>(this, hideSpinner);
    events.AddListener<ProcessPurchaseFailed>(this, hideSpinner);
    // UpdateBarsStatus is virtual, so the pointer to it reaches the lobby's version when the
    // object is a lobby strip.
    events.AddListener<SocialLoginEvent>(this, &BuyCoinsViewPresenter::UpdateBarsStatus);
    events.AddListener<UIEnterGame>(this, &BuyCoinsViewPresenter::FirstShowPigBank);
    events.AddListener<UIPigBankExpried>(this, &BuyCoinsViewPresenter::UpdateBarsStatus);
    // The deal button is hidden while the shop is not ready, and no tick would bring an untimed one back.
    events.AddListener<ShopStateEvent>(this, &BuyCoinsViewPresenter::UpdateBarsStatus);
}

// Takes the time spent away off the countdown in one step: paused at 100 and resumed at 130,
// m_TimeLeft drops by 30.
void BuyCoinsViewPresenter::onPause(bool paused)
{
    if (paused)
        pauseTime = Time::realNow();
    else
        m_TimeLeft -= Time::realNow() - pauseTime;
}

// Serves both a completed and a failed purchase. The layout is chosen before FirstShowPigBank, so
// that the bar is in place when the piggy bank's animation starts.
void BuyCoinsViewPresenter::onPurchaseEnded()
{
    Scene::setActive(m_ProcessPurchaseIcon, false);
    UpdateBarsStatus();
    FirstShowPigBank();
}

void BuyCoinsViewPresenter::showLayout(int index)
{
    // Kept for showCountdown and for the checks in ShowDealButton and HideDealButton. Layouts must
    // therefore be switched through this method, not by activating a bar directly.
    m_ActiveBarIndex = index;
    for (int i = 0; i < m_BuyCoinBars.count(); ++i)
        Scene::setActive(m_BuyCoinBars[i], i == index);
}

// Goes back to a layout without the deal button. In the presenter with a timer, the next
// refreshDealButton moves 0 to 2, or 1 to 3, if it finds an open deal.
void BuyCoinsViewPresenter::UpdateBarsStatus()
{
    if (SocialEngine::hasBackend())
        showLayout(hasLivePigBank() ? 1 : 0);
}

// The shop is held weakly, so it may be gone by now; that counts as not ready.
bool BuyCoinsViewPresenter::isShopReady() const
{
    const std::shared_ptr<Shop> shop = m_Shop.lock();
    return shop && shop->GetState() == Shop::eShopState::BILLING_SUPPORT;
}

List<std::shared_ptr<PromotionVO>> BuyCoinsViewPresenter::dealPromotions() const
{
    const std::shared_ptr<Shop> shop = m_Shop.lock();
    if (!shop || !shop->m_PromotionsManager)
        return {};
    auto promotions = shop->m_PromotionsManager->Promotions();
    promotions.removeIf([](const auto& promotion) { return !promotion->IsValid(k_DealButton, k_AnyGame); });
    return promotions;
}

bool BuyCoinsViewPresenter::hasUntimedDeal() const
{
    // True as soon as one deal has no timer. With no deals at all, all_of holds and the result is
    // false.
    return !std::ranges::all_of(dealPromotions(), &PromotionVO::HasTimer);
}

bool BuyCoinsViewPresenter::hasOpenSuperDeal()
{
    const auto isDeal = [](const auto& offer) { return offer->IsValid(k_DealButton, k_AnyGame) && offer->GetIsOpen(); };
    SocialImpl& backend = SocialEngine::backend();
    return std::ranges::any_of(backend.ThreePoVo(), isDeal) || std::ranges::any_of(backend.SuperOfferVo(), isDeal);
}

bool BuyCoinsViewPresenter::hasLivePigBank()
{
    const auto piggyBank = SocialEngine::backend().PigBankVO();
    return piggyBank && !piggyBank->IsExpried();
}

void BuyCoinsViewPresenter::onBuyCoins()
{
    BuyCoinsPopup::BuyCoins();
}

void BuyCoinsViewPresenter::onDealButton()
{
    if (!BuyCoinsPopup::checkStore(false))
        return;
    OfferPasses::openThreePos(k_DealButton, k_AnyGame, "deal button: ");
    OfferPasses::openSuperOffers(k_DealButton, k_AnyGame, "deal button: ");
    for (const auto& promotion : dealPromotions())
        PromotionDisplayerPopup::OpenPromotion(promotion);
}

void BuyCoinsViewPresenter::onBuyPigBank()
{
    // The piggy bank is checked again at the tap, since it may have expired while its button was
    // still showing.
    if (BuyCoinsPopup::checkStore(false) && hasLivePigBank())
        PopupPigBank::Open(SocialEngine::backend().PigBankVO());
}

void BuyCoinsViewPresenter::updatePOTimer()
{
    // The list holds shared pointers, so onTimerUpdated changes the same promotion objects that
    // later calls of dealPromotions return.
    promotionList = dealPromotions();
    promotionList.removeIf([](const auto& promotion) { return promotion->ExpiredTime == 0; });
    std::ranges::stable_sort(promotionList, {}, &PromotionVO::ExpiredTime);

    SocialImpl& backend = SocialEngine::backend();
    // Each source gives its own soonest end, or 0 for none, and the largest of the three is used.
    // Ends of 500, 800 and 0 give 800. If all are 0, m_TimeLeft turns negative and showCountdown
    // hides the label.
    const double endTime = std::max({promotionList.empty() ? 0 : std::trunc(promotionList.front()->ExpiredTime),
                                     soonestEnd(backend.SuperOfferVo()), soonestEnd(backend.ThreePoVo())});
    m_TimeLeft = endTime - serverTime();
    isPOTimerUpdated = true;
}

void BuyCoinsViewPresenter::onUpdate()
{
    // Holds requests back while an answer is pending and for 60 seconds after the last request. A
    // cool-down ending at 1000 is due from 1010; if its request goes out then, the next one can
    // follow only after 1070.
    if (!isPOTimerUpdated || serverTime() - callServerTime <= k_RequestInterval)
        return;
    const auto due = promotionList.firstWhere([](const auto& promotion) {
        return promotion->CDEndTime != 0 && promotion->CDEndTime + k_CoolDownGrace <= serverTime();
    });
    if (!due)
        return;
    // Set before the call, so that an answer arriving during it is not overwritten. updatePOTimer
    // sets the flag back.
    isPOTimerUpdated = false;
    callServerTime = serverTime();
    SocialEngine::backend().CallGetPOTimer(due->ID);
}

void BuyCoinsViewPresenter::onTimerUpdated(const SocialPOTimerUpdatedEvent& event)
{
    const Dict& timer = event.param;
    const auto promotion = promotionList.firstWhere([&](const auto& each) { return each->ID == timer["id"].text(); });
    if (promotion && timer["type"].text() == "po" && promotion->GetOpenProduct()) {
        promotion->TimerSeconds = timer["timer_seconds"].text();
        promotion->ExpiredTime = timeIn(timer["expired_time"]);
        promotion->CDEndTime = timeIn(timer["cooldown_end_time"]);
    }
    // Runs even when the answer matches no promotion here, because it also allows the next
    // request.
    updatePOTimer();
}

void BuyCoinsViewPresenter::FirstShowPigBank()
{
    const auto step = TutorialManager::GetInstance().GetTutorialStep(TutorialManager::TutorialType::piggy_bank);
    const int gameId = SocialEngine::backend().MachineID;
    // Outside a game the machine's id is not positive, and then the step is left for a later
    // event.
    if (!step || step->IsStepFinish() || gameId <= 0 || !hasLivePigBank())
        return;
    // Started before the animator is looked up, so the tutorial step begins even on a strip that
    // has no piggy bank animation.
    step->Start(gameId);
    const bool isInGame = m_PigBankAnimatorInGame;
    const Ref<Animator> pig = isInGame ? m_PigBankAnimatorInGame : m_PigBankAnimatorInLobby;
    if (!pig)
        return;
    pig->play(isInGame ? "NoPigBank" : "HidePigBank");
    // Hides the pig first and reveals it afterwards. The animator and the flag are captured by
    // value, as the locals are gone when this runs.
    callLater(1, [=, this] {
        pig->play(isInGame ? "ShowPigBank" : "ZoomInShowPigBank");
        if (m_PigButton)
            m_PigButton->OnShowLight();
    });
}

void BuyCoinsViewPresenterWithTimer::onStart()
{
    callRepeating(0, 1, [this] { onUpdate(); });
    BuyCoinsViewPresenter::onStart();
}

void BuyCoinsViewPresenterWithTimer::onUpdate()
{
    // The ticking is set up in onStart before the base class looks for a backend, so a tick can
    // come without one.
    if (!SocialEngine::hasBackend())
        return;
    BuyCoinsViewPresenter::onUpdate();
    m_TimeLeft -= 1;
    refreshDealButton();
}

void BuyCoinsViewPresenterWithTimer::updatePOTimer()
{
    BuyCoinsViewPresenter::updatePOTimer();
    refreshDealButton();
}

// Has three outcomes. An open timed promotion or super deal shows the button; a shop that is not
// ready, or the lack of any untimed deal, hides it. If just an untimed deal remains, the layout
// stays as UpdateBarsStatus left it.
void BuyCoinsViewPresenterWithTimer::refreshDealButton()
{
    if (isShopReady() && (std::ranges::any_of(promotionList, &PromotionVO::GetIsOpen) || hasOpenSuperDeal())) {
        ShowDealButton();
        // Must follow ShowDealButton, which may change m_ActiveBarIndex; the label has to belong
        // to the layout now showing.
        showCountdown();
    } else if (!isShopReady() || !hasUntimedDeal()) {
        HideDealButton();
    }
}

void BuyCoinsViewPresenterWithTimer::showCountdown()
{
    Scene::setActive(m_TimerLablels[m_ActiveBarIndex], m_TimeLeft > 0);
    if (m_TimeLeft > 0)
        m_TimerTexts[m_ActiveBarIndex]->setText(TimeUtils::FormatTimeToHms(m_TimeLeft));
}

void BuyCoinsViewPresenterWithTimer::ShowDealButton()
{
    // Acts just on a layout without the button, so repeated ticks do not switch layouts again.
    if (m_ActiveBarIndex <= 1)
        showLayout(hasLivePigBank() ? 3 : 2);
}

void BuyCoinsViewPresenterWithTimer::HideDealButton()
{
    if (m_ActiveBarIndex >= 2)
        showLayout(hasLivePigBank() ? 1 : 0);
}

void BuyCoinsViewPresenterLobby::UpdateBarsStatus()
{
    if (!SocialEngine::hasBackend())
        return;
    shielded([this] {
        // An empty promotionList does not count as ended, which matters in the first call from
        // onStart, before the list is filled.
        const bool haveAllEnded = !hasUntimedDeal() && !promotionList.empty() && m_TimeLeft < 0;
        showLayout((!dealPromotions().empty() && !haveAllEnded) || hasOpenSuperDeal() ? 1 : 0);
    });
}

// Plays the reveal at once, without the tutorial check and the hiding clip that FirstShowPigBank
// puts before it.
void BuyCoinsViewPresenterLobby::DelayPlay()
{
    m_PigBankAnimatorInLobby->play("ZoomInShowPigBank");
    if (m_PigButton)
        m_PigButton->OnShowLight();
}

void BuyCoinButton::OnClick()
{
    BuyCoinsPopup::BuyCoins();
}

#include "moc_BuyCoinsViewPresenter.cpp"
