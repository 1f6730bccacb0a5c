/*
 * Implements what the kinds of reward read from their entries and do to the player's state. The
 * constructors only read, and may throw on malformed data, which RewardItem::FactoryCreate turns
 * into a skipped entry. Apply then grants: amounts go to Storage or FreeGameManager, offers open
 * popups, and loyalty overwrites the stored record. ApplyAndEffect adds a visual effect for the
 * kinds that have one. Value is both the amount shown and the test of worth, since ParseItems
 * drops an item whose Value is 0.
 */
#include "economy/rewards/RewardKinds.h"

#include "backend/SocialImpl.h"
#include "backend/records/DoubleXpVO.h"
#include "core/Consts.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/PromotionDisplayerPopup.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/WheelVO.h"
#include "economy/rewards/FreeGameManager.h"
#include "progression/ladder/RankManager.h"
#include "ui/effects/CommonEffect.h"
#include "ui/effects/EffectManager.h"

namespace {

QQuickItem* showEffect(const QString& name)
{
    return EffectManager::getInstance()->Add(name, eEffectLayer::PopupEffect);
}

double amountOf(const Dict& entry)
{
    const double amount = entry["data"].toDouble();
    // An infinity or NaN added to a balance would spoil it for good, as no later sum brings it
    // back to a number.
    if (!std::isfinite(amount))
        throw Error("not an amount");
    return amount;
}

/// The offer that the entry's data describes, even if it is incomplete; none when the data is not a table.
template <class Offer> std::shared_ptr<Offer> offerOf(const Dict& entry, ExternalContentVO::TypeEnum type)
{
    const auto data = entry.get("data").tryDict();
    if (!data)
        return nullptr;
    auto offer = std::make_shared<Offer>();
    offer->Type = type;
    offer->Init(*data);
    return offer;
}

} // namespace

CountedReward::CountedReward(double amount, QString effect, QString icon)
    : m_effect(std::move(effect)), m_icon(std::move(icon))
{
    Value = amount;
}

void CountedReward::ApplyAndEffect()
{
    // The effect starts before the amount is granted here, whereas double XP and trophies are
    // applied first.
    showEffect(m_effect);
    Apply();
}

RewardCoin::RewardCoin(const Dict& entry)
    : CountedReward(amountOf(entry), "effect_popup_coins", TextMeshIconConst::CoinsIcon_00)
{
}

void RewardCoin::Apply()
{
    Storage& storage = Storage::GetInstance();
    storage.addCoins(Value);
    Log::message(Utils::Format("reward item coins: {0}, balance: {1}", Value, storage.Coins()));
    // Raised after addCoins, so listeners find the new balance.
    Events::instance().Raise(CommonUpdateCoins());
}

RewardChip::RewardChip(const Dict& entry) : CountedReward(amountOf(entry), "effect_popup_chips") {}

void RewardChip::Apply()
{
    Storage& storage = Storage::GetInstance();
    storage.addChips(Value);
    Log::message(Utils::Format("reward item chip: {0}, balance: {1}", Value, storage.Chips()));
}

RewardFreeSpin::RewardFreeSpin(const Dict& entry)
    : CountedReward(entry["data"].toInt(), "effect_fly_free_spin", R"(<sprite="free_spin"index=1>)")
{
}

void RewardFreeSpin::Apply()
{
    // Value was read with toInt, so the cast back loses nothing.
    FreeGameManager::Instance().AddFreeSpinCount(static_cast<int>(Value), true);
}

RewardFreeCard::RewardFreeCard(const Dict& entry)
    : CountedReward(entry["data"].toInt(), "effect_fly_free_card", R"(<sprite="free_card"index=1>)")
{
}

void RewardFreeCard::Apply()
{
    FreeGameManager::Instance().AddFreeCardCount(static_cast<int>(Value), true);
}

RewardDoubleXp::RewardDoubleXp(const Dict& entry)
{
    // A key that is missing or null leaves the field at its default instead of failing the whole
    // entry.
    const auto read = [&](const char* key, qint64& field) {
        if (!entry.get(key).isNull())
            field = entry[key].toLong();
    };
    read("double_xp_expired_time", m_Expired);
    read("double_xp_duration", m_AddCount);
    // Read last, so it wins over the duration when both are there: a duration of 3600 with data of
    // 1800 gives 1800.
    read("data", m_AddCount);
    Value = static_cast<double>(m_AddCount);
}

RewardDoubleXp::RewardDoubleXp(qint64 expired) : m_Expired(expired)
{
    // Set here because this object does not come from FactoryCreate, which otherwise sets the
    // type.
    Type = RewardType::double_xp;
}

void RewardDoubleXp::Apply()
{
    const auto boost = Storage::GetInstance().DoubleXp();
    // A fixed end time takes precedence; the added amount counts only when there is none.
    if (m_Expired != 0)
        boost->UpdateExpiredTime(m_Expired);
    else
        boost->Add(m_AddCount);
}

void RewardDoubleXp::ApplyAndEffect()
{
    Apply();
    showEffect("effect_popup_doubleXp");
}

RewardPiece::RewardPiece(const Dict& entry)
{
    for (const auto& id : entry["data"].asArray())
        m_Item.push_back(id.toInt());
    // The value is the number of pieces, not their ids: [4, 9, 12] gives 3, and an empty list
    // gives 0, which ParseItems leaves out.
    Value = m_Item.count();
}

QString RewardPiece::GetTextMeshIcon() const
{
    return R"(<sprite="puzzle_piece"index=0>)";
}

RewardWheel::RewardWheel(const Dict& entry)
    : m_Item(offerOf<WheelVO>(entry, ExternalContentVO::TypeEnum::wheel_purchased))
{
    // Stays 1 even when the data gave no offer, so the item is still listed, and Apply then opens
    // nothing.
    Value = 1;
}

void RewardWheel::Apply()
{
    if (m_Item)
        m_Item->CreateWheelPopup();
}

QString RewardWheel::GetTextMeshIcon() const
{
    return R"(<sprite="wheel"index=0>)";
}

std::shared_ptr<ProductVO> RewardWheel::GetProductVO() const
{
    return m_Item ? m_Item->GetOpenProduct() : nullptr;
}

RewardPromotion::RewardPromotion(const Dict& entry)
    : m_Item(offerOf<PromotionVO>(entry, ExternalContentVO::TypeEnum::po))
{
    // Without an offer the value is 0, so ParseItems drops the item instead of showing a reward
    // that opens nothing.
    Value = m_Item ? 1 : 0;
}

void RewardPromotion::Apply()
{
    Log::message("show RewardPromotion!");
    if (m_Item)
        PromotionDisplayerPopup::OpenPromotion(m_Item);
}

RewardLoyalty::RewardLoyalty(const Dict& entry)
{
    const auto data = entry.get("data").tryDict();
    // Leaves m_Item null and Value 0, so ParseItems drops the item and Apply would do nothing.
    if (!data)
        return;
    // Applying it overwrites the player's own state, so half a record must not pass as zeros.
    for (const char* key : {"loyalty_point", "loyalty_this_level_begin", "loyalty_next_level_begin"})
        (*data)[key].toFloat();
    // The numbers read here are thrown away: a field that can't be read ends the constructor
    // before m_Item exists.
    for (const char* key : {"loyalty_level", "this_month_purchase_count"})
        (*data)[key].toInt();
    m_Item = std::make_shared<LoyaltyVO>(data);
    Value = 1;
}

void RewardLoyalty::Apply()
{
    if (!m_Item)
        return;
    // Taken before anything is stored, because afterwards the backend's record might already show
    // the new level and the rise would go unnoticed.
    const int levelBefore = SocialEngine::backend().LoyaltyVO()->Level();
    const int levelAfter = m_Item->Level();
    Storage& storage = Storage::GetInstance();
    storage.setLoyaltyLevel(levelAfter);
    storage.setLoyaltyPoints(m_Item->LoyaltyPoints());
    storage.setLoyaltyThisLevel(m_Item->LoyaltyThisLevel());
    storage.setLoyaltyNextLevel(m_Item->LoyaltyNextLevel());
    storage.setThisMonthPurchasedCount(m_Item->ThisMonthPurchaseCount());
    // Only a rise is announced: going from 3 to 4 raises the event, while an equal or lower level
    // is stored silently. It comes after the setters, so listeners find the whole new record.
    if (levelBefore < levelAfter)
        Events::instance().Raise(
            SocialUserLoyaltyLevelUpEvent{{"level_before", levelBefore}, {"level_after", levelAfter}});
    Log::message("show LoyaltyLevelUp!");
}

QString RewardLoyalty::GetTextMeshIcon() const
{
    return R"(<sprite="loyalty_point"index=1>)";
}

RewardTrophy::RewardTrophy(int addValue, int totalValue) : m_AddValue(addValue), m_TotalValue(totalValue)
{
    // Trophies have no row in k_Kinds, so the type has to be set here.
    Type = RewardType::ladder_trophy;
    Value = addValue;
}

RewardTrophy::RewardTrophy(const Dict& entry) : RewardTrophy(entry["data"].toInt()) {}

void RewardTrophy::Apply()
{
    // Without a ladder the trophies are not added, though ApplyAndEffect still shows its effect.
    if (RankManager* ladder = RankManager::Instance())
        ladder->AddTrophy(m_AddValue);
}

void RewardTrophy::ApplyAndEffect()
{
    Apply();
    if (const QQuickItem* effect = showEffect("effect_popup_trophy")) {
        // The amount is captured by value, because the callback runs when the first trophy lands
        // and this reward may be gone by then.
        Scene::require<CommonEffect>(effect)->OnFirstObjArrive(
            [added = m_AddValue] { Events::instance().Raise(UIOnTrophyEffectStart(added)); });
    }
}

QString RewardTrophy::GetTextMeshIcon() const
{
    return TextMeshIconConst::TrophyIcon_01;
}
