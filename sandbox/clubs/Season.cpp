// The club season, which lasts a week, and its ranking.
#include "sandbox/Sandbox.h"
#include "sandbox/clubs/ClubSeason.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

constexpr auto k_ClubZone = "VevAdez";

void describeSeason(Call& call)
{
    const qint64 end = clubs::seasonEnd(call.sandbox);
    call.reply.update({{"club_season_start_time", dateText(end - kSecondsPerWeek)},
                       {"club_season_end_time", dateText(end)},
                       {"next_club_season_start_time", dateText(end)},
                       {"next_club_season_end_time", dateText(end + kSecondsPerWeek)},
                       {"join_club_level_limit", call.fixture("club_season").at("join_club_level_limit")},
                       {"is_block_enter_club", call.fixture("club_season").value("is_block_enter_club", false)}});
}

/// The week's end is settled first, so that a ranking never shows last week's points; the clubs' rooms hear of it
/// from the zone.
void answerRanking(Call& call)
{
    // The club server keeps the clubs and ends the weeks; it starts on first use.
    call.sandbox.game().zone(k_ClubZone);
    clubs::ClubBook book(call.sandbox);
    clubs::endSeasonIfDue(call.sandbox, book);
    call.reply.update(clubs::seasonStanding(call.sandbox, book, call.player().id));
    call.reply["season_end_time"] = dateText(clubs::seasonEnd(call.sandbox));
}

const LoginBlock season("club_season", {.reply = describeSeason});
const Action ranking("get_club_season", answerRanking);

} // namespace
} // namespace sandbox
