/*
 * Shows the coin packages with the player's loyalty bonus. When the controller is created it asks
 * `ShopModel` for the sorted products, takes the bonus figures from the loyalty record and hands
 * both to the view it finds among its children; without a view nothing happens.
 */
#include "economy/shop/ShopController.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/shop/BuyCoinSingle.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(ShopController)
REGISTER_QML_TYPE(ShopViewPresentor)

namespace {

List<Shop::Product> byRisingPrice(eProductType type)
{
    const std::shared_ptr<Shop> shop = SocialEngine::backend().Shop;
    // With no shop the list is empty, and `plotItems` then disables every row.
    List<Shop::Product> products = shop ? shop->getProductByType(type) : List<Shop::Product>();
    // Reversing also turns ties round: A, B, C at 5, 2, 5 sort to A, C, B and end as B, C, A.
    std::ranges::stable_sort(products, std::greater(), &ProductVO::Price);
    std::ranges::reverse(products);
    return products;
}

} // namespace

List<Shop::Product> ShopModel::ProductArray()
{
    return byRisingPrice(eProductType::BankCoins);
}

List<Shop::Product> ShopModel::ProductChipsArray()
{
    return byRisingPrice(eProductType::BankChips);
}

void ShopViewPresentor::plotItems(const List<Shop::Product>& products, double purchaseBonus, int purchasesThisMonth,
                                  float maxLoyaltyPoints, float loyaltyFactor)
{
    // The rows set the limit: with 4 rows and 6 products, the last 2 are not shown.
    for (int i = 0; i < m_SingleOffersLegacy.count(); ++i) {
        const Ref<BuyCoinSingle> row = m_SingleOffersLegacy[i];
        if (products.hasIndex(i))
            row->SetProduct(products[i], purchaseBonus, purchasesThisMonth, maxLoyaltyPoints, loyaltyFactor);
        else
            row->DisableMode();
    }
    // Without a bonus the note's text is left as it is.
    if (m_BonusNote && purchaseBonus > 0) {
        m_BonusNote->setText(
            Utils::Format(Localization::Localize("shop_loyalty_bonus"), Utils::ConverToPercentage(purchaseBonus)));
    }
}

void ShopController::onCreate()
{
    const LoyaltyVO& loyalty = *SocialEngine::backend().LoyaltyVO();
    if (auto* view = findInChildren<ShopViewPresentor>()) {
        view->plotItems(ShopModel::ProductArray(), loyalty.PurchaseBonus(), loyalty.ThisMonthPurchaseCount(),
                        loyalty.MaxPurchaseLoyaltyPoints(), loyalty.PurchaseLoyaltyPointsFactor());
    }
}

#include "moc_ShopController.cpp"
