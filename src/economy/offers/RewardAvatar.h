// A strip of what an offer's product gives.
#pragma once

#include "backend/contents/ProductVO.h"
#include "engine/scene/Behaviour.h"

/// One object for each kind of item, shown only for the kinds that the product holds. A text strip writes the amounts
/// into the first label of each object; a picture strip only shows the objects.
class RewardAvatar : public Behaviour {
    Q_OBJECT

public:
    using ItemType = ProductVO::Item::TypeEnum;

    WIRED_OPTIONAL(QQuickItem*, m_Coins);
    WIRED_OPTIONAL(QQuickItem*, m_Chips);
    WIRED_OPTIONAL(QQuickItem*, m_Wheel);
    WIRED_OPTIONAL(QQuickItem*, m_Puzzle);
    WIRED_OPTIONAL(QQuickItem*, m_FreeSpin);
    WIRED_OPTIONAL(QQuickItem*, m_FreeCard);
    WIRED_OPTIONAL(QQuickItem*, m_Loyalty);
    WIRED_OPTIONAL(QQuickItem*, m_DoubleXp);

    /// The object of the first pair of that kind, or none.
    QQuickItem* GetObj(ItemType type) const;
    void SetRewardAvatar(ItemType type);
    void SetRewardValue(const ProductVO::Item& item);
    void SetLoyaltyValue(float points);
    void SetPuzzleValue(float pieces);
    void Init() {}

    /// The pairs, in the order of the fields above.
    List<std::pair<ItemType, QQuickItem*>> ItemSprite() const;

private:
    /// Shows the kind's object and writes into it; nothing when the strip has none.
    void write(ItemType type, const QString& text);

    /// Successive wheels are numbered over the strip's life.
    int wheelCount = 0;
};
