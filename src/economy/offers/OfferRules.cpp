/*
 * Fills an offer's product list from its server entry, and tests its numeric end time against the
 * server clock kept in `Storage`.
 */
#include "economy/offers/OfferRules.h"

#include "backend/contents/ExternalContentVO.h"
#include "backend/contents/ProductVO.h"
#include "core/storage/Storage.h"

bool addOfferProducts(ExternalContentVO& offer, const Dict& entry)
{
    const Value products = CheckGetValue(entry, "products");
    for (const Value& element : products.tryArray().value_or(Array())) {
        const auto product = element.isDict()
                                 ? ProductVO::CreateProduct(element.asDict(), eProductType::Promotion, offer.Name)
                                 : nullptr;
        // Products added before the failing element stay in the list, so a caller has to drop the
        // offer on false.
        if (!product)
            return false;
        product->Flag = element.get("flag").text();
        offer.ProductList.push_back(product);
    }
    return !products.isNull();
}

bool hasOfferExpired(const ExternalContentVO& offer)
{
    // An end of 0 means no end; the very second of the end counts as expired.
    return offer.ExpiredTime != 0 && offer.ExpiredTime <= Storage::GetInstance().ServerTime;
}
