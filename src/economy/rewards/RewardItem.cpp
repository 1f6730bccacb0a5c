/*
 * Turns the reward entries of a server reply into RewardItem objects and applies them. ParseItems
 * checks an entry's shape and hands it to FactoryCreate, which finds its type name in k_Kinds and
 * calls that row's maker. A bad entry costs only itself, and ApplyRewardItems parses the whole
 * list before it applies the first item. A reply without a list gives nullopt, which differs from
 * a list that yielded no items.
 */
#include "economy/rewards/RewardItem.h"

#include "core/util/Malformed.h"
#include "core/util/Utils.h"
#include "economy/rewards/RewardKinds.h"

namespace {

using RewardType = RewardItem::RewardType;

// Gives the constructors one common signature, so that the table can hold plain function pointers.
template <class Item> std::shared_ptr<RewardItem> make(const Dict& entry)
{
    return std::make_shared<Item>(entry);
}

// Two rows may share a class, as wheel and wheel_purchased do, and then only the type tells their
// items apart.
struct Kind {
    const char* name;
    RewardType type;
    std::shared_ptr<RewardItem> (*make)(const Dict&);
};

// Trophies are not listed: only the end of a round hands them out.
constexpr Kind k_Kinds[] = {
    {"coins", RewardType::coins, make<RewardCoin>},
    {"chips", RewardType::chips, make<RewardChip>},
    {"wheel", RewardType::wheel, make<RewardWheel>},
    {"puzzle", RewardType::puzzle, make<RewardPiece>},
    {"free_spin", RewardType::free_spin, make<RewardFreeSpin>},
    {"free_card", RewardType::free_card, make<RewardFreeCard>},
    {"product", RewardType::product, make<RewardPromotion>},
    {"loyalty", RewardType::loyalty, make<RewardLoyalty>},
    {"double_xp", RewardType::double_xp, make<RewardDoubleXp>},
    {"wheel_purchased", RewardType::wheel_purchased, make<RewardWheel>},
};

} // namespace

std::shared_ptr<RewardItem> RewardItem::FactoryCreate(const Dict& entry)
{
    const QString name = CheckGetValue(entry, "type").text();
    const Kind* kind = std::ranges::find_if(k_Kinds, [&](const Kind& each) { return name == each.name; });
    if (kind == std::end(k_Kinds))
        return nullptr;

    std::shared_ptr<RewardItem> item;
    // The type is set only when the constructor got through; otherwise item is still null and is
    // returned so.
    if (skipIfMalformed(name + " reward", [&] { item = kind->make(entry); }))
        item->Type = kind->type;
    return item;
}

std::optional<RewardItem::Items> RewardItem::ParseItems(const Dict& reply)
{
    const std::optional<::Value> found = reply.find("reward_items");
    if (!found)
        return std::nullopt;
    const auto entries = found->tryArray();
    if (!entries)
        Log::warning("Skipped reward items that are not a list: " + found->text());
    return entries ? std::optional(ParseItems(*entries)) : std::nullopt;
}

RewardItem::Items RewardItem::ParseItems(const Array& entries)
{
    Items items;
    for (const auto& entry : entries) {
        if (!entry.isDict() || !entry.get("type").isText()) {
            Log::warning("Skipped a reward item of no kind: " + entry.text());
            continue;
        }
        const auto item = FactoryCreate(entry.asDict());
        // Only exactly 0 is left out, so a negative amount passes. A wheel without usable data has
        // the value 1 and passes too, while a product without data has 0 and does not.
        if (item && item->Value != 0)
            items.push_back(item);
    }
    return items;
}

std::optional<RewardItem::Items> RewardItem::ApplyRewardItems(const Dict& reply)
{
    auto items = ParseItems(reply);
    for (const auto& item : items.value_or(Items()))
        item->Apply();
    return items;
}

QString RewardItem::GetIconAndValue() const
{
    // Without an icon the text begins with the space.
    return GetTextMeshIcon() + ' ' + Utils::FormatBalance(Value);
}
