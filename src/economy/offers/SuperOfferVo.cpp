/*
 * Reads super offers and takes their products from locked to unlocked to purchased. Init reads the
 * record, arms the cool-down timer and adds the products in order, since a product's lock depends
 * on the one before it. OnBuySuccess marks a product as bought and unlocks the next in the list,
 * and each of these changes raises an event with the product's id and status. The same product
 * objects stand in SuperOfferDataList and ProductList, so a change is seen through both.
 */
#include "economy/offers/SuperOfferVo.h"

#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/OfferRules.h"

namespace {

bool isSet(const Dict& entry, const char* key)
{
    return entry.get(key).tryBool().value_or(false);
}

void announceStatus(const SuperOfferProductVo& product)
{
    Events::instance().Raise(
        UISuperOfferStatusUpdate{{"product_id", product.ID}, {"status", product.m_SuperOfferStatus}});
}

} // namespace

SuperOfferProductVo::SuperOfferProductVo(const Dict& entry, eProductType type, const QString& offerName)
{
    // An ordinary product cannot do without these; a free step of an offer can.
    const Dict complete = entry.copy();
    // Only null keys get a fallback, so whatever the entry does hold is kept.
    for (const auto& [key, fallback] : Dict{{STORE_KEY, ""}, {"hash", ""}, {"items", Array()}}) {
        if (complete.get(key).isNull())
            complete.set(key, fallback);
    }
    read(complete, type, offerName);
    m_Position = entry.get("position").tryInt().value_or(0);
    IsFree = isSet(entry, "is_free");
    readStatus(entry);
}

void SuperOfferProductVo::readStatus(const Dict& entry)
{
    // Purchased wins when an entry carries both flags. With neither, the product stays UnLock, and
    // the hiding flags are read only for a locked one.
    if (isSet(entry, "is_purchased")) {
        m_SuperOfferStatus = eSuperOfferStatus::Purchased;
    } else if (isSet(entry, "is_locked")) {
        m_SuperOfferStatus = eSuperOfferStatus::Lock;
        // A locked price and a locked reward without a locked picture give 4 | 1 = 5.
        m_SuperOfferStyle = (isSet(entry, "is_price_locked") ? BuyBtnLock : 0) |
                            (isSet(entry, "is_reward_locked") ? LockRewardMsg : 0) |
                            (isSet(entry, "is_picture_locked") ? LockRewardAvatar : 0);
    }
}

void SuperOfferProductVo::BuySuccess()
{
    m_SuperOfferStatus = eSuperOfferStatus::Purchased;
    ++m_PurchasesCount;
}

void SuperOfferProductVo::UnlockProduct()
{
    // The style is cleared along with the lock, because the popup's button tests BuyBtnLock before
    // the status and would go on offering tips.
    m_SuperOfferStyle = 0;
    m_SuperOfferStatus = eSuperOfferStatus::UnLock;
}

SuperOfferVo::SuperOfferVo(TypeEnum type, const Dict& entry)
{
    // Set before Init, which chooses ProductType by it.
    Type = type;
    SuperOfferVo::Init(entry);
}

bool SuperOfferVo::Init(const Dict& entry)
{
    if (!ExternalContentVO::Init(entry) || FileName().isEmpty())
        return false;
    const Dict playerData = Storage::GetInstance().m_UserDataDictionary.value_or(Dict());
    Segment = playerData.get("external_contents").get("action_name").text();
    ID = entry.get("id").text();
    FeatureId = entry.get("feature_id").text();
    // Passing the end through this method also arms the timer that asks for new times when it
    // comes.
    UpdateCooldownEndTime(Math::truncate(CDEndTime));
    // Without a cool-down ahead the record's times may be stale: it asks for them once.
    if (GetCooldownEndTime() <= 0)
        timer = Timer::nextFrame(this, [this] { askForTimer(); });
    Triggers = PopupVO::Trigger::allOf(entry);
    ClickBehaviour = PopupVO::clickBehaviourOf(entry);

    const Value products = CheckGetValue(entry, "products");
    if (products.isNull())
        return false;
    // Has to be set before the loop, as addProduct hands it to each product.
    ProductType = Type == TypeEnum::three_po ? eProductType::ThreePo : eProductType::RollingPo;
    // A value that is no array counts as an empty list and the offer is still accepted; an element
    // that is no dictionary is read as an empty entry.
    for (const Value& product : products.tryArray().value_or(Array()))
        addProduct(product.tryDict().value_or(Dict()));
    return true;
}

// Entries that are purchased, locked, locked end up purchased, unlocked, locked: the third follows
// a product that is open but not yet bought.
void SuperOfferVo::addProduct(const Dict& entry)
{
    const auto product = std::make_shared<SuperOfferProductVo>(entry, ProductType, Name);
    // A step whose predecessor is bought may be bought itself, with nothing of it hidden.
    if (product->GetIsLock() && !SuperOfferDataList.empty() && SuperOfferDataList.back()->GetIsPurchased())
        product->UnlockProduct();
    SuperOfferDataList.push_back(product);
    ProductVO::ProductList.push_back(product);
}

bool SuperOfferVo::GetOpenForTime() const
{
    return ExternalContentVO::GetOpenForTime() && !hasOfferExpired(*this);
}

bool SuperOfferVo::GetIsOpen() const
{
    if (!GetOpenForTime())
        return false;
    // all_of is true for an empty list, so a rolling offer without products is closed as well.
    if (Type == TypeEnum::rolling_po)
        return !std::ranges::all_of(SuperOfferDataList, &SuperOfferProductVo::GetIsPurchased);
    return Type == TypeEnum::three_po;
}

bool SuperOfferVo::IsValid(PopupVO::eTriggerType type, int gameId) const
{
    return std::ranges::any_of(Triggers, [&](const PopupVO::Trigger& trigger) { return trigger.fires(type, gameId); });
}

double SuperOfferVo::GetExpiredTime() const
{
    // Negative once the end has passed. An ExpiredTime of 0 stands for no end, so startCountdown
    // tests for it before calling this.
    return ExpiredTime - Storage::GetInstance().ServerTime;
}

double SuperOfferVo::GetCooldownEndTime() const
{
    return CDEndTime - Storage::GetInstance().ServerTime;
}

void SuperOfferVo::UpdateCooldownEndTime(qint64 cooldownEnd)
{
    CDEndTime = static_cast<double>(cooldownEnd);
    // The answer to an end that has passed would be the same end, and so the next question.
    if (GetCooldownEndTime() <= 0)
        return;
    // The wait is cut to whole seconds: an end 90.7 seconds ahead leads to a question after 90.
    timer = Timer::after(this, std::trunc(GetCooldownEndTime()), [this] { askForTimer(); });
}

void SuperOfferVo::askForTimer() const
{
    if (SocialEngine::hasBackend())
        SocialEngine::backend().CallGetSuperOfferPOTimer(ID);
}

SuperOfferVo::Product SuperOfferVo::findProduct(const QString& productId) const
{
    return SuperOfferDataList.firstWhere([&](const Product& product) { return product->ID == productId; });
}

// An unknown id changes nothing. After the last product the next index lies outside the list,
// which UnlockProduct checks, so nothing more is unlocked.
void SuperOfferVo::OnBuySuccess(const QString& productId)
{
    const Product product = findProduct(productId);
    if (!product)
        return;
    product->BuySuccess();
    announceStatus(*product);
    UnlockProduct(SuperOfferDataList.indexOf(product) + 1);
}

void SuperOfferVo::UnlockProduct(int index)
{
    if (SuperOfferDataList.hasIndex(index))
        UnLockProduct(SuperOfferDataList[index]);
}

void SuperOfferVo::UnLockProduct(const Product& product)
{
    // Only a locked product passes, so a repeated call raises no second event and a bought product
    // is never set back to unlocked.
    if (!product || !product->GetIsLock())
        return;
    product->UnlockProduct();
    announceStatus(*product);
}
