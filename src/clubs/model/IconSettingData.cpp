/*
 * Turns a server price list into records that can be looked up by icon id, marked as bought and
 * shown as a badge text.
 */
#include "clubs/model/IconSettingData.h"

#include "core/util/ServerRecords.h"
#include "core/util/Utils.h"

#include <cmath>

// NeedBuy is worked out from the two prices, so the header must go on declaring it after them:
// members are initialised in the order of their declaration.
IconSettingVo::IconSettingVo(const smartfox::Object& price)
    : IconId(price.getInt("icon_id", 0)), PriceDinero(price.getDouble("price_dinero", 0)),
      PriceCoins(price.getDouble("price_coins", 0)), NeedBuy(PriceDinero > 0 || PriceCoins > 0)
{
}

IconSettingData::IconSettingData(const smartfox::Array& prices) : IconSettingList(recordsOf<IconSettingVo>(prices)) {}

IconSettingVo* IconSettingData::GetSettingVo(int id)
{
    const auto found = std::ranges::find(IconSettingList, id, &IconSettingVo::IconId);
    return found == IconSettingList.end() ? nullptr : &*found;
}

void IconSettingData::BuySuccess(int iconId)
{
    // An id that has no price is passed over.
    if (IconSettingVo* price = GetSettingVo(iconId))
        price->BuySuccess();
}

QString IconSettingData::PriceText(const IconSettingVo& price)
{
    QString sign;
    double amount = 0;
    if (price.PriceDinero > 0)
        sign = "<sprite=\"balance_chip\" index=1>", amount = price.PriceDinero;
    else if (price.PriceCoins > 0)
        sign = "<sprite=\"invite_coins\" index=1>", amount = price.PriceCoins;
    // The fraction is cut off, not rounded: 99.9 is formatted as 99.
    return sign + " " + Utils::FormatLongNumber(std::trunc(amount));
}
