/*
 * Shows the kinds of reward a product gives and writes their amounts. The value setters build a
 * text and pass it to write, which finds the kind's object, shows it and fills its label;
 * SetRewardAvatar shows the object and leaves its text alone. Nothing here hides an object again.
 */
#include "economy/offers/RewardAvatar.h"

#include "backend/SocialImpl.h"
#include "core/Consts.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(RewardAvatar)

List<std::pair<RewardAvatar::ItemType, QQuickItem*>> RewardAvatar::ItemSprite() const
{
    return {{ItemType::coins, m_Coins},     {ItemType::chips, m_Chips},        {ItemType::wheel, m_Wheel},
            {ItemType::puzzle, m_Puzzle},   {ItemType::free_spin, m_FreeSpin}, {ItemType::free_card, m_FreeCard},
            {ItemType::loyalty, m_Loyalty}, {ItemType::double_xp, m_DoubleXp}};
}

QQuickItem* RewardAvatar::GetObj(ItemType type) const
{
    for (const auto& [kind, object] : ItemSprite()) {
        if (kind == type)
            return object;
    }
    return nullptr;
}

void RewardAvatar::SetRewardAvatar(ItemType type)
{
    if (QQuickItem* object = GetObj(type))
        Scene::setActive(object, true);
}

void RewardAvatar::write(ItemType type, const QString& text)
{
    QQuickItem* object = GetObj(type);
    if (!object)
        return;
    Scene::setActive(object, true);
    // The object may itself be the label; if not, the first label found below it is used, inactive
    // ones included.
    auto* label = qobject_cast<Label*>(object);
    if (!label)
        label = Scene::findInChildren<Label>(object, Scene::Search::WithInactive);
    if (label)
        label->setText(text);
}

void RewardAvatar::SetRewardValue(const ProductVO::Item& item)
{
    const LoyaltyVO& loyalty = *SocialEngine::backend().LoyaltyVO();
    QString text;
    if (item.Type == ItemType::wheel) {
        // The number goes up with each call, so the first wheel reads 1 and the second 2, both
        // written to the same object.
        text = R"(<sprite="wheel" index=0> )" + QString::number(++wheelCount);
    } else if (const auto* coins = dynamic_cast<const ProductVO::ItemCoin*>(&item)) {
        // The loyalty bonus is a fraction added on top: 1000 coins with a bonus of 0.2 are
        // formatted as 1200.
        text = TextMeshIconConst::CoinsIcon_02 + Utils::FormatBalance(coins->Amount * (1 + loyalty.PurchaseBonus()));
    } else if (const auto* chips = dynamic_cast<const ProductVO::ItemChips*>(&item)) {
        text =
            R"(<sprite="po_chip" index=0> )" + Utils::FormatBalance(chips->Amount * (1 + loyalty.PurchaseChipsBonus()));
    } else if (const auto* spins = dynamic_cast<const ProductVO::ItemFreeSpin*>(&item)) {
        text = R"(<sprite="free_spin" index=0> )" + QString::number(spins->FreeSpinCount);
    } else if (const auto* cards = dynamic_cast<const ProductVO::ItemFreeCard*>(&item)) {
        text = R"(<sprite="free_card" index=0> )" + QString::number(cards->FreeCardCount);
    }
    // An item that matched no branch has an empty text, which still shows its object and empties
    // its label.
    write(item.Type, text);
}

void RewardAvatar::SetLoyaltyValue(float points)
{
    write(ItemType::loyalty, Value(points).text());
}

void RewardAvatar::SetPuzzleValue(float pieces)
{
    write(ItemType::puzzle, Value(pieces).text());
}

#include "moc_RewardAvatar.cpp"
