/*
 * Holds the daily bonus calendar and carries out its collect. The constructor turns the user data
 * into days and finds today's; CallCollectBonus asks the server, and ApplyCollect writes the
 * answer's balances to Storage, applies the remaining rewards and raises the events. That part
 * does not depend on the model, so a reward still arrives when the calendar is gone before the
 * answer. A living model then tells its listeners through onCollected.
 */
#include "economy/daily/DailyBonusModel.h"

#include "backend/Replies.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/rewards/RewardItem.h"
#include "ui/effects/EffectManager.h"

DailyBonusModel::DailyBonusDayVO::DailyBonusDayVO(const Dict& day)
    : ID(day.get("id").tryInt().value_or(0)), Day(day.get("day").tryInt().value_or(0)),
      IsToday(day.get("is_current_days").text() == "1")
{
    if (const auto items = day.get("reward_items").tryArray())
        RewardItems = RewardItem::ParseItems(*items);
    // Left unset when the day has no such array, which a week point takes as having no reward to
    // write.
    if (const auto items = day.get("weekly_reward_items").tryArray())
        WeeklyRewardItems = RewardItem::ParseItems(*items);
}

DailyBonusModel::DailyBonusModel(const Dict& userData)
{
    const Array days = userData.get("daily_bonus_multiple").tryArray().value_or(Array());
    for (const Value& entry : days) {
        // An entry that is not a dictionary still becomes a day, with number 0, so positions in
        // Days match those in the array.
        const auto day = std::make_shared<DailyBonusDayVO>(entry.tryDict().value_or(Dict()));
        if (day->IsToday)
            CurrentDailyBonusDay = day;
        // Today is set just above, so today and the days after it count as not collected and the
        // ones before it as collected. If no entry is marked as today, each of them counts as
        // collected.
        day->IsCollected = !CurrentDailyBonusDay;
        // Splits the calendar into levels: 28 days give a divisor of 28 / 3 + 1 = 10, so day 9 is
        // level 0, day 10 level 1 and day 28 level 2. The added 1 keeps the divisor above zero for
        // calendars of one or two days.
        day->CoinsLevel = day->Day / (days.count() / 3 + 1);
        Days.push_back(day);
    }
}

void DailyBonusModel::CallCollectBonus()
{
    // The spinner answers the tap, and keeps a second one from asking again, until the calendar's answer comes.
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    SocialEngine::backend().CallCollectDaily25(
        [today = CurrentDailyBonusDay, model = Owner(this), self = this](const Dict& reply) {
            const auto result = ApplyCollect(reply, today);
            // A collect whose answer never came was paid: the calendar has nothing left to give, and the balances
            // are asked for afresh.
            if (!result && SocialEngine::backend().takeDailyCollected(reply) && model.alive())
                self->onCollected();
            if (!result)
                return;
            // Without the calendar, no coins fly to count the balance on.
            if (model.alive())
                self->OnCollect(*result);
            else
                Events::instance().Raise(CommonUpdateCoins());
        },
        SocialImpl::Spinner::Shown);
}

std::optional<Dict> DailyBonusModel::ApplyCollect(const Dict& reply, const Day& today)
{
    if (reply.get("status").text() != "ok")
        return std::nullopt;
    Storage& storage = Storage::GetInstance();
    SocialEngine::backend().user().setWasDailyMultipleCollected(true);
    // Taken before the new coins are stored, so listeners can compare it with "balance". A number
    // absent from the answer leaves the stored one as it was.
    const Dict result{{"balance_before", storage.Coins()}};
    storage.setCoins(Replies::numberOf(reply, "coins").value_or(storage.Coins()));
    storage.setChips(Replies::numberOf(reply, "chips").value_or(storage.Chips()));
    result.set("balance", storage.Coins());
    result.set("value", 0);
    Events::instance().Raise(SocialWheelResponseEvent(result));
    // Applied ahead of ServerUserUpdateEvent, so that its listeners run after the rewards.
    ApplyRewards(today);
    Events::instance().Raise(ServerUserUpdateEvent(result));
    return result;
}

void DailyBonusModel::ApplyRewards(const Day& today)
{
    if (!today)
        return;
    for (const auto& item : today->RewardItems) {
        // Coins are left out because their new total was stored from the answer, and applying the
        // item as well would count them twice.
        if (item->Type != RewardItem::RewardType::coins && !IsWheel(*item))
            item->Apply();
    }
}

void DailyBonusModel::OnCollect(const Dict& result)
{
    // Stored before the listeners run, so they can already read it.
    SpinResult = result;
    onCollected();
}

double DailyBonusModel::GetVipReward() const
{
    if (!CurrentDailyBonusDay)
        return 0;
    const auto coins = CurrentDailyBonusDay->RewardItems.firstWhere(
        [](const auto& item) { return item->Type == RewardItem::RewardType::coins; });
    // The first coin reward times the loyalty factor: 1000 coins at 0.2 give 200, and a day
    // without coins gives 0.
    return coins ? coins->Value * SocialEngine::backend().LoyaltyVO()->DailyBonus() : 0;
}

bool DailyBonusModel::IsWheel(const RewardItem& item)
{
    return item.Type == RewardItem::RewardType::wheel || item.Type == RewardItem::RewardType::wheel_purchased;
}
