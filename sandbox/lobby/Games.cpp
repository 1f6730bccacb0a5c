// The lobby's list of games.
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

void describeGames(Call& call)
{
    const Json& lobby = call.fixture("lobby");
    const Json categories = Json::array({{{"category", "multiplayer"}, {"list", lobby.at("games")}}});
    call.reply["mobile_data"].update(
        {{"page_width", lobby.at("page_width")}, {"page_height", lobby.at("page_height")}, {"icon_list", categories}});
    call.reply["connect_lobby_sfs"] = false;
}

const LoginBlock games("games", {.reply = describeGames});

} // namespace
} // namespace sandbox
