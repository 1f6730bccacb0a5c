#pragma once

#include "engine/base/List.h"
#include "smartfox/Data.h"

/// The price of one club icon or chat emotion.
struct IconSettingVo {
    explicit IconSettingVo(const smartfox::Object& price);

    bool IsCanUse() const { return !NeedBuy || IsPurchased; }
    void BuySuccess() { IsPurchased = true; }

    int IconId;
    /// In chips.
    double PriceDinero;
    double PriceCoins;
    bool NeedBuy;
    bool IsPurchased = false;
};

/// A price list of club icons or of chat emotions.
class IconSettingData {
public:
    explicit IconSettingData(const smartfox::Array& prices = {});

    /// Null for an unknown id.
    IconSettingVo* GetSettingVo(int id);
    void BuySuccess(int iconId);
    /// The price's sign and amount, for the badge of an item still to buy: chips before coins, "0" without a sign for
    /// one with neither.
    static QString PriceText(const IconSettingVo& price);

    List<IconSettingVo> IconSettingList;
};
