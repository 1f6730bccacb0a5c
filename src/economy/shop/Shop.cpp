/*
 * Keeps the shop's billing state and answers lookups over the shared product list. A subclass
 * drives it: it moves the state through `SetState`, which tells listeners, and drops products it
 * cannot sell, which the lookups here then no longer find.
 */
#include "economy/shop/Shop.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ExternalContentVO.h"
#include "backend/contents/ProductVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/shop/PromotionManager.h"
#include "engine/base/Log.h"

QString nameOf(Shop::eShopState state)
{
    // Indexed by the enum's number, so the order must match `eShopState`.
    static const List<QString> names{"INIT", "BILLING_SUPPORT", "BILLING_NOT_SUPPORT"};
    return names[static_cast<int>(state)];
}

Shop::Shop() : m_ProductsList(ProductVO::ProductList) {}

Shop::~Shop() = default;

void Shop::SetState(eShopState newState)
{
    state = newState;
    // Raised on every call, even when the state stays the same.
    Events::instance().Raise(ShopStateEvent{{"state", state}});
}

List<Shop::Product> Shop::getProductByType(eProductType type) const
{
    // Filters its own list, because `m_ProductsList` refers to the shared one.
    List<Product> products = m_ProductsList;
    products.removeIf([type](const Product& product) { return product->Type != type; });
    return products;
}

Shop::Product Shop::getProductByStoreID(const QString& storeId) const
{
    Product found = m_ProductsList.firstWhere([&](const Product& product) { return product->StoreID == storeId; });
    if (!found)
        Log::error("Can't find product by store_id: " + storeId);
    return found;
}

Shop::Product Shop::getProductByItemID(const QString& productId) const
{
    return m_ProductsList.firstWhere([&](const Product& product) {
        QA::Log(product->ID + ' ' + productId);
        return product->ID == productId;
    });
}

void Shop::RemovePurchasedWheel()
{
    SocialEngine::backend().RemovePurchasedItem(static_cast<int>(ExternalContentVO::TypeEnum::wheel_purchased));
}
