/*
 * Turns the server's entries for the coin and chip shops into records. BankVO::Init makes products
 * of the currency that Type stands for, so Type must be set before it runs, as FactoryCreate does.
 * It then sorts the products and marks two of them.
 */
#include "backend/contents/BankVO.h"

#include "backend/contents/OptionalNumber.h"
#include "backend/contents/ProductVO.h"
#include "core/storage/Storage.h"

bool BankVO::Init(const Dict& entry)
{
    const std::optional<Array> products = CheckGetValue(entry, "products").tryArray();
    if (!ExternalContentVO::Init(entry) || !products)
        return false;
    const Dict playerData = Storage::GetInstance().m_UserDataDictionary.value_or(Dict());
    Segment = CheckGetValue(playerData, "external_contents").get("action_name").text();

    const eProductType kind = Type == TypeEnum::chipbank ? eProductType::BankChips : eProductType::BankCoins;
    for (const Value& each : *products) {
        if (const auto product = ProductVO::CreateProduct(each.asDict(), kind, Name))
            ProductList.push_back(product);
    }
    // Being stable, the sort keeps the server's order among products of equal amount.
    std::ranges::stable_sort(ProductList, std::greater(), &ProductVO::Amount);
    // Marks are given from four products up: of 900, 500, 300 and 100, the 900 is the best and the
    // 300 the popular one.
    if (ProductList.count() > 3) {
        ProductList[0]->IsBest = true;
        ProductList[2]->IsPopular = true;
    }
    return true;
}

bool BankGraphicsVO::Init(const Dict& entry)
{
    ExternalContentVO::Init(entry);
    LevelMultiplier = orZero(entry, "levelMultiplier").toFloat();
    ShowTimer = orZero(entry, "show_timer").toFloat();
    UserLanguage = entry.get("user_lang").text();
    return true;
}
