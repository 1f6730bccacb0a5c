// What the shop makes of the backend's verdict on a purchase.
#include "economy/shop/ShopIAPImpl.h"

#include "backend/Replies.h"
#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/DoubleXpVO.h"
#include "core/Consts.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/PigBankVO.h"
#include "economy/rewards/FreeGameManager.h"
#include "engine/base/Log.h"
#include "integrations/analytics/AnalyticsManager.h"

namespace {

using ContentType = ExternalContentVO::TypeEnum;

void logReply(const QString& tag, const Dict& reply)
{
    Log::error(Storage::GetInstance().UserID() + '[' + tag + ']' + Value(reply).text());
}

/// By name or by number.
ContentType contentTypeOf(const Value& type)
{
    // A text that is neither a known name nor a number counts as type 0.
    return ExternalContentVO::typeNamed(type.text()).value_or(static_cast<ContentType>(type.tryInt().value_or(0)));
}

/// The reply's balances replace the stored ones. Gives the table that the purchase's events carry.
Dict storeBalances(const Shop::Product& product, const Dict& reply)
{
    Storage& storage = Storage::GetInstance();
    // A balance missing from the reply stays as it is, so its before and after amounts are equal.
    const double coins = reply.get("coins").tryDouble().value_or(storage.Coins());
    const double chips = reply.get("chips").tryDouble().value_or(storage.Chips());
    // Must be built before the setters below: `storage` still holds the old amounts here. With 100
    // coins stored and 350 in the reply, `balance_before` is 100 and `balance` is 350.
    const Dict outcome{{"store_id", reply.get("store_id").text()},
                       {"product_id", reply.get("product_id").text()},
                       {"balance", coins},
                       {"balance_before", storage.Coins()},
                       {"current_buy", Value::record(product)},
                       {"loyalty", reply},
                       {"chips", chips},
                       {"chips_before", storage.Chips()}};
    storage.setCoins(coins);
    storage.setChips(chips);
    return outcome;
}

/// The items that no balance holds.
void UpdateReward(const ProductVO& product)
{
    // A product may hold several of these items at once, so each is tested on its own.
    if (const auto spins = product.item<ProductVO::ItemFreeSpin>())
        FreeGameManager::Instance().AddFreeSpinCount(spins->FreeSpinCount, true);
    if (const auto cards = product.item<ProductVO::ItemFreeCard>())
        FreeGameManager::Instance().AddFreeCardCount(cards->FreeCardCount, true);
    if (const auto boost = product.item<ProductVO::ItemDoubleXp>(); boost && boost->DoubleXpDuration != 0)
        Storage::GetInstance().DoubleXp()->Add(boost->DoubleXpDuration);
}

/// The coins that a pig's purchase broke out of it. The rounds fill the pig on the backend and tell the client
/// nothing, so the saved coins that the client holds may be behind: what the purchase paid, less the pig's extra
/// coins, is what was saved. A reply without the balance leaves only the saved coins held here.
double pigCoinsPaid(const ProductVO& product, const Dict& reply, const Dict& outcome)
{
    if (!product.item<ProductVO::ItemPigCoins>() || !reply.get("coins").tryDouble())
        return Storage::GetInstance().PigBankCoins();
    const auto extra = product.item<ProductVO::ItemPigExtraCoins>();
    // The old balance comes from `outcome`, since `storeBalances` has already overwritten the
    // stored one. Going from 1000 to 1700 with 200 extra coins means that 500 were saved.
    const double paid = outcome.get("balance").toDouble() - outcome.get("balance_before").toDouble();
    // A balance that rose by less than the extra coins gives 0, not a negative amount.
    return std::max(0.0, paid - (extra ? extra->Coins : 0));
}

// Only these two kinds of offer are told of the purchase; a reply of another type changes nothing
// here.
void updateOffers(const Dict& reply)
{
    const ContentType type = contentTypeOf(reply.get("type"));
    if (type == ContentType::rolling_po)
        SocialEngine::backend().OnSuperOfferBuySuccess(reply.get("product_id").text());
    else if (type == ContentType::three_po)
        SocialEngine::backend().OnThreePoBuySuccess(reply.get("product_id").text());
}

/// Stores whichever of the loyalty values the reply has.
void updateLoyalty(const Dict& reply, const Dict& outcome)
{
    Storage& storage = Storage::GetInstance();
    const LoyaltyVO& loyalty = *SocialEngine::backend().LoyaltyVO();
    if (const std::optional<int> count = reply.get("this_month_purchase_count").tryInt())
        storage.setThisMonthPurchasedCount(*count);
    if (const std::optional<double> end = reply.get("loyalty_level_buff_end_time").tryDouble())
        storage.setLoyaltyBuffEndTime(*end);

    // Starts from the current standing so that `applyLoyalty` gets all four values even when the
    // reply has only some. A reply with just `loyalty_point` replaces that one and keeps the level
    // and both bounds.
    const Dict standing{{"loyalty_level", loyalty.Level()},
                        {"loyalty_point", loyalty.LoyaltyPoints()},
                        {"loyalty_this_level_begin", loyalty.LoyaltyThisLevel()},
                        {"loyalty_next_level_begin", loyalty.LoyaltyNextLevel()}};
    for (const QString& key : standing.keys()) {
        if (!reply.get(key).isNull())
            standing.set(key, reply[key]);
    }
    Replies::applyLoyalty(standing, outcome);
}

} // namespace

// Serves paid purchases and free claims alike. A reply whose store id the store does not list is
// no verdict: it raises a failure and `finish` does not run, so a paid purchase stays in line for
// a retry. Any other reply is final, and `credit` or a failure event follows.
void ShopIAPImpl::judge(const Product& product, const Dict& reply, const std::function<void()>& finish)
{
    const bool isHandled = shielded([&] {
        QA::Log("set retrying to false");
        const QString storeId = reply.get("store_id").text();
        const StoreProductPtr listed = findInStore(storeId);
        if (!listed) {
            logReply("onAPIPurchase", reply);
            const QString reason = "can't find product, store_id: " + storeId;
            Log::error(reason);
            return Events::instance().Raise(UIPurchaseFail{{"reason", QString("onAPIPurchase, " + reason)}});
        }

        QA::LogFormat("Verified product id: {0}", {storeId});
        // For a paid purchase this drops it from the line and confirms it with the store. It comes
        // before the check of the reply, so a refused purchase is closed as well.
        finish();
        if (Replies::isOk(reply))
            return credit(product, listed, reply);
        logReply("onAPIPurchase", reply);
        Events::instance().Raise(UIPurchaseFail{{"msg", reply.get("msg")}});
    });
    if (!isHandled)
        logReply("onAPIPurchaseException", reply);
}

void ShopIAPImpl::credit(const Product& product, const StoreProductPtr& listed, const Dict& reply)
{
    // The steps below share this table. `updatePigBank` adds its keys to it, so
    // `UIPurchaseComplete` must be raised after that.
    const Dict outcome = storeBalances(product, reply);
    // The player has paid and must be told so, whatever is wrong with the extras.
    shielded([&] {
        UpdateReward(*product);
        updateOffers(reply);
        // A reply without the key leaves the pig alone, while a value that is no table removes it.
        if (const std::optional<Value> pigBank = reply.find("pig_bank_obj"))
            updatePigBank(*pigBank, outcome, pigCoinsPaid(*product, reply, outcome));
    });
    Events::instance().Raise(UIPurchaseComplete(product->Type, outcome));
    Events::instance().Raise(onShopPurchaseComplete(reply.get("transaction_id").text(), product, listed));
    SocialImpl::ShowPuzzlePiece(reply);
    updateLoyalty(reply, outcome);
    AnalyticsManager::SingularEvent(AnalyticsConst::Purchase);
}

void ShopIAPImpl::updatePigBank(const Value& entry, const Dict& outcome, double savedCoins) const
{
    SocialImpl& backend = SocialEngine::backend();
    outcome.set("pigCoins", savedCoins);
    // Recorded before the pig is replaced below and before `credit` reaches `updateLoyalty`.
    outcome.set("pigBankBefore", Value::record(backend.PigBankVO()));
    outcome.set("loyaltyBefore", Value::record(backend.LoyaltyVO()));

    SocialImpl::Records<ExternalContentVO>& contents = backend.ExternalContents;
    const int place = contents.indexOf(backend.PigBankVO());
    if (!entry.isDict()) {
        if (place >= 0) {
            QA::Log("delete pig bank vo");
            contents.removeAt(place);
        }
        return;
    }

    QA::LogFormat("pig obj: {0}", {entry.text()});
    const auto refilled = ExternalContentVO::FactoryCreate(contentTypeOf(entry.get("type")));
    // Also catches a null from the factory, since casting null gives null. In each of these cases
    // the old pig stays where it is.
    if (!std::dynamic_pointer_cast<PigBankVO>(refilled) || !refilled->Init(entry.asDict()))
        return;
    QA::Log("init successful");
    QA::Log(entry.get("product"));
    // The new product gets the store's price before it goes into the list. An unlisted one goes in
    // with the price it came with.
    if (const Product offered = refilled->GetOpenProduct())
        updateSingleProductWithPrice(*offered);
    // Only replaces: without an old pig the new one is dropped.
    if (place >= 0) {
        QA::Log("replace pig bank vo");
        contents[place] = refilled;
    }
}
