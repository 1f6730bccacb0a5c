// The lobby's list of games, and the daily happy hour of some of them.
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

// Writes the list of games as one category, "multiplayer", and the happy hour as two date texts.
void describeGames(Call& call)
{
    const Json& lobby = call.fixture("lobby");
    const Json categories = Json::array({{{"category", "multiplayer"}, {"list", lobby.at("games")}}});
    // Merges into "mobile_data", so keys that are already there stay.
    call.reply["mobile_data"].update(
        {{"page_width", lobby.at("page_width")}, {"page_height", lobby.at("page_height")}, {"icon_list", categories}});
    call.reply["connect_lobby_sfs"] = false;

    const Json& happyHour = lobby.at("happy_hours");
    // Counted from one day before the end of today: with start_hour 20 and hours 2, it starts 20
    // hours after that point and ends 2 hours later.
    const qint64 start = endOfDay(call.now()) - kSecondsPerDay + happyHour.at("start_hour").get<qint64>() * 3600;
    call.reply["happy_hours_start"] = dateText(start);
    call.reply["happy_hours_end"] = dateText(start + happyHour.at("hours").get<qint64>() * 3600);
    call.reply["happy_hours_machine"] = happyHour.at("games");
}

const LoginBlock games("games", {.reply = describeGames});

} // namespace
} // namespace sandbox
