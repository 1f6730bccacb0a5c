// The items that a product gives.
#include "backend/contents/OptionalNumber.h"
#include "backend/contents/ProductVO.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"

std::shared_ptr<ProductVO::Item> ProductVO::Item::FactoryCreate(const Dict& entry)
{
    // The position is cast to TypeEnum, so the names must stay in the order of that enumeration.
    static const QStringList names{"wheel",     "XP",        "coins",        "pig_coins", "pig_extra_coin", "chips",
                                   "free_spin", "free_card", "scratch_card", "double_xp", "puzzle",         "loyalty"};
    const auto type = names.indexOf(CheckGetValue(entry, "type").text());
    // Null has two causes: a name that is not in the list, or one that ofType has no class for,
    // namely "XP", "scratch_card", "puzzle" and "loyalty".
    return type < 0 ? nullptr : ofType(static_cast<TypeEnum>(type));
}

std::shared_ptr<ProductVO::Item> ProductVO::Item::ofType(TypeEnum type)
{
    std::shared_ptr<Item> item;
    switch (type) {
    case TypeEnum::wheel: item = std::make_shared<ItemWheel>(); break;
    case TypeEnum::coins: item = std::make_shared<ItemCoin>(); break;
    case TypeEnum::pig_coins: item = std::make_shared<ItemPigCoins>(); break;
    case TypeEnum::pig_extra_coin: item = std::make_shared<ItemPigExtraCoins>(); break;
    case TypeEnum::chips: item = std::make_shared<ItemChips>(); break;
    case TypeEnum::free_spin: item = std::make_shared<ItemFreeSpin>(); break;
    case TypeEnum::free_card: item = std::make_shared<ItemFreeCard>(); break;
    case TypeEnum::double_xp: item = std::make_shared<ItemDoubleXp>(); break;
    default: return nullptr;
    }
    // Must be set before Init, where ItemCurrency tells chips from coins by it.
    item->Type = type;
    return item;
}

bool ProductVO::ItemWheel::Init(const Dict& entry)
{
    for (const Value& value : CheckGetValue(entry, "coins").tryArray().value_or(Array()))
        Coins.push_back(Utils::ParseLong(value));
    // A wheel without coins is refused, which also keeps the % below from dividing by zero.
    if (Coins.empty())
        return false;

    // A sorted copy supplies the filling, while the server's own wedges keep their order at the
    // front, where the indexes in the entry point.
    List<qint64> sorted = Coins;
    std::ranges::sort(sorted);
    // Fills the wheel up to k_Wedges by going round the sorted amounts. For 30, 10, 20 the first
    // added wedge is number 4, and 4 % 3 = 1 gives 20; then come 30, 10 and 20 again, as far as
    // there is room. A list that is long enough gets nothing added.
    for (int wedge = sorted.count() + 1; wedge <= k_Wedges; ++wedge)
        Coins.push_back(sorted[wedge % sorted.count()]);

    WheelId = CheckGetValue(entry, "wheel_id").text();
    MaxCoinsIndex = CheckGetValue(entry, "max_coin_index").tryInt().value_or(-1);
    for (const Value& wedge : CheckGetValue(entry, "black_wedge_index").tryArray().value_or(Array())) {
        // Checked after the filling, so an index may point at an added wedge; one outside the
        // wheel is left out. The two lists stay in step, index by index.
        if (const int index = wedge.toInt(); Coins.hasIndex(index)) {
            BlackWedgeIndex.push_back(index);
            BlackWedgeCoins.push_back(Coins[index]);
        }
    }
    return true;
}

qint64 ProductVO::ItemWheel::GetMaxValue() const
{
    // A missing index was stored as -1 and gives 0 here, as does any other index outside the
    // wheel.
    return Coins.hasIndex(MaxCoinsIndex) ? Coins[MaxCoinsIndex] : 0;
}

qint64 ProductVO::ItemWheel::GetBlackWedgeMaxValue() const
{
    // std::ranges::max needs at least one element, hence the check for an empty list.
    return BlackWedgeCoins.empty() ? 0 : std::ranges::max(BlackWedgeCoins);
}

bool ProductVO::ItemCurrency::Init(const Dict& entry)
{
    // One method reads both currencies: the type alone decides which three keys are used.
    const bool isChips = Type == TypeEnum::chips;
    WasAmount = orZero(entry, isChips ? "base_chips" : "base_coins").toFloat();
    Discount = orZero(entry, isChips ? "chips_discount" : "coins_discount").toFloat();
    Amount = orZero(entry, isChips ? "after_discount_chips" : "after_discount_coins").toDouble();
    return true;
}

bool ProductVO::ItemPigCoins::Init(const Dict& entry)
{
    Coins = orZero(entry, "coins").toDouble();
    // Reading the item also overwrites the stored amount of the pig bank, so with several such
    // items the one read last counts.
    Storage::GetInstance().setPigBankCoins(Coins);
    return true;
}

bool ProductVO::ItemPigExtraCoins::Init(const Dict& entry)
{
    Coins = orZero(entry, "pig_extra_coin").toDouble();
    return true;
}

bool ProductVO::ItemFreeSpin::Init(const Dict& entry)
{
    FreeSpinCount = orZero(entry, "free_spin").toInt();
    return true;
}

bool ProductVO::ItemFreeCard::Init(const Dict& entry)
{
    FreeCardCount = orZero(entry, "free_card").toInt();
    return true;
}

// A missing duration counts as 0 and the item is still accepted; of the Init methods here only the
// wheel's can return false.
bool ProductVO::ItemDoubleXp::Init(const Dict& entry)
{
    DoubleXpDuration = orZero(entry, "double_xp_duration").toInt();
    return true;
}
