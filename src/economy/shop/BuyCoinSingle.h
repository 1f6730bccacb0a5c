#pragma once

#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Label;
class ProductVO;

/// The label of a package that holds more than its price used to buy.
class BuyCoinSingleSale : public Behaviour {
    Q_OBJECT
public:
    WIRED_OPTIONAL(Label*, m_WasCoinsText);
    WIRED_OPTIONAL(Label*, m_DiscountPercent);

    void setWasCoins(float coins);
    void setDiscountPercent(float percent);
};

/// Marks a package that brings double experience. A downloaded shop's template may carry it.
class BuyCoinsSingleDoubleExp : public Behaviour {
    Q_OBJECT
};

/// One package of the coin shop.
class BuyCoinSingle : public Behaviour {
    Q_OBJECT
public:
    WIRED(Label*, m_Amount);
    WIRED(Label*, m_Price);
    WIRED(Image*, m_Icon);
    /// When left out, the button that the row itself is.
    WIRED_OPTIONAL(Button*, m_BuyBtn);
    /// Each is shown on the packages that deserve it.
    WIRED_OPTIONAL(BuyCoinSingleSale*, m_Sale);
    WIRED_OPTIONAL(QQuickItem*, m_BestMark);
    WIRED_OPTIONAL(QQuickItem*, m_PopularMark);

    /// The row removes itself when there is no product, or no price. The last three values tell the loyalty points of
    /// a purchase, for a kind of row that shows them.
    virtual void SetProduct(const std::shared_ptr<ProductVO>& product, double purchaseBonus, int purchasesThisMonth,
                            float maxLoyaltyPoints, float loyaltyFactor);
    void DisableMode();
    void OnClick();

private:
    void onStart() override;
    Ref<Button> buyButton() const;
    void showMarks(double purchaseBonus);

    std::shared_ptr<ProductVO> m_Product;
};
