// What the backend keeps for a player until the client collects it. Each is paid once. These need a transaction, and
// give the id with which the client collects.
#pragma once

#include "sandbox/frame/Players.h"

namespace sandbox {

enum class RoundKind { Interrupted, TournamentPrize };

/// The winnings of a round that the player did not see the end of.
QString holdRound(Player& player, RoundKind kind, int gameId, qint64 coins);
QString holdInviteReward(Player& player, const Player& invitee, qint64 coins);
/// `messageId` is that of the club chat message which shows the reward.
void holdClubReward(Player& player, qint64 messageId, qint64 coins);
bool isClubRewardHeld(const Player& player, qint64 messageId);
/// Coins that were paid for outside the app.
QString holdPurchase(Player& player, qint64 coins, int loyaltyPoints);
/// Without reward items it is a plain message.
QString holdVipMessage(Player& player, const QString& subject, const QString& text, const Json& rewardItems = {});

} // namespace sandbox
