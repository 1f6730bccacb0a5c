/*
 * Builds a promotion from its entry and sets its open product's type by whether that product holds
 * coins, chips, both or neither.
 */
#include "economy/offers/PromotionVO.h"

#include "economy/offers/OfferRules.h"

namespace {

eProductType typeByItems(const ProductVO& product)
{
    const bool hasCoins = product.item<ProductVO::ItemCoin>() != nullptr;
    if (product.item<ProductVO::ItemChips>())
        return hasCoins ? eProductType::PromotionCoinsAndChips : eProductType::PromotionChips;
    return hasCoins ? eProductType::PromotionCoins : eProductType::Promotion;
}

} // namespace

bool PromotionVO::Init(const Dict& entry)
{
    if (!PopupVO::Init(entry) || !addOfferProducts(*this, entry))
        return false;
    // The type is written to the open product, so an entry without one is refused.
    const auto open = GetOpenProduct();
    if (!open)
        return false;
    open->Type = typeByItems(*open);
    return true;
}

bool PromotionVO::GetOpenForTime() const
{
    return PopupVO::GetOpenForTime() && !hasOfferExpired(*this);
}
