/*
 * Writes chosen figures into the sandbox's player whose id Storage holds. Each word, such as
 * "coins=500", is split at its first equals sign and matched to a branch inside a single player
 * update. Plain numbers are assigned, while the weekly score and loyalty points go through
 * functions of their own. Words are taken in order, and an unknown field ends the command with an
 * error.
 */
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/economy/Loyalty.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Players.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

namespace {

/// The score of the running week, which begins with it when the week has not been seen yet.
void setWeeklyScore(sandbox::Sandbox& sandbox, sandbox::Player& player, qint64 score)
{
    sandbox::Json& week = player.state("missions_this_week");
    const qint64 end = sandbox::endOfWeek(sandbox.now());
    // A missing end reads as 0, so it counts as another week, just like the end of a past one. The
    // object is then replaced whole, which drops its old keys; within the same week collected_at
    // stays as it is.
    if (week.value<qint64>("end", 0) != end)
        week = {{"end", end}, {"collected_at", nullptr}};
    week["score"] = score;
}

} // namespace

DRIVE_COMMAND(
    standing, "FIELD=NUMBER...",
    "set coins, chips, trophies, xp, level, loyalty points or this week's mission score (weekly) for the player's "
    "next sign-in")
{
    using sandbox::Player;
    // Pointers to members let these fields share one branch below.
    const std::map<QString, qint64 Player::*> amounts{
        {"coins", &Player::coins}, {"chips", &Player::chips}, {"trophies", &Player::trophies}, {"xp", &Player::xp}};
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](Player& player) {
        for (const QString& word : words) {
            const QString field = word.section('=', 0, 0);
            const Value number = word.section('=', 1);
            if (field == "level")
                player.level = number.toInt();
            else if (field == "weekly")
                setWeeklyScore(journey.sandbox(), player, number.toLong());
            else if (field == "loyalty")
                sandbox::addLoyaltyPoints(journey.sandbox(), player, number.toLong());
            else if (amounts.contains(field))
                player.*amounts.at(field) = number.toLong();
            else
                throw Error("no such field: " + field);
        }
    });
    return {};
}
