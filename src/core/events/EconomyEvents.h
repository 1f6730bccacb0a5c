// The shop, its offers, and the bonuses.
#pragma once

#include "core/events/Events.h"

class ProductVO;
class PromotionVO;
enum class eProductType;
struct StoreProduct;

// Purchases
GAME_EVENT(ProcessPurchaseFailed);
GAME_EVENT(ShopStateEvent);
GAME_EVENT(UIProcessingPurchaseButtonClicked);
GAME_EVENT(UIPurchaseCoinsCollect);
GAME_EVENT(UIPurchaseError);
GAME_EVENT(UIPurchaseFail);
GAME_EVENT(UIPurchaseRetry);
GAME_EVENT(UIPurchaseVerification);
GAME_EVENT(UISecretBankPurchaseComplete);
GAME_EVENT(UIShopClose);
FIELD_EVENT(UIProductBuyProcessCanceled, std::shared_ptr<ProductVO>, m_Product);
FIELD_EVENT(UIProductBuyProcessStarted, std::shared_ptr<ProductVO>, m_Product);
FIELD_EVENT(UIPurchaseComplete, eProductType, productType);

class onShopPurchaseInitiated final : public GameEvent {
public:
    explicit onShopPurchaseInitiated(std::shared_ptr<ProductVO> product = {},
                                     std::shared_ptr<const StoreProduct> storeProduct = {}, const Dict& table = {})
        : GameEvent(table), ProductVOObject(std::move(product)), ProductStoreObject(std::move(storeProduct))
    {
    }

    std::shared_ptr<ProductVO> ProductVOObject;
    std::shared_ptr<const StoreProduct> ProductStoreObject;
};

class onShopPurchaseComplete final : public GameEvent {
public:
    explicit onShopPurchaseComplete(QString orderId = {}, std::shared_ptr<ProductVO> product = {},
                                    std::shared_ptr<const StoreProduct> storeProduct = {})
        : OrderID(std::move(orderId)), ProductVOObject(std::move(product)), ProductStoreObject(std::move(storeProduct))
    {
    }

    QString OrderID;
    std::shared_ptr<ProductVO> ProductVOObject;
    std::shared_ptr<const StoreProduct> ProductStoreObject;
};

// Offers
GAME_EVENT(SocialPOTimerUpdatedEvent);
GAME_EVENT(UIPigBankExpried);
GAME_EVENT(UISuperOfferStatusUpdate);
FIELD_EVENT(UIPromotionClickBuy, std::shared_ptr<PromotionVO>, Promotion);
FIELD_EVENT(UIPromotionClose, std::shared_ptr<PromotionVO>, Promotion);
FIELD_EVENT(UIPromotionOpen, std::shared_ptr<PromotionVO>, Promotion);

// Bonuses and wheels
GAME_EVENT(CoinsOnDailyAnimationFinished);
GAME_EVENT(CoinsOnHourlyAnimationFinished);
GAME_EVENT(CoinsOnHourlyAnimationStarted);
GAME_EVENT(CoinsOnWheelPrizeStarted);
GAME_EVENT(RewardAdBonusReceivedEvent);
GAME_EVENT(SocialBonusCoinsCollectedEvent);
GAME_EVENT(SocialBonusLinkCollectedEvent);
GAME_EVENT(SocialDailyResponseEvent);
/// The day's collect was refused or never answered; "collected" is true where the refusal says it was paid.
GAME_EVENT(SocialDailyFailedEvent);
GAME_EVENT(SocialFreeBonusReceivedEvent);
GAME_EVENT(SocialHourlyCollectEvent);
/// A collect or a spin that was refused, or whose answer never came. "action" names the request.
GAME_EVENT(SocialBonusRequestFailEvent);
/// "action" names the request that it answers, where it answers one.
GAME_EVENT(SocialWheelResponseEvent);
GAME_EVENT(UICollectDailyCalled);
GAME_EVENT(UICollectWheelReward);
