#pragma once

#include "backend/contents/PopupVO.h"
#include "backend/contents/ProductVO.h"

/// A discounted product, shown in a popup when one of its triggers fires.
class PromotionVO : public PopupVO {
public:
    bool Init(const Dict& entry) override;
    /// Inside its display window, and not yet expired.
    bool GetOpenForTime() const override;
    bool GetIsOpen() const { return GetOpenForTime(); }
    bool HasTimer() const { return !TimerSeconds.isEmpty(); }

    // Of the open product; these throw when there is none.
    QString StoreID() const { return product().StoreID; }
    QString ProductID() const { return product().ID; }
    QString Currency() const { return product().Currency; }
    float Price() const { return product().Price; }
    float CurrencyPrice() const { return product().CurrencyPrice; }
    QString PriceWithCurrencyString() const { return product().PriceWithCurrencyString; }
    double Amount() const { return product().Amount; }
    float Discount() const { return product().Discount; }
    float WasAmount() const { return product().WasAmount; }
    bool IsPopular() const { return product().IsPopular; }
    bool isBest() const { return product().IsBest; }
    eProductType ProductType() const { return product().Type; }

    // The server fills none of these.
    float WasCoins = 0;
    float WasPriceRatio = 0;
    QString FilePlatform;

private:
    const ProductVO& product() const { return *ProductList.front(); }
};
