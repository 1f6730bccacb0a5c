// The shop's dealings with the store: starting it, taking its prices, and buying.
#include "economy/shop/ShopIAPImpl.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/PromotionVO.h"
#include "economy/shop/PromotionManager.h"
#include "engine/base/Log.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QRegularExpression>

using EffectNameConstants::m_EffectWait;

namespace {

/// Tells a player who may not buy, and answers whether this one is such.
bool turnAwayBlockedPlayer()
{
    if (!SocialEngine::backend().GetUserVO()->IsUserPurchaseBlocked())
        return false;
    PopupManager::GetInstance()->AddPopup("popup_purchase_blocked", true, "popup_purchase_blocked", true);
    return true;
}

} // namespace

void ShopIAPImpl::Init()
{
    // Must exist before `InitializePurchasing`, which filters its promotions when the store is
    // already connected.
    m_PromotionsManager = std::make_unique<PromotionManager>();
    Events::instance().AddListener<UIPurchaseRetry>(this, &ShopIAPImpl::onRetryVerification);
    CurrentlyBuying = nullptr;
    m_WaitProcess = false;
    SetState(eShopState::INIT);
    InitializePurchasing();
}

void ShopIAPImpl::Close()
{
    Events::instance().RemoveListeners(this);
}

// Runs twice on a normal start. `Init` calls it while there is no controller, so it asks the store
// to start; `OnInitialized` calls it again, and then it takes the prices and reports billing as
// supported.
void ShopIAPImpl::InitializePurchasing()
{
    if (!IsInitialized())
        return registerAllProductsWithIAP();
    updateProductsWithPrice();
    SetState(eShopState::BILLING_SUPPORT);
}

void ShopIAPImpl::registerAllProductsWithIAP()
{
    Store& store = Platform::get<Store>();
    const Storage& storage = Storage::GetInstance();
    Store::Configuration configuration;
    if (Storage::Platform() == ePlatformParam::Android && store.kind() == Store::Kind::GooglePlay)
        configuration.obfuscatedAccountId = storage.UserID();
    configuration.consumables = storage.ShopIDs().value_or(List<QString>());
    configuration.consumables.removeIf(std::mem_fn(&QString::isEmpty));
    store.initialize(configuration, *this, this);
}

void ShopIAPImpl::OnInitialized(StoreController& controller, StoreExtensions& extensions)
{
    QA::Log("OnInitialized");
    // Set before the call below: without the controller and the extensions it would ask the store
    // to start again.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    m_AppleExtensions = extensions.apple();
    InitializePurchasing();
}

void ShopIAPImpl::OnInitializeFailed(StoreStartFailure reason)
{
    SetState(eShopState::BILLING_NOT_SUPPORT);
    Log::error("OnInitializeFailed: " + nameOf(reason));
}

void ShopIAPImpl::OnInitializeFailed(StoreStartFailure reason, const QString& message)
{
    SetState(eShopState::BILLING_NOT_SUPPORT);
    Log::error("OnInitializeFailed  Error : " + nameOf(reason) + "  Message  :  " + message);
}

// Null for an empty id, and for any id until the store has answered, so callers can treat both
// like an unlisted product.
StoreProductPtr ShopIAPImpl::findInStore(const QString& storeId) const
{
    return m_StoreController && !storeId.isEmpty() ? m_StoreController->productWithID(storeId) : nullptr;
}

void ShopIAPImpl::updateProductsWithPrice()
{
    QA::LogFormat("Total products{0}", {m_ProductsList.count()});
    // Products go first, because the promotions below are kept only if their product is still in
    // this list.
    m_ProductsList.removeIf([this](const Product& product) { return !updateSingleProductWithPrice(*product); });

    m_PromotionsManager->Promotions().removeIf([this](const std::shared_ptr<PromotionVO>& promotion) {
        const Product offered = promotion->GetOpenProduct();
        // Matched by name, not by store id. A promotion with no open product is removed too.
        if (offered && m_ProductsList.firstWhere([&](const Product& each) { return each->Name == offered->Name; }))
            return false;
        QA::LogFormat("Remove Invalid Promotion {0}", {promotion->Name});
        return true;
    });
}

bool ShopIAPImpl::updateSingleProductWithPrice(ProductVO& product) const
{
    const StoreProductPtr listed = findInStore(product.StoreID);
    // A listing without a price string counts as unlisted, and the product keeps its old values.
    if (!listed || listed->localizedPriceString.isEmpty())
        return false;
    product.Price = static_cast<float>(listed->localizedPrice);
    product.Currency = listed->isoCurrencyCode;
    product.PriceWithCurrencyString = listed->localizedPriceString;

    // Takes the first number in the string: "$4.99" gives 4.99. With no digits in it,
    // `CurrencyPrice` keeps its value.
    static const QRegularExpression number(R"(\d+(\.\d+)?)");
    if (const QRegularExpressionMatch match = number.match(listed->localizedPriceString); match.hasMatch())
        product.CurrencyPrice = match.captured().toFloat();
    return true;
}

void ShopIAPImpl::Buy(const Product& product, eBuyInitiator initiator)
{
    if (!product || turnAwayBlockedPlayer())
        return;
    if (!IsInitialized())
        return QA::Log("BuyProductID FAIL. Not initialized.");
    const StoreProductPtr listed = findInStore(product->StoreID);
    // `m_WaitProcess` is cleared once the store delivers or fails, so a new purchase may start
    // while an older one is still being verified.
    if (!listed || !listed->availableToPurchase || m_WaitProcess) {
        return QA::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }

    try {
        startPurchase(product, listed, initiator);
    } catch (const std::exception& failure) {
        // Undoes what `startPurchase` set up before the throw. With the flag left on, `Buy` would
        // go on refusing purchases.
        stopWaiting();
        releaseSpinner(m_BuySpinner);
        QA::LogFormat("BuyProductID: FAIL. Exception during purchase. {0}", {failure.what()});
    }
}

// The state must be in place before `initiatePurchase`: when the store delivers, `ProcessPurchase`
// uses `m_WaitProcess` and `CurrentlyBuying` to tell this purchase from one of an earlier run, and
// moves the spinner's flag on to it.
void ShopIAPImpl::startPurchase(const Product& product, const StoreProductPtr& listed, eBuyInitiator initiator)
{
    m_WaitProcess = true;
    EffectManager::getInstance()->AddEffect(m_EffectWait);
    m_BuySpinner = true;
    CurrentlyBuying = product;
    saveRecord(product);
    Events::instance().Raise(onShopPurchaseInitiated(product, listed));
    QA::LogFormat("OnMarketPurchaseStarted: {0}", {product->StoreID});
    m_BuyProccessInitiator = initiator;
    if (m_AppleExtensions) {
        QA::Log("apple store buy!");
        m_AppleExtensions->setApplicationUsername(Storage::GetInstance().UserID());
    }
    m_StoreController->initiatePurchase(*listed);
}

void ShopIAPImpl::saveRecord(const Product& product) const
{
    // Products may share a store id, and the record of one that is paid for is all that can get it credited.
    const StoreProductPtr listed = findInStore(product->StoreID);
    // A receipt means that an earlier purchase under this id is still open, so its record stays.
    // An unlisted product gets none.
    if (listed && !listed->hasReceipt())
        Storage::SaveLastPurchaseProduct(product->StoreID, product);
}

// Asks the backend without checking that the store has started. The spinner put up here is not
// noted in `m_BuySpinner`; `claim` takes it down on either answer.
void ShopIAPImpl::FreeBuy(const Product& product, eBuyInitiator /*initiator*/)
{
    if (!product || turnAwayBlockedPlayer())
        return;
    EffectManager::getInstance()->AddEffect(m_EffectWait);
    // A payment that is under way keeps its place.
    if (!m_WaitProcess) {
        // The next delivery is matched against `CurrentlyBuying`, so replacing it during a payment
        // would break that match.
        CurrentlyBuying = product;
        saveRecord(product);
    }
    claim(product);
}

bool ShopIAPImpl::stopWaiting()
{
    // Reads and clears in one step, so a second delivery is not taken for the awaited one.
    return std::exchange(m_WaitProcess, false);
}

void ShopIAPImpl::releaseSpinner(bool& holds) const
{
    // The flag is the caller's: `m_BuySpinner` or a purchase's own. Once it is false the call does
    // nothing and leaves alone a spinner that another step put up.
    if (std::exchange(holds, false))
        EffectManager::getInstance()->removeByName(m_EffectWait);
}

void ShopIAPImpl::OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailure reason)
{
    stopWaiting();
    releaseSpinner(m_BuySpinner);
    if (reason == PurchaseFailure::Unknown) {
        QA::Log("onUnexpectedStoreError");
        ComPopupUtils::AddTextDialoguePopup("purchase_error_title", "purchase_error_text", "OK", true, true);
    } else if (reason == PurchaseFailure::UserCancelled) {
        // Returns before `ProcessPurchaseFailed`; a further cancellation while the dialog is still
        // up goes on to it.
        if (reportCancellation(product->id))
            return;
    } else {
        if (reason == PurchaseFailure::DuplicateTransaction)
            PopupManager::GetInstance()->AddPopup("popup_duplicate_purchase");
        Log::error(Storage::GetInstance().UserID() + ", product store id: " + product->id + ", " + nameOf(reason));
    }
    Events::instance().Raise(ProcessPurchaseFailed{{"reason", reason}});
    QA::LogFormat("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", {product->id, nameOf(reason)});
}

bool ShopIAPImpl::reportCancellation(const QString& storeId) const
{
    const QString dialogName = "Purchase_canceled_dialog-Shop";
    if (PopupManager::GetInstance()->HasPopup(dialogName))
        return false;
    Events::instance().Raise(UIProductBuyProcessCanceled(getProductByStoreID(storeId)));
    const Ref<BasicPopup> dialog =
        ComPopupUtils::AddTextDialoguePopup("purchase_canceled_title", "purchase_canceled_text", "OK", true, true);
    // `HasPopup` looks for this name next time; without it each cancellation would open another
    // dialog.
    dialog->setName(dialogName);
    return true;
}

bool ShopIAPImpl::HasUnfinishedTransaction() const
{
    const List<StoreProductPtr> products = m_StoreController ? m_StoreController->products() : List<StoreProductPtr>();
    // A transaction id that is still set marks the purchase as open. Before the store has
    // answered, the list is empty and the answer is false.
    const StoreProductPtr unfinished =
        products.firstWhere([](const StoreProductPtr& product) { return !product->transactionID.isEmpty(); });
    if (unfinished) {
        QA::LogFormat("Has unfinished transaction, product storeID: {0}", {unfinished->id});
        QA::LogFormat("product transactionID: {0}", {unfinished->transactionID});
    }
    return unfinished != nullptr;
}

QString ShopIAPImpl::getServerID(const QString& storeId) const
{
    const Product product = getProductByStoreID(storeId);
    return product ? product->ID : QString();
}

// Pairs come in the table's own order; an empty table gives "{}".
QString ShopIAPImpl::ToDebugString(const Dict& table)
{
    QStringList pairs;
    for (const auto& [key, value] : table)
        pairs.append(key + '=' + value.text());
    return '{' + pairs.join(',') + '}';
}
