#pragma once

#include "engine/scene/Behaviour.h"

class BuyCoinSingle;
class Label;
class ProductVO;

/// The packages on sale, from the cheapest to the dearest. Those of one price come last listed first.
namespace ShopModel {
List<std::shared_ptr<ProductVO>> ProductArray();
List<std::shared_ptr<ProductVO>> ProductChipsArray();
} // namespace ShopModel

/// Deals the packages out to a fixed number of rows.
class ShopViewPresentor : public Behaviour {
    Q_OBJECT
public:
    WIRED(List<BuyCoinSingle*>, m_SingleOffersLegacy);
    /// Says that the amounts include a loyalty bonus, when they do.
    WIRED_OPTIONAL(Label*, m_BonusNote);

    void plotItems(const List<std::shared_ptr<ProductVO>>& products, double purchaseBonus, int purchasesThisMonth,
                   float maxLoyaltyPoints, float loyaltyFactor);
};

/// Fills the coin shop, once, when its template is instantiated.
class ShopController : public Behaviour {
    Q_OBJECT

private:
    void onCreate() override;
};
