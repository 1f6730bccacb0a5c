// Collecting the rewards that the backend holds for the player, and the club season.
#include "backend/Replies.h"
#include "backend/RequestRunner.h"
#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/InviteRewardVO.h"
#include "backend/records/PendingRoundVO.h"
#include "backend/records/VEVAdezVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/ClubSeasonVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "economy/offers/RewardAdVO.h"
#include "economy/rewards/RewardItem.h"
#include "engine/base/Log.h"
#include "integrations/links/DeepLinkManager.h"
#include "ui/effects/EffectManager.h"

using Replies::isOk;

namespace {

// Added to the server's time at each request for the season, so a request at 12:00:00 makes the
// next one due at 12:03:00.
constexpr int k_SeasonRefreshSeconds = 3 * 60;

void showEffect(const QString& name)
{
    EffectManager::getInstance()->Add(name, eEffectLayer::PopupEffect);
}

/// For the replies that give the new balance in place of reward items.
void storeCoins(const Dict& reply)
{
    // The reply holds the new total, so it replaces the stored balance and is not added to it. A
    // caller that needs the old balance must read Storage first.
    Storage::GetInstance().setCoins(reply["coins"].toDouble());
}

// Gives null when no round has the id; onAPICallGetClaimBonuses relies on that to tell new rounds
// from known ones.
std::shared_ptr<PendingRoundVO> roundWithId(const SocialImpl::Records<PendingRoundVO>& rounds, const QString& id)
{
    return rounds.firstWhere([&](const auto& round) { return round->ID == id; });
}

// Serves real replies and also the error record that CallCollectBonusLink makes up when the
// request fails, so both ways end in the one event.
void onAPICollectBonusLink(const Dict& reply)
{
    if (isOk(reply)) {
        Replies::applyDoubleXp(reply);
        RewardItem::ApplyRewardItems(reply);
    } else {
        Log::message("CollectBonus error: " + reply.get("msg").text());
    }
    // Raised after either branch, so listeners hear of a failure too and tell it by the status. On
    // success the rewards have been applied by then.
    Events::instance().Raise(SocialBonusLinkCollectedEvent{{"status", reply.get("status").text()}});
}

void onAPICollectPendingBonus(const Dict& reply)
{
    if (!isOk(reply))
        return Events::instance().Raise(SocialBonusLinkCollectedEvent{{"error", reply.get("status").text()}});
    // Read before the items are applied; afterwards the stored balance may already include them
    // and the event would not carry the old one.
    const Dict table{{"balance_before", Storage::GetInstance().Coins()}};
    RewardItem::ApplyRewardItems(reply);
    Events::instance().Raise(SocialBonusLinkCollectedEvent(table));
}

// Does not look at the status itself: CallCollectMessage passes on only the replies that are ok.
void OnAPICallCollectMessage(const Dict& reply)
{
    storeCoins(reply);
    showEffect("effect_popup_coins");
    Events::instance().Raise(
        ServerCollectActivityMessage{{"messageId", reply["message_id"].toLong()}, {"result", true}});
    Events::instance().Raise(UIPurchaseCoinsCollect());
}

void OnCallCollectSecretBankItem(const Dict& reply)
{
    if (!isOk(reply))
        return;
    Storage& storage = Storage::GetInstance();
    // Both balances are gathered before storeCoins overwrites the stored one. With 500 stored and
    // 800 in the reply, the events carry a balance_before of 500 and a balance of 800; taken one
    // line later, both would be 800.
    const Dict balances{{"balance", reply["coins"].toDouble()}, {"balance_before", storage.Coins()}};
    storeCoins(reply);
    showEffect("effect_popup_coins");
    Events::instance().Raise(UIPurchaseCoinsCollect(balances));
    Events::instance().Raise(ServerUserUpdateEvent(balances));
    storage.setThisMonthPurchasedCount(reply["this_month_purchase_count"].toInt());
    Replies::applyLoyalty(reply, Dict());
}

} // namespace

void SocialImpl::CallCollectBonusLink(const QString& bonusId)
{
    // The scratch card waits behind "effect_wait", which goes with the request, also when the card has been left.
    const auto onError = [](const Dict& error) {
        // Dresses a failed request as a reply with the status "error", so that
        // onAPICollectBonusLink logs the message and raises its event as it does for a refusal.
        onAPICollectBonusLink({{"status", "error"}, {"msg", error["error"]}});
    };
    callShowing(Spinner::Shown, "cmd.php", {{"action", "collect_free_bonus"}},
                jsonForm(ePostType::DefaultPost, {{"bonus_id", bonusId}}), onAPICollectBonusLink, onError);
    // The record and the link's id are dropped once the request is handed over, whatever the
    // answer turns out to be. The request has its own copy of the id in its form.
    RemoveBonusVO(bonusId);
    DeepLinkManager::ClearBonusID();
}

void SocialImpl::CallCollectPendingBonus(const QString& bonusId)
{
    command({{"action", "collect_pending_bonus"}}, jsonForm(ePostType::DefaultPost, {{"bonus_id", bonusId}}),
            onAPICollectPendingBonus);
    // Goes without waiting for the reply. The duplicate check in onAPICallGetClaimBonuses looks
    // only at the rounds kept here, so a later list that still names this one adds it again.
    RemovePendingRoundVO(bonusId);
}

void SocialImpl::RemovePendingRoundVO(const QString& bonusId)
{
    // An unknown id makes the lookup give null. onAPICallGetClaimBonuses stores no null rounds, so
    // nothing of its making is removed then.
    PendingRoundVOs.removeOne(roundWithId(PendingRoundVOs, bonusId));
}

// Asks only while HasRoundPending is set. The handler clears the flag on an ok reply alone, so
// after a refusal or a lost request the next call asks again.
void SocialImpl::CallGetClaimBonuses()
{
    if (HasRoundPending)
        command({{"action", "get_claim_bonuses"}}, {}, handler(&SocialImpl::onAPICallGetClaimBonuses));
}

void SocialImpl::onAPICallGetClaimBonuses(const Dict& reply)
{
    if (!isOk(reply))
        return;
    HasRoundPending = false;
    // Kept to tell whether the reply brought anything new. With 2 rounds known and 3 entries, of
    // which one is known and one fails Init, the count goes to 3 and the event is raised once, not
    // once per round.
    const int known = PendingRoundVOs.count();
    // A missing list, or a value that is not an array, counts as an empty one.
    for (const Value& entry : reply.get("claim_bonuses").tryArray().value_or(Array())) {
        const auto round = std::make_shared<PendingRoundVO>();
        // The lookup runs on the list as it grows, so an id that comes twice in one reply is added
        // once.
        if (round->Init(entry) && !roundWithId(PendingRoundVOs, round->ID)) {
            PendingRoundVOs.push_back(round);
            QA::Log("Get Claim Bonuses successfully");
        }
    }
    if (PendingRoundVOs.count() > known)
        Events::instance().Raise(SocialPendingRoundFoundEvent());
}

// A claim that comes to nothing is told too, without a hash, so that the screen that made it may claim again.
void SocialImpl::CallClaimInviteReward(const QString& hash, Spinner spinner)
{
    const auto toldFailure = [](const Dict&) { Events::instance().Raise(SocialUserInviteRewardUpdateEvent()); };
    callShowing(spinner, "cmd.php", {},
                {{"action", "update_user_bonus"}, {"bonus_type", "share_invite_bonus"}, {"hash", hash}},
                handler(&SocialImpl::onCallClaimInviteReward), toldFailure);
}

void SocialImpl::onCallClaimInviteReward(const Dict& reply)
{
    if (!isOk(reply))
        return Events::instance().Raise(SocialUserInviteRewardUpdateEvent());
    storeCoins(reply);
    Replies::applyDoubleXp(reply);
    const Value hash = reply["hash"];
    // The reward is found by the hash in the reply, not by the one that was sent, and the event
    // below passes on that same value for listeners to match.
    InviteRewards.removeOne(InviteRewards.firstWhere([&](const auto& reward) { return reward->Hash == hash.text(); }));
    Events::instance().Raise(SocialUserInviteRewardUpdateEvent{{"hash", hash}});
}

// Ends in one of three ways: an ok reply stores the coins and raises the event with result true; a
// refusal that says the package is already collected raises true without storing anything; any
// other refusal or a failed request raises false.
void SocialImpl::CallCollectMessage(qint64 messageId, Spinner spinner)
{
    // However it ends without the package, its message may be tapped again.
    const APICallback failed = [messageId](const Dict&) {
        // The id comes from the call's argument, since an error need not name the message.
        Events::instance().Raise(ServerCollectActivityMessage{{"messageId", messageId}, {"result", false}});
    };
    const APICallback onReply = [failed, messageId](const Dict& reply) {
        // Has to come before the general failure check: this reply is not ok either, and would
        // otherwise be reported with result false.
        if (!isOk(reply) && reply.get("is_collected").text() == "1") {
            // An earlier collect that went unanswered was paid: the package shows collected, the balances are asked.
            BalanceLedger::instance().doubt();
            return Events::instance().Raise(ServerCollectActivityMessage{{"messageId", messageId}, {"result", true}});
        }
        if (!isOk(reply))
            return failed(reply);
        OnAPICallCollectMessage(reply);
    };
    callShowing(spinner, "cmd.php", {},
                {{"action", "update_user_bonus"}, {"bonus_type", "club_reward"}, {"message_id", messageId}}, onReply,
                failed);
}

// The bonus's button stays until the answer, but a bonus is asked for once while its collection is out, however
// often it is tapped.
void SocialImpl::CallCollectRankBonus(const QString& ladderBonusId)
{
    if (m_RankBonusesOut.contains(ladderBonusId))
        return;
    m_RankBonusesOut.insert(ladderBonusId);
    // Sent twice, as the query and as the form of the same request.
    const Dict claim{{"action", "update_user_bonus"},
                     {"bonus_type", "ladder_trophy_bonus"},
                     {"ladder_trophy_bonus_id", ladderBonusId}};
    // Must run at every end of the request: reply, error and abandonment. If one of them left the
    // id in the set, the check at the top would turn away each later tap on this bonus.
    const auto settle = [this, ladderBonusId] { m_RankBonusesOut.remove(ladderBonusId); };
    m_Requests->send({.api = "cmd.php",
                      .query = claim,
                      .form = claim,
                      .callback =
                          [settle, ladderBonusId](const Dict& reply) {
                              // Done before the status is looked at, so that a refused bonus can
                              // be asked for again.
                              settle();
                              if (!isOk(reply))
                                  return;
                              Events::instance().Raise(OnServerRankBonusCollect(ladderBonusId));
                              RewardItem::ApplyRewardItems(reply);
                          },
                      .errorCallback = [settle](const Dict&) { settle(); },
                      .onAbandoned = settle});
}

void SocialImpl::CallConfirmVIPMessage(const Dict& form, Spinner spinner)
{
    // A confirmation that is lost on the way, or never answered, is a failure too: the popup waits for one or the
    // other.
    const APICallback onAnswer = ending(spinner, handler(&SocialImpl::onCallConfirmVIPMessage));
    m_Requests->send(
        {.api = "cmd.php", .form = form, .callback = onAnswer, .errorCallback = onAnswer, .onAbandoned = [onAnswer] {
             // An abandoned request has no reply to pass on, so an empty one goes through the same
             // callback and is handled as a failure, with the status "error" in the event.
             onAnswer({});
         }});
}

void SocialImpl::onCallConfirmVIPMessage(const Dict& reply)
{
    if (!isOk(reply))
        return Events::instance().Raise(SocialBonusCoinsCollectedEvent{{"status", "error"}});

    // The record may be absent; the gifts are applied and the event is raised all the same.
    if (VEVAdezVO)
        VEVAdezVO->ConfirmMessageStatus(reply["id"].toInt());
    // A reply without reward items gives an empty list: the event still says "ok" and the loop
    // below shows nothing.
    const RewardItem::Items gifts = RewardItem::ApplyRewardItems(reply).value_or(RewardItem::Items());
    Events::instance().Raise(SocialBonusCoinsCollectedEvent{{"status", "ok"}, {"id", reply["id"]}});
    // One effect is added per gift, so two coin gifts and one chip gift add two coin effects and
    // one chip effect. Gifts of other types show none.
    for (const auto& gift : gifts) {
        if (gift->Type == RewardItem::RewardType::coins)
            showEffect("effect_popup_coins");
        else if (gift->Type == RewardItem::RewardType::chips)
            showEffect("effect_popup_chips");
    }
}

void SocialImpl::CallCollectSecretBankItem(const QString& pendingId, Spinner spinner)
{
    // Requests to secret_purchase.php name their job under "type", where the forms built here for
    // cmd.php use "action".
    callShowing(spinner, "secret_purchase.php", {}, {{"type", "collect_pending_purchase"}, {"pending_id", pendingId}},
                OnCallCollectSecretBankItem);
}

void SocialImpl::CallGetSecretPurchase(Spinner spinner)
{
    // Only passes the whole reply on to the listeners; no balance is stored here, unlike in
    // OnCallCollectSecretBankItem.
    const auto onReply = [](const Dict& reply) {
        if (isOk(reply))
            Events::instance().Raise(UISecretBankPurchaseComplete(reply));
    };
    callShowing(spinner, "secret_purchase.php", {},
                {{"type", "get_pending_purchase"}, {"user_id", Storage::GetInstance().UserID()}}, onReply);
}

void SocialImpl::CallClaimRewardAdBonus()
{
    const Dict form{{"action", "mobile_ad_reward"}};
    // The hash is added only when there is an ad content with a product on offer; otherwise the
    // form goes out with the action alone.
    if (const auto product = RewardAdVO() ? RewardAdVO()->GetOpenProduct() : nullptr)
        form.set("hash", product->Hash);
    command({}, form, [](const Dict& reply) {
        if (!isOk(reply))
            return;
        storeCoins(reply);
        Events::instance().Raise(RewardAdBonusReceivedEvent{{"reward", reply["reward"].toDouble()}});
    });
}

// Each end of the request must be told to the BalanceLedger: answered(true) once both balances are
// stored, refused() for a reply that cannot be used, answered(false) when the request fails or is
// abandoned.
void SocialImpl::CallGetBalances()
{
    const auto answered = [](bool hasBalances) { BalanceLedger::instance().answered(hasBalances); };
    m_Requests->send({.api = "cmd.php",
                      .form = {{"action", "get_balances"}},
                      .callback =
                          [answered](const Dict& reply) {
                              const std::optional<double> coins = Replies::numberOf(reply, "coins");
                              const std::optional<double> chips = Replies::numberOf(reply, "chips");
                              // Both numbers are checked before either is stored. A reply with 500
                              // coins and no chips changes neither balance, so the two cannot come
                              // from different answers.
                              if (!isOk(reply) || !coins || !chips)
                                  return BalanceLedger::instance().refused();
                              Storage::GetInstance().setCoins(*coins);
                              Storage::GetInstance().setChips(*chips);
                              answered(true);
                          },
                      .errorCallback = [answered](const Dict&) { answered(false); },
                      .onAbandoned = [answered] { answered(false); }});
}

void SocialImpl::CallGetClubSeasonData(Spinner spinner)
{
    // Set when the request goes out, not when the reply comes, so that calls to
    // TryUpdateSeasonInfo in the meantime do not send another. A failed request also waits out the
    // interval there, while a direct call to this method is not held back.
    SeasonInfoUpdateCD = Storage::GetInstance().ServerDateTime().addSecs(k_SeasonRefreshSeconds);
    const APICallback onAnswer = handler(&SocialImpl::OnAPICallGetClubSeasonData);
    // The same handler takes replies and errors, so ServerUpdateSeasonInfo is raised in both
    // cases.
    callShowing(spinner, "cmd.php", {{"action", "get_club_season"}}, {}, onAnswer, onAnswer);
}

bool SocialImpl::TryUpdateSeasonInfo(Spinner spinner)
{
    // A null time means that the season was not asked for yet, which counts as due. The due second
    // itself counts too, because of the <=.
    const bool isDue = SeasonInfoUpdateCD.isNull() || SeasonInfoUpdateCD <= Storage::GetInstance().ServerDateTime();
    if (isDue)
        CallGetClubSeasonData(spinner);
    // Tells whether a request was started, not whether new data has arrived; that is told later by
    // ServerUpdateSeasonInfo.
    return isDue;
}

void SocialImpl::OnAPICallGetClubSeasonData(const Dict& reply)
{
    if (isOk(reply) && ClubModel) {
        // In place, since the club's pages hold on to the record.
        if (ClubModel->ClubSeasonData)
            *ClubModel->ClubSeasonData = ClubSeasonVO(reply);
        else
            ClubModel->ClubSeasonData = std::make_shared<ClubSeasonVO>(reply);
    }
    // Raised for a failure as well, when the season kept is still the earlier one or none.
    // Listeners must be ready for ClubSeasonData to be null.
    Events::instance().Raise(ServerUpdateSeasonInfo());
}
