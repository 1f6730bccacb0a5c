// The club season, which lasts a week, and its ranking.
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

void describeSeason(Call& call)
{
    const qint64 end = endOfWeek(call.now());
    call.reply.update({{"club_season_start_time", dateText(end - kSecondsPerWeek)},
                       {"club_season_end_time", dateText(end)},
                       {"next_club_season_start_time", dateText(end)},
                       {"next_club_season_end_time", dateText(end + kSecondsPerWeek)},
                       {"join_club_level_limit", call.fixture("club_season").at("join_club_level_limit")},
                       {"is_block_enter_club", false}});
}

void answerRanking(Call& call)
{
    const Json& season = call.fixture("club_season");
    Json clubs = season.at("clubs");
    int rank = 0;
    for (Json& club : clubs)
        club["rank"] = ++rank;
    call.reply.update({{"season_end_time", dateText(endOfWeek(call.now()))},
                       {"category_list", season.at("category_list")},
                       {"club_list", clubs},
                       {"rank_list", season.at("rank_list")}});
}

const LoginBlock season("club_season", {.reply = describeSeason});
const Action ranking("get_club_season", answerRanking);

} // namespace
} // namespace sandbox
