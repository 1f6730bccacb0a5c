/*
 * Turns a backend entry into a product and works out what follows from it. CreateProduct hands the
 * entry to read, which fills the fields, builds the items and then copies the coin and chip
 * amounts up to the product. Only a product that was read successfully enters the shared
 * ProductList. The loyalty calculation uses the base points stored by that reading.
 */
#include "backend/contents/ProductVO.h"

#include "backend/contents/OptionalNumber.h"
#include "economy/loyalty/LoyaltyVO.h"

List<std::shared_ptr<ProductVO>> ProductVO::ProductList;

QString nameOf(eProductType type)
{
    // Must keep the order of eProductType, as the value is the index. A value past the end gives
    // its number as text, so 9 gives "9".
    static const QStringList names{"BankCoins",      "Promotion",      "BankChips",
                                   "PromotionChips", "PromotionCoins", "PromotionCoinsAndChips",
                                   "RollingPo",      "ThreePo",        "Wheel"};
    return names.value(static_cast<int>(type), QString::number(static_cast<int>(type)));
}

std::shared_ptr<ProductVO> ProductVO::CreateProduct(const Dict& entry, eProductType type, const QString& namePrefix)
{
    const auto product = std::make_shared<ProductVO>();
    if (!product->read(entry, type, namePrefix))
        return nullptr;
    ProductList.push_back(product);
    return product;
}

bool ProductVO::read(const Dict& entry, eProductType type, const QString& namePrefix)
{
    // Checked before any field is assigned, so a refused entry leaves the product unchanged.
    for (const char* required : {STORE_KEY, "hash", "items"}) {
        if (CheckGetValue(entry, required).isNull())
            return false;
    }
    ID = CheckGetValue(entry, "product_id").text();
    // Needs ID from the line above: prefix "shop" and id "42" give "shop_42".
    Name = namePrefix + '_' + ID;
    Type = type;
    StoreID = entry[STORE_KEY].text();
    Hash = entry["hash"].text();
    Currency = CheckGetValue(entry, "currency").text();
    Price = orZero(entry, "price").toFloat();
    BaseLoyaltyPoint = orZero(entry, "loyalty_base_point").toFloat();
    FeatureId = CheckGetValue(entry, "feature_id").text();
    PurchasedStatus = CheckGetValue(entry, "is_purchased") == Value(true);
    PuzzlePiecesAmount = orZero(entry, "total_pieces").toInt();
    StartPurchaseTime = orZero(entry, "start_purchase_time").toDouble();
    CountLeft = orZero(entry, "remainder_times").toInt();

    // An element that is no dictionary, has no class or fails its Init is skipped, and the product
    // is still accepted without it.
    for (const Value& each : entry["items"].asArray()) {
        const Dict itemEntry = each.tryDict().value_or(Dict());
        if (const auto made = Item::FactoryCreate(itemEntry); made && made->Init(itemEntry))
            Items.push_back(made);
    }
    // Both look through Items, so they must follow the loop.
    InitItemCoin();
    InitItemChips();
    return true;
}

void ProductVO::InitItemCoin()
{
    // Asks for ItemCoin, not ItemCurrency, so that chips can't be taken for coins. Without such an
    // item the amounts keep their values.
    if (const auto coins = item<ItemCoin>())
        std::tie(Amount, WasAmount, Discount) = std::tie(coins->Amount, coins->WasAmount, coins->Discount);
}

void ProductVO::InitItemChips()
{
    if (const auto chips = item<ItemChips>())
        std::tie(ChipsAmount, ChipsWasAmount, ChipsDiscount) =
            std::tie(chips->Amount, chips->WasAmount, chips->Discount);
}

List<qint64> ProductVO::GetWheelCoins() const
{
    const auto wheel = GetItemWheel();
    return wheel ? wheel->Coins : List<qint64>();
}

float ProductVO::GetProductPurchaseLP(int purchasesThisMonth, float maxPoints, float factor) const
{
    // No factor grows the month's purchases without bound.
    if (factor == 0)
        return maxPoints;
    // With 3 purchases, a factor of 6 and 7 base points, the term is 0.5 and 1.5 * 7 = 10.5 is
    // floored to 10. A maximum of 8 would then cut it to 8.
    const float monthlyTerm = static_cast<float>(purchasesThisMonth) / factor;
    return std::min(std::floor((monthlyTerm + 1) * BaseLoyaltyPoint), maxPoints);
}

float ProductVO::GetProductPurchaseLP(const LoyaltyVO& loyalty) const
{
    return GetProductPurchaseLP(loyalty.ThisMonthPurchaseCount(), loyalty.MaxPurchaseLoyaltyPoints(),
                                loyalty.PurchaseLoyaltyPointsFactor());
}
