// Paying the player. A reply either lists what was paid as "reward_items", which the client adds up, or gives the new
// balance; one that did both would be counted twice.
#pragma once

#include "sandbox/http/Backend.h"

namespace sandbox {

/// A "reward_items" list of just coins.
Json coinReward(qint64 coins);
/// Gives the player every {"type", "data"} entry of a "reward_items" list.
void grant(Sandbox& sandbox, Player& player, const Json& rewardItems);
/// Grants them, and lists them in the reply.
void payRewards(Call& call, const Json& rewardItems);

/// What the player's loyalty privilege of that name adds to so many coins.
qint64 loyaltyExtra(Call& call, const char* privilege, qint64 coins);

/// Says what a type of reward does to the player, beside the feature that keeps that state:
///
///     const RewardKind chips("chips", [](Sandbox&, Player& player, const Json& data) { ... });
struct RewardKind : Registered<RewardKind> {
    using Grant = std::function<void(Sandbox&, Player&, const Json& data)>;
    RewardKind(QString type, Grant grant) : type(std::move(type)), grant(std::move(grant)) {}

    QString type;
    Grant grant;
};

} // namespace sandbox
