#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class RewardItem;

/// The calendar of daily visits from the player data: a day record for each day of the whole calendar, one of them
/// today, and the collect of today's reward.
class DailyBonusModel : public Tracked {
public:
    struct DailyBonusDayVO {
        explicit DailyBonusDayVO(const Dict& day);

        int ID = 0;
        int Day = 0;
        bool IsToday = false;
        List<std::shared_ptr<RewardItem>> RewardItems;
        /// Null where the record has no weekly rewards.
        std::optional<List<std::shared_ptr<RewardItem>>> WeeklyRewardItems;
        /// Every day before today.
        bool IsCollected = false;
        int CoinsLevel = 0;
    };
    using Day = std::shared_ptr<DailyBonusDayVO>;

    explicit DailyBonusModel(const Dict& userData);

    void CallCollectBonus();
    /// What the answer pays is applied whether or not the calendar is still there to see it: the balances, the flag
    /// and today's rewards but its coins, which the balance holds. Gives the table of the balances, or nothing.
    static std::optional<Dict> ApplyCollect(const Dict& reply, const Day& today);
    /// Today's rewards but its coins, which the answer's balance holds, and its wheels, which are spun on their own.
    static void ApplyRewards(const Day& today);
    /// Keeps the applied answer's table, and tells the calendar.
    void OnCollect(const Dict& result);
    /// What the player's loyalty adds to today's coins.
    double GetVipReward() const;
    /// A wheel is spun on its own, and a day's tile shows what else it gives.
    static bool IsWheel(const RewardItem& item);

    List<Day> Days;
    Day CurrentDailyBonusDay;
    qint64 SpinValue = 0;
    Dict SpinResult;
    /// After a successful answer to this model's own collect, once it is applied.
    Callbacks<> onCollected;
};
