// The server's offers at each of their triggers, and the answer to a low balance.
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/OfferPasses.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/shop/BuyCoinsPopup.h"
#include "economy/shop/PromotionManager.h"
#include "economy/shop/Shop.h"
#include "lobby/popups/PopupSocialHandler.h"
#include "progression/tutorial/TutorialManager.h"

namespace {

using Trigger = PopupVO::eTriggerType;

// The key is kept in the player data exactly as spelt here; under another spelling the marks
// already set would not be found and the offer would show again.
const QString k_SeenPersonal = "seen_presonal";

// Two separate holds. The arrival triggers wait until the po_enter_lobby tutorial is finished;
// HaveUnlockSystem holds back every trigger. Leaving the shop, for example, is subject to the
// second alone.
bool isHeldBackByTutorial(Trigger trigger)
{
    const TutorialManager& tutorial = TutorialManager::GetInstance();
    const bool isArrival = trigger == Trigger::enter_lobby || trigger == Trigger::back_to_lobby;
    return (isArrival && !tutorial.IsFinish(TutorialManager::TutorialType::po_enter_lobby)) ||
           tutorial.HaveUnlockSystem();
}

bool isPurchaseBlocked()
{
    return SocialEngine::backend().user().IsUserPurchaseBlocked();
}

/// A step of an offer pass runs unless the tutorial holds offers back; an error in that test skips the step alone.
void runStep(const QString& name, Trigger trigger, const std::function<void()>& step)
{
    // Starts as true so that an error in the shielded test leaves the step held back. The step
    // itself runs outside that shield, and its errors pass to the caller.
    bool isHeldBack = true;
    shielded([&] { isHeldBack = isHeldBackByTutorial(trigger); });
    if (isHeldBack)
        return QA::Log(name + " Return");
    step();
}

// Unlike the three passes below, this one does not ask whether the player's purchases are blocked.
void ShowPopupVOs(Trigger trigger, int gameId)
{
    runStep("ShowPopupVOs", trigger, [=] { OfferPasses::openPopups(trigger, gameId, "popup enter lobby: "); });
}

void ShowThreePos(Trigger trigger, int gameId)
{
    runStep("ShowThreePos", trigger, [=] {
        if (!isPurchaseBlocked())
            OfferPasses::openThreePos(trigger, gameId, "promotion enter lobby: ");
    });
}

void ShowSuperOfferVOs(Trigger trigger, int gameId)
{
    runStep("ShowSuperOfferVOs", trigger, [=] {
        if (!isPurchaseBlocked())
            OfferPasses::openSuperOffers(trigger, gameId, "promotion enter lobby: ");
    });
}

void ShowPromotionVOs(Trigger trigger, int gameId)
{
    runStep("ShowPromotionVOs", trigger, [=] {
        if (isPurchaseBlocked())
            return QA::Log("ShowPromotionVOs IsUserPurchaseBlocked Return");
        const auto shop = SocialEngine::backend().Shop;
        // The two counts serve the log alone; openPromotions is given the trigger and the game,
        // not this result.
        const int all = shop && shop->m_PromotionsManager ? shop->m_PromotionsManager->Promotions().count() : 0;
        QA::Log("ShowPromotionVOs  yuanshi" + QString::number(all));
        const int valid = OfferPasses::validPromotions(trigger, gameId).count();
        QA::Log("ShowPromotionVOs " + QString::number(valid) + PopupVO::nameOf(trigger) + QString::number(gameId));
        OfferPasses::openPromotions(trigger, gameId, "promotion enter lobby: ");
    });
}

void ShowPiggyBankVO(Trigger trigger, int gameId)
{
    OfferPasses::openPiggyBank(trigger, gameId);
}

/// Of the valid promotions, those whose time allows; answers whether any of them opened.
bool openTimelyPromotions(Trigger trigger, int gameId)
{
    bool hasOpened = false;
    for (const auto& promotion : OfferPasses::validPromotions(trigger, gameId)) {
        // A promotion without a timer passes. With one, the end must lie strictly after the
        // server's time: at ServerTime 100, an ExpiredTime of 101 passes and 100 does not.
        const bool isTimely = !promotion->HasTimer() || promotion->ExpiredTime > Storage::GetInstance().ServerTime;
        if (isTimely)
            hasOpened = PromotionDisplayerPopup::OpenPromotion(promotion) || hasOpened;
    }
    return hasOpened;
}

} // namespace

void PopupSocialHandler::listenForOffers()
{
    Events& events = Events::instance();
    events.AddListener<UILowBalanceEvent>(this, OnUILowBalanceSpinEvent);
    events.AddListener<UIEnterGame>(
        this, [](const UIEnterGame& event) { ShowEventsVO(Trigger::enter_game_id, event.param["game_id"].toInt()); });
    events.AddListener<UIShopClose>(this, [] { ShowEventsVO(Trigger::exit_bank); });
    events.AddListener<UIOnOpenClubChatView>(this, [] { ShowEventsVO(Trigger::enter_club); });
}

void PopupSocialHandler::offerWhenShopIsReady()
{
    // Each arrival comes through here, so the earlier registration is dropped first; otherwise
    // listeners would pile up, one for each arrival that found the shop unready.
    Events::instance().RemoveListener(this, &PopupSocialHandler::onShopStateEvent);
    const auto shop = SocialEngine::backend().Shop;
    // A shop that does not exist yet counts as INIT, which leads to waiting for its event.
    const Shop::eShopState state = shop ? shop->GetState() : Shop::eShopState::INIT;
    QA::Log("shop state: " + nameOf(state));
    if (state == Shop::eShopState::BILLING_SUPPORT)
        displayPersonalOffer();
    else
        Events::instance().AddListener(this, &PopupSocialHandler::onShopStateEvent);
}

void PopupSocialHandler::onShopStateEvent(const ShopStateEvent& event)
{
    // The shop may become ready during a game. Nothing is shown or marked then, and the next
    // arrival checks the state again.
    const bool isInLobby = SocialEngine::instance->getCurrentViewName() == SocialEngine::VIEW_LOBBY;
    if (isInLobby && event.param["state"] == Value(Shop::eShopState::BILLING_SUPPORT))
        displayPersonalOffer();
}

void PopupSocialHandler::displayPersonalOffer()
{
    QA::Log("ShowPromotionVOs  displayPersonalOffer");
    const Dict playerData = Storage::GetInstance().UserData();
    if (playerData.contains(k_SeenPersonal))
        return;
    QA::Log("ShowPromotionVOs  displayPersonalOffer true");
    // Marked before the offers open, so that a further shop event or arrival stops at the test
    // above.
    playerData.set(k_SeenPersonal, true);
    ShowEventsVO(Trigger::enter_lobby);
}

void PopupSocialHandler::ShowEventsVO(Trigger trigger, int gameId)
{
    // A malformed offer must not keep the rest of an arrival from happening.
    shielded([=] { ShowPopupVOs(trigger, gameId); });
    // Each pass has a shield of its own, so an error in one still lets the next run. Their order
    // is the order in which the popups are queued.
    shielded([=] { ShowThreePos(trigger, gameId); });
    shielded([=] { ShowSuperOfferVOs(trigger, gameId); });
    shielded([=] { ShowPromotionVOs(trigger, gameId); });
    ShowPiggyBankVO(trigger, gameId);
}

void PopupSocialHandler::OnUILowBalanceSpinEvent(const UILowBalanceEvent& event)
{
    // An event without parameters names neither game nor currency, so it skips the offers and goes
    // straight to buying coins.
    if (event.param.empty())
        return onOutOfCoinsClick();
    constexpr Trigger trigger = Trigger::out_of_coins_game_id;
    const int gameId = event.param.get("game_id").tryInt().value_or(k_NoGame);
    bool hasOpened = false;
    // These passes call OfferPasses directly, so runStep's tutorial hold does not apply. Only
    // promotions set hasOpened; if an error cuts the block short it stays false, and the player
    // still gets a way to buy below.
    shielded([&] {
        OfferPasses::openThreePos(trigger, gameId, "promotion enter lobby: ");
        OfferPasses::openSuperOffers(trigger, gameId, "promotion enter lobby: ");
        hasOpened = openTimelyPromotions(trigger, gameId);
    });
    if (!hasOpened) {
        // Only the type "chip" leads to chips; a missing or different type falls back to coins.
        if (event.param.get("type").text() == "chip")
            onOutOfChipsClick();
        else
            onOutOfCoinsClick();
    }
    ShowPiggyBankVO(trigger, k_NoGame);
}

void PopupSocialHandler::onOutOfCoinsClick()
{
    BuyCoinsPopup::BuyCoins();
}

void PopupSocialHandler::onOutOfChipsClick()
{
    BuyCoinsPopup::BuyChips();
}
