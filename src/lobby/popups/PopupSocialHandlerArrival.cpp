// What is due on arriving in the lobby, and what follows news from the backend.
#include "account/link/GuestLink.h"
#include "backend/SocialImpl.h"
#include "backend/contents/BonusVO.h"
#include "backend/records/PendingRoundVO.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "backend/records/VEVAdezVO.h"
#include "clubs/friends/GiftCenterReceiveController.h"
#include "clubs/friends/ScratchCard.h"
#include "core/Consts.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/RewardManger.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyLevelupPopup.h"
#include "economy/offers/WheelVO.h"
#include "economy/shop/PurchaseFlowPopup.h"
#include "economy/vip/PopupVIPMessage.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/links/DeepLinkManager.h"
#include "lobby/popups/PendingRoundPopup.h"
#include "lobby/popups/PopupLinkFacebook.h"
#include "lobby/popups/PopupSocialHandler.h"
#include "progression/tournaments/TournamentCollectPrize.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

PopupManager& popups()
{
    return *PopupManager::GetInstance();
}

void showRateUsPopup()
{
    popups().AddPopup("popup_rate_up", false);
}

/// Whether the prompt that shows once on each phone is still to come.
bool mayAskForRating()
{
    return SettingsVO().EnableRateUs() && Storage::ShowRatePopup();
}

// Clears the flag that mayAskForRating reads. On a return to the lobby both OnEnterLobby and
// OnBackToLobby may get here, and the cleared flag keeps the second from asking again.
void askForRatingOnce()
{
    showRateUsPopup();
    Storage::setShowRatePopup(false);
}

void ShowBonusPopup(const std::shared_ptr<BonusVO>& bonus)
{
    if (auto* card =
            popups().AddPopup<ScratchCard>("popup_scratch_card", false, "Bonus_receive_dialog-PopupSocialHandler"))
        card->ShowLinkBonus(bonus);
}

// Settles the bonus that a deep link named, if there is one. A status left by the backend means a
// refusal and picks the text: "expired" would show "bonus_expired". The id is then cleared, so
// that the next arrival does not repeat the error.
void showLinkedBonus()
{
    SocialImpl& backend = SocialEngine::backend();
    if (DeepLinkManager::Bonus_id().isEmpty())
        return;
    if (!backend.BonusStatus.isEmpty()) {
        ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "bonus_" + backend.BonusStatus,
                                            "bonus_link_error_button", true, false);
        DeepLinkManager::ClearBonusID();
    } else if (const auto bonus = backend.getBonusVO(DeepLinkManager::Bonus_id())) {
        ShowBonusPopup(bonus);
    }
}

/// The calendar, or the five-day strip where the player data has no calendar.
void showDailyBonus()
{
    const Dict playerData = Storage::GetInstance().UserData();
    const bool hasCalendar = playerData.contains("daily_bonus_multiple");
    if (hasCalendar || playerData.contains("daily_bonus"))
        popups().AddPopup(hasCalendar ? "popup_daily_bonus" : "popup_daily", false);
}

void ShowPendingPurchase()
{
    if (!Storage::GetInstance().m_UserDataDictionary)
        return;
    const Dict playerData = Storage::GetInstance().UserData();
    if (!playerData.get("purchase_pending").isArray())
        return;
    PurchaseFlowPopup::QueuePendingCredits(playerData["purchase_pending"]);
    // With the list replaced by null, the array test above fails on the next arrival, so the same
    // credits are not queued twice.
    playerData.set("purchase_pending", nullptr);
}

// Runs on arrival and also when the backend reports a round. The report may come during a game:
// the method then returns before marking anything, and the rounds stay due until OnEnterLobby
// calls it again.
void ShowPendingRoundPopups()
{
    if (SocialEngine::instance->getCurrentViewName() != SocialEngine::VIEW_LOBBY)
        return;
    for (const auto& round : SocialEngine::backend().PendingRoundVOs) {
        // Reads the old mark and sets it in one step: the first pass sees false and goes on, later
        // passes see true and skip. The event and the arrival can therefore both call this without
        // showing a round twice.
        if (std::exchange(round->AlreadyShow, true))
            continue;
        if (round->Type == PendingRoundVO::k_TournamentPrize) {
            if (auto* prize = popups().AddPopup<TournamentCollectPrize>("popup_tournament_prize"))
                prize->Init(0, qint64(round->Coins), round->ID, "");
        } else if (round->Type == PendingRoundVO::k_InterruptedRound) {
            popups()
                .AddPopup<PendingRoundPopup>("popup_pending_round", false, "popup_pending_round-PopupSocialHandler")
                ->InitPendingRoundPopup(round->GameID, round->Coins, round->ID);
        }
    }
}

void ShowVIPMessagePopup()
{
    const auto vipClub = SocialEngine::backend().VEVAdezVO;
    if (!vipClub)
        return;
    for (const auto& message : vipClub->Messages) {
        const bool isText = message->MessageType.contains(VEVAdezVO::Message::eMessageType::Message);
        // Showing a message does not confirm it here, so one that stays unconfirmed comes up again
        // at the next arrival.
        if (message->IsConfirmed)
            continue;
        if (auto* popup =
                popups().AddPopup<PopupVIPMessage>(isText ? "popup_vip_message" : "popup_vip_message_allreward", false))
            popup->Show(message);
    }
}

void showPurchasedWheels()
{
    for (const auto& content : SocialEngine::backend().ExternalContents) {
        // The list mixes several kinds of content; the cast gives null for those that are not
        // wheels, and the test below passes over them.
        const auto wheel = std::dynamic_pointer_cast<WheelVO>(content);
        if (wheel && wheel->Type == ExternalContentVO::TypeEnum::wheel_purchased)
            wheel->CreateWheelPopup();
    }
}

void ShowLinkFacebookPopup()
{
    const int today = Time::localNow().date().day();
    SocialUserVO* player = SocialEngine::backend().GetUserVO();
    // The stored value is the day of the month, so a second arrival on the same day returns here.
    // The default 0 is no day of a month, which lets the very first offer through.
    if (!player || player->IsLinked() || Storage::GetVar("link_popup", 0) == today)
        return;
    Storage::SetVar("link_popup", today);
    if (auto* offer = popups().AddPopup<PopupLinkFacebook>("popup_link_facebook"))
        offer->SetUpLinkButton(GuestLink::LinkFacebook);
}

void DelayCallGetClaimBonuses()
{
    SocialEngine::backend().CallGetClaimBonuses();
    RewardManger::Instance()->Apply(RewardManger::ETriggerType::back_to_lobby);
}

void onGiftCheck(const SocialCheckUserGiftsEvent& event)
{
    // The fixed id lets a later event find the dialog that is still there, so that repeated gift
    // checks do not stack dialogs.
    const QString id = "Gift_receive_dialog-PopupSocialHandler";
    if (popups().HasPopup(id))
        return;
    if (auto* gifts = popups().AddPopup<GiftCenterReceiveController>("popup_receive_gifts", true, id))
        gifts->ShowReward(event.FriendAmountWhoSentGifts, event.CoinsGotten);
}

} // namespace

void PopupSocialHandler::listenForArrivals()
{
    Events::instance().AddListener(this, &PopupSocialHandler::OnLoadView);
}

// Sorts arrivals by the view that was left. From the login view, OnFirstEnterLobby and then
// OnEnterLobby run; from elsewhere, such as a game, OnEnterLobby and then OnBackToLobby. The order
// matters because popups show as they are queued: bonuses and pending purchases come before the
// daily bonus, and the Facebook offer comes last.
void PopupSocialHandler::OnLoadView(const UILoadViewEvent& event)
{
    const QString view = event.param["view"].text();
    if (view == SocialEngine::VIEW_LOGIN)
        UpdateLanguage();
    if (view != SocialEngine::VIEW_LOBBY)
        return;

    const bool isFirstArrival = event.param.get("last_view").text() == SocialEngine::VIEW_LOGIN;
    if (isFirstArrival)
        OnFirstEnterLobby();
    OnEnterLobby();
    if (!isFirstArrival)
        OnBackToLobby();
    ShowLinkFacebookPopup();
}

void PopupSocialHandler::UpdateLanguage()
{
    Localization::instance().LoadLanguage();
}

void PopupSocialHandler::OnFirstEnterLobby()
{
    // Signing in may have brought a newer language package.
    UpdateLanguage();
    for (const auto& bonus : List(SocialEngine::backend().BonusVOs())) {
        // The bonus of the deep link is left to showLinkedBonus, which OnEnterLobby runs later;
        // without this test it would be shown twice on a first arrival.
        if (bonus->Bonus_id != DeepLinkManager::Bonus_id())
            ShowBonusPopup(bonus);
    }
    ShowPendingPurchase();
}

void PopupSocialHandler::OnEnterLobby()
{
    constexpr int k_DaysBeforeRating = 3;
    const SocialUserVO* signedIn = SocialEngine::backend().GetUserVO();
    if (signedIn)
        QA::Log("onLobbyEnter: " + Value(signedIn->IsNewUser()).text());
    // This check comes first, so a duplicate gets its popup and none of the music, bonuses and
    // offers below.
    if (Storage::GetInstance().isDuplicate()) {
        popups().AddPopup("popup_duplicate", false, "popup_duplicate", true);
        return;
    }

    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LobbyMusic, false);
    // Played offline, nobody is signed in, and there is nothing to offer on arrival.
    if (!signedIn)
        return;
    const SocialUserVO& player = *signedIn;
    if (!player.WasDailyMultipleCollected())
        showDailyBonus();
    // Opens the personal offer at once if the shop is ready, and otherwise only registers for the
    // shop's state, so the offer may be queued after everything below.
    offerWhenShopIsReady();
    // The count of days matters only here. A player at 2 days in a row is passed over on signing
    // in, but OnBackToLobby asks without that test on the first return from a game.
    if (mayAskForRating() && player.AmountOfDaysInARow() >= k_DaysBeforeRating)
        askForRatingOnce();
    showLinkedBonus();
    ShowPendingRoundPopups();
    // Gifts are not shown from here: onGiftCheck opens their dialog when SocialCheckUserGiftsEvent
    // arrives.
    SocialEngine::backend().CallCheckIfUserGotGifts();
    ShowVIPMessagePopup();
    showPurchasedWheels();
    AnalyticsManager::SingularEvent(AnalyticsConst::EnterLobby);
}

void PopupSocialHandler::OnBackToLobby()
{
    ShowEventsVO(Trigger::back_to_lobby);
    callLater(1, DelayCallGetClaimBonuses);
    if (mayAskForRating())
        askForRatingOnce();
    AnalyticsManager::SingularEvent(AnalyticsConst::BackLobby);
}

void PopupSocialHandler::listenForNews()
{
    Events& events = Events::instance();
    events.AddListener<SocialCheckUserGiftsEvent>(this, onGiftCheck);
    events.AddListener<SocialPendingRoundFoundEvent>(this, ShowPendingRoundPopups);
    events.AddListener<SocialUserLoyaltyLevelUpEvent>(this, [](const SocialUserLoyaltyLevelUpEvent& event) {
        auto* popup = popups().AddPopup<LoyaltyLevelupPopup>("popup_loyalty_levelup", true,
                                                             "popup_loyalty_levelup-PopupSocialHandler");
        if (popup)
            popup->SetUpPopup(event.param.get("level_before").toInt(), event.param.get("level_after").toInt());
    });
    // This prompt does not look at the once-per-phone flag of mayAskForRating; it may come again
    // at each eligible level until "rated" is stored.
    events.AddListener<SocialLevelUpEvent>(this, [] {
        if (isEligibleForRateUs(SocialEngine::backend().user().Level()))
            showRateUsPopup();
    });
    events.AddListener<SocialGuestLinkCompleteEvent>(this, [this] { startTask(OnLinkComplete()); });
}

// The interval shrinks as levels rise: every 10th level up to 200, every 8th up to 600, every 5th
// beyond. So 200 qualifies, 204 does not (204 % 8 is 4), 208 does, and after 600 the next is 605.
bool PopupSocialHandler::isEligibleForRateUs(int level)
{
    const int interval = level <= 200 ? 10 : level <= 600 ? 8 : 5;
    return !Storage::GetVar("rated", false) && level % interval == 0;
}

// Leaves the coin effect 5 seconds to play before the scene is replaced. The login method is
// stored before scene 0 loads, so that the new start finds Facebook as the preferred one.
Task PopupSocialHandler::OnLinkComplete()
{
    EffectManager::getInstance()->Add("effect_link_coins", eEffectLayer::NormalEffect);
    co_await Wait::seconds(5);
    Storage::setPrefferedLoginMethod(eSocialEnvType::FacebookImpl);
    SceneUtils::LoadScene(0);
}
