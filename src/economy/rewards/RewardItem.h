#pragma once

#include "engine/base/Value.h"

/// One thing that the server grants the player. It remembers nothing: applied twice, it is granted twice.
class RewardItem {
public:
    /// The names are those of the wire, and screens pick their pictures by the numbers.
    enum class RewardType {
        coins,
        chips,
        wheel,
        puzzle,
        free_spin,
        free_card,
        product,
        loyalty,
        double_xp,
        wheel_purchased,
        ladder_trophy,
    };
    using Items = List<std::shared_ptr<RewardItem>>;

    virtual ~RewardItem() = default;

    /// The item of one {"type", "data"} entry; none for an unknown type or malformed data.
    static std::shared_ptr<RewardItem> FactoryCreate(const Dict& entry);
    /// The items of a reply's "reward_items"; nothing when it has no such list.
    static std::optional<Items> ParseItems(const Dict& reply);
    /// Leaves out the entries that make no item, and the items that are worth nothing.
    static Items ParseItems(const Array& entries);
    /// Applies a reply's items in order, without effects, and gives them so that they can be shown.
    static std::optional<Items> ApplyRewardItems(const Dict& reply);

    virtual void Apply() = 0;
    virtual void ApplyAndEffect() { Apply(); }
    /// The item's picture as a tag for a label; empty when it has none.
    virtual QString GetTextMeshIcon() const { return {}; }
    QString GetIconAndValue() const;

    RewardType Type = RewardType::coins;
    /// The amount shown next to the icon.
    double Value = 0;
};
