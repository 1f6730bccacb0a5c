/*
 * Adds the `buy` command, which finds a product in the backend's shop and starts its purchase
 * without opening a screen.
 */
#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/root/SocialEngine.h"
#include "economy/shop/Shop.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(buy, "STORE_ID", "buy what the shop sells under that store id, as its screen's buy button does")
{
    const std::shared_ptr<Shop>& shop = SocialEngine::backend().Shop;
    // A missing shop is handled like an unknown id: null, then the error below.
    const Shop::Product product = shop ? shop->getProductByStoreID(words.value(0)) : nullptr;
    if (!product)
        throw Error("the shop sells nothing under " + words.value(0));
    if (product->IsFree)
        shop->FreeBuy(product, eBuyInitiator::Promotion);
    else
        shop->Buy(product, eBuyInitiator::Promotion);
    return {};
}
