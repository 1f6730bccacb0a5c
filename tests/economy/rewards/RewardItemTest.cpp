/*
 * Checks how the reward entries of a server reply are parsed, applied and announced. A reply is
 * built from raw JSON, ParseItems drops the entries that are malformed or worth nothing, and
 * ApplyRewardItems carries out the rest in order. The effects are then read back from storage, the
 * free game manager, the backend or the events heard. Listeners are added before the rewards are
 * applied, because the announcements come while that happens.
 */
#include "backend/records/DoubleXpVO.h"
#include "backend/records/FreeGameVO.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/rewards/FreeGameManager.h"
#include "economy/rewards/RewardKinds.h"
#include "progression/ladder/RankManager.h"
#include "tests/support/Models.h"

namespace {

using RewardItemTest = RecordTest;
using AppliedRewardTest = ModelTest;

// The text goes into the list as it is, so one call can carry several entries, or one that is no
// object at all.
Dict replyWith(const QString& entries)
{
    return table(R"({"reward_items": [)" + entries + "]}");
}

TEST_F(RewardItemTest, OnlyWellFormedEntriesOfSomeWorthAreKept)
{
    // Each entry stands with the value expected, where 0 means that it was dropped. For double XP,
    // `data` wins over the duration: 90, not 60. A puzzle counts its pieces, so a list of three
    // gives 3. A wheel or a product is worth 1 whatever it holds. Type names must match in case,
    // which is why "Coins" is dropped.
    const std::pair<const char*, double> entries[] = {
        {R"({"type": "coins", "data": "12.5"})", 12.5},
        {R"({"type": "double_xp", "double_xp_duration": 60, "data": 90})", 90},
        {R"({"type": "puzzle", "data": [1, "2", 3]})", 3},
        {R"({"type": "wheel", "data": 7})", 1},
        {R"({"type": "product", "data": {}})", 1},
        {R"({"type": "coins", "data": "0"})", 0},
        {R"({"type": "coins", "data": "lots"})", 0},
        {R"({"type": "Coins", "data": 5})", 0},
        {R"({"type": "0", "data": 5})", 0},
        {R"({"type": "ladder_trophy", "data": 5})", 0},
        {R"({"type": "double_xp", "double_xp_expired_time": 1900000000})", 0},
        {R"({"type": "puzzle", "data": 4})", 0},
        {R"({"type": "product", "data": null})", 0},
        {R"({"type": "loyalty", "data": {"loyalty_level": 3}})", 0},
        {"17", 0},
    };
    for (const auto& [entry, value] : entries) {
        const auto items = RewardItem::ParseItems(replyWith(entry)).value();
        EXPECT_EQ(items.empty() ? 0 : items.front()->Value, value) << entry;
    }
    // A reply without a reward list gives no result, unlike one whose entries were all dropped,
    // which gives an empty list.
    EXPECT_FALSE(RewardItem::ApplyRewardItems({}));
    EXPECT_FALSE(RewardItem::ApplyRewardItems({{"reward_items", nullptr}}));
}

TEST_F(RewardItemTest, ItemsApplyInOrderAroundAMalformedOne)
{
    double chipsWhenCoinsArrived = 0;
    Events::instance().AddListener<CommonUpdateCoins>(Owner::process(),
                                                      [&] { chipsWhenCoinsArrived = storage.Chips(); });
    const auto items = RewardItem::ApplyRewardItems(replyWith(R"(
        {"type": "coins", "data": 1234567}, {"type": "free_spin", "data": {}}, {"type": "chips", "data": "5"},
        {"type": "free_card", "data": 2}, {"type": "double_xp", "data": 600})"));

    EXPECT_EQ(storage.Coins(), 1235567);
    // The player starts with 10 chips and 1,000 coins. Seeing 10 here proves that the coins were
    // applied before the 5 chips that follow them in the list.
    EXPECT_EQ(chipsWhenCoinsArrived, 10);
    EXPECT_EQ(storage.Chips(), 15);
    EXPECT_EQ(FreeGameManager::Instance().FreeCardData()->Count, 2);
    EXPECT_EQ(FreeGameManager::Instance().FreeSpinData()->Count, 0);
    // GetIsOpen returns the seconds left, which is the whole 600 as no time has passed.
    EXPECT_EQ(storage.DoubleXp()->GetIsOpen(), 600);
    EXPECT_EQ(items->front()->GetIconAndValue(), R"(<sprite="icon_coins" index=0> 1,234,567)");
}

TEST_F(RewardItemTest, FreeGamesAnnounceEveryAdditionButOnlyASyncThatChanges)
{
    FreeGameManager& games = FreeGameManager::Instance();
    games.Init(table(R"({"free_card": {"count": 3}, "free_spin": "none"})"));
    const auto announced = heard<UIObtainFreeGameNumEvent>();

    // Neither sync is announced: the first is allowed to but leaves the count at 3, and the second
    // changes it but passes false.
    games.SynFreeCardCount(3, true);
    games.SynFreeSpinCount(4, false);
    EXPECT_EQ(announced->count(), 0);
    // Adding 0 is announced although the count stays the same. The sync from 3 to 1 makes the
    // second event.
    games.AddFreeCardCount(0, true);
    games.SynFreeCardCount(1, true);
    EXPECT_EQ(announced->count(), 2);
    EXPECT_EQ(games.FreeSpinData()->Count, 4);

    games.Init({});
    EXPECT_EQ(games.FreeCardData()->Count + games.FreeSpinData()->Count, 0);
}

TEST_F(AppliedRewardTest, ALoyaltyRewardReplacesTheStandingAndAnnouncesOnlyARise)
{
    signIn();
    const auto rises = heard<SocialUserLoyaltyLevelUpEvent>();
    const QString entry = R"({"type": "loyalty", "data": {"loyalty_level": 2, "loyalty_point": %1,
        "loyalty_this_level_begin": 2000, "loyalty_next_level_begin": 8000, "this_month_purchase_count": 4}})";
    // Two loyalty rewards in one reply, differing in their points. The second replaces the first,
    // so 2,200 points remain and not 4,300. It keeps level 2, so just the first causes a rise,
    // from 0 to 2.
    RewardItem::ApplyRewardItems(replyWith(entry.arg(2100) + ',' + entry.arg(2200)));

    EXPECT_EQ(backend().LoyaltyVO()->LoyaltyPoints(), 2200);
    EXPECT_EQ(backend().LoyaltyVO()->ThisMonthPurchaseCount(), 4);
    ASSERT_EQ(rises->count(), 1);
    EXPECT_EQ(Value(rises->front().param), Value(Dict{{"level_before", 0}, {"level_after", 2}}));
}

TEST_F(AppliedRewardTest, TrophiesCountAtOnceAndAreAnnouncedWhenTheFirstOneLands)
{
    signIn();
    // The tagged item gives the flying trophies a place to land.
    show(R"(Item { width: 50; height: 50; Tag { tag: "TrophyBalance" } })");
    int landed = 0;
    // The amounts are summed, so announcing the same trophies again on a later landing would show
    // as more than 12.
    Events::instance().AddListener<UIOnTrophyEffectStart>(Owner::process(),
                                                          [&](const auto& event) { landed += event.m_AddTrophy; });

    RewardTrophy(12).ApplyAndEffect();
    EXPECT_EQ(RankManager::Instance()->GetRankTrophyCount(), 12);
    EXPECT_EQ(landed, 0);
    step(5);
    EXPECT_EQ(landed, 12);
}

} // namespace
