/*
 * Queues scripted rewards for one trigger to check order and failure handling, and shows two
 * managers to check that only the first survives.
 */
#include "core/root/RewardManger.h"
#include "economy/rewards/RewardItem.h"
#include "tests/support/Fixtures.h"

namespace {

using RewardMangerTest = StageTest;
constexpr auto k_BackToLobby = RewardManger::ETriggerType::back_to_lobby;

// Runs a given action in place of a real reward. The manager has to go through ApplyAndEffect; a
// plain Apply fails the test.
struct ScriptedReward : RewardItem {
    explicit ScriptedReward(Action effect) : effect(std::move(effect)) {}
    void Apply() override { ADD_FAILURE() << "applied without its effect"; }
    void ApplyAndEffect() override { effect(); }
    Action effect;
};

TEST_F(RewardMangerTest, EachRewardIsAppliedOnceInOrderEvenAfterOneFails)
{
    show("Item { RewardManger {} }");
    QString applied;
    RewardManger& rewards = *RewardManger::Instance();
    rewards.Add(k_BackToLobby, std::make_shared<ScriptedReward>([&] { applied += '3'; }));
    rewards.Add(k_BackToLobby, std::make_shared<ScriptedReward>([] { throw Error("broken"); }));
    rewards.Add(k_BackToLobby, std::make_shared<ScriptedReward>([&] { applied += '5'; }));

    EXPECT_THROW(rewards.Apply(k_BackToLobby), Error);
    // The broken reward must be gone by now, or this call would throw again. The result "35" also
    // shows that '3' is not repeated and '5' is not lost.
    rewards.Apply(k_BackToLobby);
    rewards.Apply(k_BackToLobby);
    EXPECT_EQ(applied, "35");
}

TEST_F(RewardMangerTest, ASecondInstanceDestroysItself)
{
    EXPECT_EQ(RewardManger::Instance(), nullptr);
    QQuickItem* first = show("Item { RewardManger {} }");
    const Ref<QQuickItem> second = show("Item { RewardManger {} }");
    frames();
    // The Ref turns false once its item has been destroyed, which the frames above give time for.
    EXPECT_FALSE(second);
    EXPECT_EQ(logged("Duplicate instance of singleton"), 1);
    EXPECT_EQ(RewardManger::Instance()->item(), first);
}

} // namespace
