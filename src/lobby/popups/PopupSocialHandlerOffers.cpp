// The server's offers at each of their triggers, and the answer to a low balance.
#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/PigBankVO.h"
#include "economy/shop/BuyCoinsPopup.h"
#include "economy/shop/Shop.h"
#include "lobby/popups/PopupSocialHandler.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/generic/DynamicImagePopup.h"
#include "ui/popups/PopupManager.h"

namespace {

using Trigger = PopupVO::eTriggerType;

const QString k_SeenPersonal = "seen_presonal";

bool isHeldBackByTutorial(Trigger trigger)
{
    const TutorialManager& tutorial = TutorialManager::GetInstance();
    const bool isArrival = trigger == Trigger::enter_lobby || trigger == Trigger::back_to_lobby;
    return (isArrival && !tutorial.IsFinish(TutorialManager::TutorialType::po_enter_lobby)) ||
           tutorial.HaveUnlockSystem();
}

void ShowPopupVOs(Trigger trigger, int gameId)
{
    if (isHeldBackByTutorial(trigger))
        return QA::Log("ShowPopupVOs Return");
    for (const auto& popup : SocialEngine::backend().PopupVOs()) {
        if (!popup->IsValid(trigger, gameId) || !popup->GetOpenForTime())
            continue;
        QA::Log("popup enter lobby: " + popup->FileName());
        DynamicImagePopup::Open(popup);
    }
}

void ShowPiggyBankVO(Trigger trigger, int gameId)
{
    const auto piggyBank = SocialEngine::backend().PigBankVO();
    if (piggyBank && piggyBank->IsValid(trigger, gameId) && !piggyBank->IsExpried())
        PopupManager::GetInstance()->AddPopup("popup_pig_bank");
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
    Events::instance().RemoveListener(this, &PopupSocialHandler::onShopStateEvent);
    const auto shop = SocialEngine::backend().Shop;
    const Shop::eShopState state = shop ? shop->GetState() : Shop::eShopState::INIT;
    QA::Log("shop state: " + nameOf(state));
    if (state == Shop::eShopState::BILLING_SUPPORT)
        displayPersonalOffer();
    else
        Events::instance().AddListener(this, &PopupSocialHandler::onShopStateEvent);
}

void PopupSocialHandler::onShopStateEvent(const ShopStateEvent& event)
{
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
    playerData.set(k_SeenPersonal, true);
    ShowEventsVO(Trigger::enter_lobby);
}

void PopupSocialHandler::ShowEventsVO(Trigger trigger, int gameId)
{
    // A malformed offer must not keep the rest of an arrival from happening.
    shielded([=] { ShowPopupVOs(trigger, gameId); });
    ShowPiggyBankVO(trigger, gameId);
}

void PopupSocialHandler::OnUILowBalanceSpinEvent(const UILowBalanceEvent& event)
{
    if (event.param.get("type").text() == "chip")
        onOutOfChipsClick();
    else
        onOutOfCoinsClick();
    if (!event.param.empty())
        ShowPiggyBankVO(Trigger::out_of_coins_game_id, k_NoGame);
}

void PopupSocialHandler::onOutOfCoinsClick()
{
    BuyCoinsPopup::BuyCoins();
}

void PopupSocialHandler::onOutOfChipsClick()
{
    BuyCoinsPopup::BuyChips();
}
