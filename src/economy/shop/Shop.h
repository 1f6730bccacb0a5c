#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"

#include <QString>

class IPromotionManager;
class ProductVO;
enum class eProductType;

/// Which kind of screen started a purchase.
enum class eBuyInitiator { Promotion, QuickBuy, BuyCoins };

/// What the selling screens buy through. The backend client has one from sign-in to logout. The outcome of a purchase
/// comes back as events.
class Shop : public Tracked {
public:
    using Product = std::shared_ptr<ProductVO>;
    enum class eShopState { INIT, BILLING_SUPPORT, BILLING_NOT_SUPPORT };

    Shop();
    virtual ~Shop();

    virtual void Init() {}
    virtual void Close() {}
    virtual void InitializePurchasing() {}
    /// Whether the store has answered.
    virtual bool IsInitialized() const { return false; }
    virtual void Buy(const Product& /*product*/, eBuyInitiator /*initiator*/) {}
    /// Claims a free product from the backend, without the store.
    virtual void FreeBuy(const Product& /*product*/, eBuyInitiator /*initiator*/) {}
    virtual void registerAllProductsWithIAP() {}
    virtual void Update() {}

    eShopState GetState() const { return state; }
    /// Raises `ShopStateEvent`, whose "state" is the member's number.
    void SetState(eShopState newState);

    const List<Product>& ProductList() const { return m_ProductsList; }
    List<Product> getProductByType(eProductType type) const;
    /// These give the first match, or null.
    Product getProductByStoreID(const QString& storeId) const;
    Product getProductByItemID(const QString& productId) const;
    void RemovePurchasedWheel();

    /// Null before `Init`.
    std::unique_ptr<IPromotionManager> m_PromotionsManager;

protected:
    eShopState state = eShopState::INIT;
    /// `ProductVO::ProductList` itself: what the store does not sell is removed for everybody.
    List<Product>& m_ProductsList;
    eBuyInitiator m_BuyProccessInitiator = eBuyInitiator::Promotion;
};

QString nameOf(Shop::eShopState state);
