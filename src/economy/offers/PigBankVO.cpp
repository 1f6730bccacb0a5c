/*
 * Reads the piggy bank's offer from its server entry and answers for its price, store id, trigger
 * and end. `Init` builds the products first and then takes the limits from the same entries; the
 * getters use the first product.
 */
#include "economy/offers/PigBankVO.h"

#include "backend/contents/ProductVO.h"
#include "core/util/DateText.h"
#include "economy/offers/OfferRules.h"
#include "engine/time/Time.h"

bool PigBankVO::Init(const Dict& entry)
{
    if (!ExternalContentVO::Init(entry) || !addOfferProducts(*this, entry))
        return false;
    const Array products = entry["products"].tryArray().value_or(Array());
    // Each element is known to be a dictionary here, since `addOfferProducts` fails on any other.
    // With several products, the later limits replace the earlier ones.
    return std::ranges::all_of(products, [this](const Value& product) { return readLimits(product.asDict()); });
}

bool PigBankVO::readLimits(const Dict& product)
{
    const auto readNumber = [&](const char* key, double& field) {
        // An absent key keeps the field's value and succeeds; a value that is no number also keeps
        // it, but makes `Init` fail.
        const auto number = product.contains(key) ? product[key].tryDouble() : field;
        field = number.value_or(field);
        return number.has_value();
    };
    if (const auto endTime = product.find("max_coins_end_time"))
        ExpiredTime = endTime->text();
    return readNumber("max_coins", MaxValue) && readNumber("max_coins_expire_hours", EffectiveHours);
}

std::shared_ptr<ProductVO> PigBankVO::GetOpenProduct() const
{
    return ProductList.empty() ? nullptr : ProductList.front();
}

bool PigBankVO::IsExpried() const
{
    const auto end = DateText::parseUtc(ExpiredTime);
    // A text that yields no time, such as the empty one, counts as not expired.
    return end && *end <= Time::utcNow();
}

bool PigBankVO::IsValid(PopupVO::eTriggerType type, int gameId) const
{
    return std::ranges::any_of(Triggers, [&](const PopupVO::Trigger& trigger) { return trigger.fires(type, gameId); });
}

QString PigBankVO::PriceWithCurrencyString() const
{
    return ProductList.empty() ? QString() : ProductList.front()->PriceWithCurrencyString;
}

QString PigBankVO::StoreID() const
{
    return ProductList.empty() ? QString() : ProductList.front()->StoreID;
}
