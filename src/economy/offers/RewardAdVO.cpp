/*
 * Reads a rewarded video's offer and keeps the views left on its open product; while none is open,
 * the count reads 0 and an update is dropped.
 */
#include "economy/offers/RewardAdVO.h"

#include "backend/contents/ProductVO.h"
#include "economy/offers/OfferRules.h"

bool RewardAdVO::Init(const Dict& entry)
{
    if (!PopupVO::Init(entry) || !addOfferProducts(*this, entry))
        return false;
    const Value placement = entry.get("placement_name");
    // Only a null placement takes the default name.
    PlacementName = placement.isNull() ? DEFAULT_REWARDED_VIDEO : placement.text();
    return true;
}

int RewardAdVO::CountLeft() const
{
    const auto product = GetOpenProduct();
    return product ? product->CountLeft : 0;
}

void RewardAdVO::UpdateCountLeft(int count)
{
    if (const auto product = GetOpenProduct())
        product->CountLeft = count;
}
