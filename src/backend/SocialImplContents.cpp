// The external contents by type, and the timers of the offers.
#include "backend/Replies.h"
#include "backend/SocialImpl.h"
#include "backend/contents/BankVO.h"
#include "backend/contents/BonusVO.h"
#include "backend/contents/CustomVO.h"
#include "backend/contents/PopupVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/util/DictionaryExtensions.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/RewardAdVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/WheelVO.h"

namespace {

using Type = ExternalContentVO::TypeEnum;
template <class T> using Records = SocialImpl::Records<T>;

// Keeps the order of the contents, so "first" and "last" in the callers mean the order in which
// the entries were loaded. Returns an empty list when nothing fits.
template <class T> Records<T> allOf(const Records<ExternalContentVO>& contents, Type type)
{
    Records<T> found;
    for (const auto& content : contents) {
        // Both tests are needed, because one class serves several types: WheelVO stands for wheel
        // and wheel_purchased, SuperOfferVo for rolling_po and three_po. The cast alone would mix
        // them.
        if (auto typed = std::dynamic_pointer_cast<T>(content); typed && content->Type == type)
            found.push_back(std::move(typed));
    }
    return found;
}

// Filters the contents on the first call and afterwards hands out the same list, even if it came
// out empty. A later change to the contents does not reach a view that is already filled. The
// reference lets callers edit the view itself, as RemoveBonusVO does.
template <class T>
Records<T>& kept(std::optional<Records<T>>& view, const Records<ExternalContentVO>& contents, Type type)
{
    if (!view)
        view = allOf<T>(contents, type);
    return *view;
}

// Null stands for an empty list, so callers must test the result before using it.
template <class T> std::shared_ptr<T> firstOf(const Records<T>& records)
{
    return records.empty() ? nullptr : records.front();
}

template <class T> std::shared_ptr<T> lastOf(const Records<T>& records)
{
    return records.empty() ? nullptr : records.back();
}

/// The offer that sells the product, or else the first.
std::shared_ptr<SuperOfferVo> sellerOf(const Records<SuperOfferVo>& offers, const QString& productId)
{
    // With offers A and B where only B holds the product, B is returned. If neither holds it, A is
    // returned, and null comes back only when there are no offers.
    const auto seller = offers.firstWhere([&](const auto& offer) { return offer->findProduct(productId) != nullptr; });
    return seller ? seller : firstOf(offers);
}

} // namespace

Records<PromotionVO>& SocialImpl::Promotions()
{
    return kept(m_Promotions, ExternalContents, Type::po);
}

Records<PopupVO>& SocialImpl::PopupVOs()
{
    return kept(m_PopupVOs, ExternalContents, Type::popup);
}

Records<BonusVO>& SocialImpl::BonusVOs()
{
    // The view is tested here as well as in kept, so that the log is written only when the list is
    // first built: three bonuses give three log lines then, and none on later calls.
    if (!m_BonusVO) {
        for (int links = kept(m_BonusVO, ExternalContents, Type::bonus).count(); links > 0; --links)
            QA::Log("Add bonus id to bonusVO successfully");
    }
    return *m_BonusVO;
}

Records<WheelVO>& SocialImpl::WheelVo()
{
    return kept(m_Wheels, ExternalContents, Type::wheel);
}

Records<WheelVO>& SocialImpl::WheelPurchasedVo()
{
    return kept(m_PurchasedWheels, ExternalContents, Type::wheel_purchased);
}

Records<SuperOfferVo>& SocialImpl::SuperOfferVo()
{
    return kept(m_SuperOffers, ExternalContents, Type::rolling_po);
}

Records<SuperOfferVo>& SocialImpl::ThreePoVo()
{
    return kept(m_ThreeOffers, ExternalContents, Type::three_po);
}

// The last bank entry wins. The leading :: in the body is required, because inside the class the
// plain name means this method.
std::shared_ptr<BankVO> SocialImpl::BankVO()
{
    if (!m_BankVO)
        m_BankVO = lastOf(allOf<::BankVO>(ExternalContents, Type::bank));
    // Without a bank entry a default one is made and cached, so callers get an object rather than
    // null, and the same one each time.
    if (!m_BankVO)
        m_BankVO = std::make_shared<::BankVO>();
    return m_BankVO;
}

// Searched anew on each call, so it follows the current contents, and it is null while they hold
// no such entry.
std::shared_ptr<BankGraphicsVO> SocialImpl::BankGraphicsVO() const
{
    return lastOf(allOf<::BankGraphicsVO>(ExternalContents, Type::bank_graphics));
}

std::shared_ptr<CustomVO> SocialImpl::CustomVO() const
{
    return firstOf(allOf<::CustomVO>(ExternalContents, Type::variables));
}

std::shared_ptr<PigBankVO> SocialImpl::PigBankVO() const
{
    return firstOf(allOf<::PigBankVO>(ExternalContents, Type::pig_bank));
}

// Only a found entry is cached. While there is none the result is null and the next call searches
// again.
std::shared_ptr<RewardAdVO> SocialImpl::RewardAdVO()
{
    if (!m_RewardAdVO)
        m_RewardAdVO = lastOf(allOf<::RewardAdVO>(ExternalContents, Type::ad));
    return m_RewardAdVO;
}

std::shared_ptr<WheelVO> SocialImpl::GetWheelVo()
{
    return firstOf(WheelVo());
}

std::shared_ptr<WheelVO> SocialImpl::GetWheelPurchasedVo()
{
    return firstOf(WheelPurchasedVo());
}

std::shared_ptr<BonusVO> SocialImpl::getBonusVO(const QString& bonusId)
{
    return BonusVOs().firstWhere([&](const auto& bonus) { return bonus->Bonus_id == bonusId; });
}

// Takes the bonus out of the cached view only; its entry in ExternalContents stays. An unknown id
// looks up as null, which matches no entry.
bool SocialImpl::RemoveBonusVO(const QString& bonusId)
{
    return BonusVOs().removeOne(getBonusVO(bonusId));
}

// Works on ExternalContents itself. Each entry passes the cast to the base class, so the type
// alone selects, and just the first match goes: of two entries of that type the second stays.
void SocialImpl::RemovePurchasedItem(int type)
{
    ExternalContents.removeOne(firstOf(allOf<ExternalContentVO>(ExternalContents, static_cast<Type>(type))));
}

void SocialImpl::OnSuperOfferBuySuccess(const QString& productId)
{
    if (const auto offer = sellerOf(SuperOfferVo(), productId))
        offer->OnBuySuccess(productId);
}

void SocialImpl::OnThreePoBuySuccess(const QString& productId)
{
    if (const auto offer = sellerOf(ThreePoVo(), productId))
        offer->OnBuyThreePoSuccess(productId);
}

// Reaches the first wheel of the cached view, the same object that GetWheelVo hands out.
void SocialImpl::OnWheelSpinSuccess(const QString& productId, double newTime)
{
    if (const auto wheel = GetWheelVo())
        wheel->OnSpinSuccess(productId, newTime);
}

List<int> SocialImpl::ShowPuzzlePiece(const Dict& reply)
{
    List<int> pieces;
    // A missing entry, or one that is no list, yields no pieces.
    for (const Value& id : reply.get("puzzle_piece_ids").tryArray().value_or(Array()))
        pieces.push_back(id.toInt());
    return pieces;
}

void SocialImpl::CallGetPOTimer(const QString& offerId)
{
    command({}, {{"action", "get_po_timer"}, {"type", "po"}, {"id", offerId}},
            handler(&SocialImpl::onAPICallGetPOTimer));
}

void SocialImpl::CallGetSuperOfferPOTimer(const QString& offerId)
{
    command({}, {{"action", "get_po_timer"}, {"type", "rolling_po"}, {"id", offerId}},
            handler(&SocialImpl::onAPICallGetPOTimer));
}

// Answers the requests of both CallGetPOTimer and CallGetSuperOfferPOTimer, so the type and id in
// the reply decide which offer is meant.
void SocialImpl::onAPICallGetPOTimer(const Dict& reply)
{
    if (!Replies::isOk(reply))
        return;
    if (!CheckGetValue(reply, "time").isNull())
        Replies::setServerClock(reply);

    const QString type = reply.get("type").text();
    const QString id = reply.get("id").text();
    // The defaults make sure that listeners find each key even when the reply leaves some out.
    const Dict timer{
        {"type", type}, {"id", id}, {"timer_seconds", ""}, {"expired_time", 0.0}, {"cooldown_end_time", 0.0}};
    Replies::copyPresent(reply, timer, {"timer_seconds", "expired_time", "cooldown_end_time"});

    // Only these two types have their offer updated here. A timer of any other type, such as "po",
    // goes out through the event alone.
    if (type == "rolling_po" || type == "three_po") {
        const auto& offers = type == "rolling_po" ? SuperOfferVo() : ThreePoVo();
        const auto offer = offers.firstWhere([&](const auto& each) { return each->ID == id; });
        // An empty text from the backend leaves the offer's time as it was.
        if (offer && !timer["expired_time"].text().isEmpty())
            offer->ExpiredTime = static_cast<double>(timer["expired_time"].toLong());
        if (offer && !timer["cooldown_end_time"].text().isEmpty())
            offer->UpdateCooldownEndTime(timer["cooldown_end_time"].toLong());
    }
    // Raised after the offer is updated, and also when no offer has that id.
    Events::instance().Raise(SocialPOTimerUpdatedEvent(timer));
}
