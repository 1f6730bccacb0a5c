// The shop's dealings with the backend: from a delivered purchase or a free claim to the reply.
#include "economy/shop/ShopIAPImpl.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/base/Log.h"
#include "ui/effects/EffectManager.h"

namespace {

const QString k_LastTransaction = "last_purchase_transactionID";

void logError(const QString& afterPlayerId)
{
    Log::error(Storage::GetInstance().UserID() + afterPlayerId);
}

/// Null when the text is not JSON.
Value parsed(const QString& json)
{
    return Value::fromJson(json.toUtf8()).value_or(Value());
}

/// The store's own account of the purchase, purchase token and all, which lies two layers deep in a receipt.
QString proofIn(const Dict& receipt)
{
    return parsed(receipt.get("Payload").text()).get("json").text();
}

void noteTransaction(const QString& transactionId)
{
    if (transactionId.isEmpty())
        return QA::Log("Wrapper does not contain TransactionID");
    Storage::SetVar(k_LastTransaction, transactionId);
    QA::LogFormat("process purchase receipt transaction id: {0}", {transactionId});
}

QString lastReceiptOf(const StoreProduct& product)
{
    if (product.hasReceipt())
        return product.receipt;
    logError(":process last purchase" + product.id + " finding product receipt empty");
    const QString saved = Storage::LoadPurchasedReceipt(product.id);
    if (saved.isEmpty())
        logError(":process last purchase" + product.id + " finding local receipt empty");
    return saved;
}

/// Posts a verification or a free claim, and announces it.
void ask(const Dict& form, SocialImpl::APICallback onReply, SocialImpl::APICallback onError)
{
    SocialEngine::backend().callForVerdict({{"action", form["action"]}}, form, std::move(onReply), std::move(onError));
    Events::instance().Raise(UIPurchaseVerification(form));
}

} // namespace

StoreListener::Processing ShopIAPImpl::ProcessPurchase(const StoreProductPtr& delivered)
{
    const bool isFresh = stopWaiting() && CurrentlyBuying->StoreID == delivered->id;
    bool holdsSpinner = isFresh && std::exchange(m_BuySpinner, false);
    const Product product = isFresh ? CurrentlyBuying : recoverProduct(delivered->id);
    if (product)
        CurrentlyBuying = product;

    logPurchase("process_purchase", delivered->id, delivered->receipt);
    if (!delivered->hasReceipt())
        logError(": process purchase no receipt");
    Storage::SavePurchasedReceipt(delivered->id, delivered->receipt);
    const Value wrapper = parsed(delivered->receipt);
    if (!wrapper.tryDict())
        releaseSpinner(holdsSpinner);
    // Throws on anything else, which leaves the purchase with the store.
    const Dict receipt = wrapper.asDict();

    if (!product) {
        logError(" :can't find currently buying product: " + delivered->id);
        logError(":product not found finding it using shop id or currentlyBuying is different from "
                 "args.purchaseProduct!");
        // Finishing it would keep the money and give nothing. A later sign-in may list the product again.
        return Processing::Pending;
    }
    noteTransaction(receipt.get("TransactionID").text());
    QA::LogFormat("Purchase complete - Now verifying {0}", {product->ID});

    const PurchasePtr purchase = enlist(product, delivered, proofIn(receipt));
    purchase->holdsSpinner = holdsSpinner;
    verifyNext();
    return Processing::Pending;
}

Shop::Product ShopIAPImpl::recoverProduct(const QString& storeId) const
{
    if (const Product saved = Storage::LoadLastPurchaseProduct(storeId); saved && !saved->IsFree)
        return saved;
    // The record does not survive a reinstall, but whatever is on sale under that store id costs what was paid. Where
    // several products share it, a guess could credit the wrong one: the store keeps the purchase until one is named.
    const auto isCandidate = [&](const Product& each) { return each->StoreID == storeId && !each->IsFree; };
    if (const auto candidates = std::ranges::count_if(m_ProductsList, isCandidate); candidates > 1) {
        logError(":" + QString::number(candidates) + " products share the store id " + storeId +
                 ", the purchase waits for its record");
        return nullptr;
    }
    return m_ProductsList.firstWhere(isCandidate);
}

void ShopIAPImpl::logPurchase(const QString& status, const QString& storeId, const QString& receipt) const
{
    const Dict form{
        {"action", "user_purchase_mobile_log"},    {"status", status},    {"user_id", Storage::GetInstance().UserID()},
        {"platform", nameOf(Storage::Platform())}, {"store_id", storeId}, {"receipt", receipt}};
    if (CurrentlyBuying)
        form.set("currently_store_id", CurrentlyBuying->StoreID);
    SocialEngine::backend().callAPI("cmd.php", {}, form);
}

ShopIAPImpl::PurchasePtr ShopIAPImpl::enlist(const Product& product, const StoreProductPtr& paid, const QString& proof)
{
    PurchasePtr purchase = m_Unverified.firstWhere([&](const PurchasePtr& each) { return each->paid->id == paid->id; });
    if (!purchase)
        purchase = m_Unverified.emplace_back(std::make_shared<Purchase>());
    *purchase = {product, paid, proof};
    return purchase;
}

void ShopIAPImpl::verifyNext()
{
    const auto firstAt = [this](Purchase::Stage stage) {
        return m_Unverified.firstWhere([stage](const PurchasePtr& each) { return each->stage == stage; });
    };
    // One at a time: replies carry whole balances, so one that overtook another would be undone by it.
    if (const PurchasePtr next = firstAt(Purchase::Stage::Waiting); next && !firstAt(Purchase::Stage::Sent))
        CallVerifyPurchase(next);
}

void ShopIAPImpl::CallVerifyPurchase(const PurchasePtr& purchase)
{
    const ProductVO& product = *purchase->product;
    const StoreProduct& paid = *purchase->paid;
    purchase->stage = Purchase::Stage::Sent;
    // The verifying page takes its place.
    releaseSpinner(purchase->holdsSpinner);
    m_PurchaseBeingChecked = product.ID + ' ' + purchase->proof;
    QA::LogFormat("Verify StoreID  {0}", {paid.id});
    QA::LogFormat("Verify type  {0}", {nameOf(product.Type)});

    const Dict form{{"action", "mobile_user_purchase"},
                    {"receipt", purchase->proof},
                    {"id", product.ID},
                    {"product_type", nameOf(product.Type)},
                    {"hash", product.Hash}};
    if (!paid.localizedPriceString.isEmpty()) {
        form.set("product_currency", paid.isoCurrencyCode);
        form.set("product_price", Value(paid.localizedPrice).text());
    }
    form.set("transaction_id", paid.transactionID);
    ask(form, guarded(this, std::bind_front(&ShopIAPImpl::onAPIPurchase, this, purchase)),
        guarded(this, std::bind_front(&ShopIAPImpl::onVerificationError, this, purchase)));
}

void ShopIAPImpl::onAPIPurchase(const PurchasePtr& purchase, const Dict& reply)
{
    // After a retry a purchase may be answered twice, and only the first verdict counts.
    if (!m_Unverified.contains(purchase))
        return;
    purchase->stage = Purchase::Stage::Stuck;
    judge(purchase->product, reply, [&] {
        m_Unverified.removeOne(purchase);
        Storage::SavePurchasedReceipt(purchase->paid->id, {});
        m_StoreController->confirmPendingPurchase(*purchase->paid);
    });
    verifyNext();
}

void ShopIAPImpl::onVerificationError(const PurchasePtr& purchase, const Dict& error)
{
    if (!m_Unverified.contains(purchase))
        return;
    // Those behind it would take the error page away. The retry sends them all.
    for (const PurchasePtr& each : m_Unverified)
        each->stage = Purchase::Stage::Stuck;
    onAPIError(error);
}

void ShopIAPImpl::onAPIError(const Dict& error)
{
    logError("[onAPIError]" + Value(error).text());
    QA::Log("set retrying to false");
    const Dict table{{"error", error.get("error")}, {"transaction", m_PurchaseBeingChecked}};
    Events::instance().Raise(ServerUserUpdateEvent(table));
    Events::instance().Raise(UIPurchaseError(table));
}

void ShopIAPImpl::claim(const Product& product)
{
    const auto releaseSpinner = [] { EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait); };
    const auto onFreeAPIPurchase = [=, this](const Dict& reply) {
        releaseSpinner();
        // The store had no part in this, so there is nothing to finish.
        judge(product, reply, [] {});
    };
    const auto onError = [=, this](const Dict& error) {
        releaseSpinner();
        onAPIError(error);
    };
    ask({{"action", "save_free_purchased"}, {"hash", product->Hash}}, guarded(this, onFreeAPIPurchase),
        guarded(this, onError));
}

void ShopIAPImpl::onRetryVerification()
{
    if (!CurrentlyBuying)
        return Events::instance().Raise(UIPurchaseFail{{"reason", "onRetryVerification, CurrentlyBuying is null"}});
    if (m_Unverified.empty())
        ProcessLastPurchase(CurrentlyBuying);
    for (const PurchasePtr& purchase : List<PurchasePtr>(m_Unverified))
        ProcessLastPurchase(purchase->product);
    verifyNext();
}

void ShopIAPImpl::ProcessLastPurchase(Product product)
{
    const StoreProductPtr paid = findInStore(product->StoreID);
    if (!paid)
        return;
    QA::Log("process incomplete transaction!");
    const QString receipt = lastReceiptOf(*paid);
    logPurchase("process_last_purchase", paid->id, receipt);
    if (receipt.isEmpty() || product->IsFree)
        return;
    Storage::SetVar(k_LastTransaction, paid->transactionID);
    QA::LogFormat("incomplete transaction id: {0}, store id: {1}", {paid->transactionID, paid->id});
    if (const std::optional<Dict> wrapper = parsed(receipt).tryDict())
        enlist(product, paid, proofIn(*wrapper));
}
