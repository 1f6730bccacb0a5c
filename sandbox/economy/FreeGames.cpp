// Free spins and free cards. The counts are `player.state("free_games")["free_spin"]` and `["free_card"]`.
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

// `kind` is captured as a bare pointer, so it must point to text that lasts as long as the
// registered reward kind, as a string literal does.
RewardKind::Grant addTo(const char* kind)
{
    return [kind](Sandbox&, Player& player, const Json& count) {
        // A kind never granted counts from 0, so a grant of 5 to a player with 3 leaves 8.
        Json& counts = player.state("free_games");
        counts[kind] = counts.value(kind, 0) + count.get<int>();
    };
}

void giveStartingGames(Sandbox& sandbox, Player& player)
{
    for (const auto& [kind, grant] : sandbox.fixtures().get("free_games").items())
        player.state("free_games")[kind] = grant.at("count");
}

void describeFreeGames(Call& call)
{
    for (const auto& [kind, grant] : call.fixture("free_games").items()) {
        call.reply[kind] = grant;
        // The copied fixture entry holds the starting count, which gives way here to the player's
        // own.
        call.reply[kind]["count"] = call.player().state("free_games").value(kind, 0);
    }
}

const RewardKind spins("free_spin", addTo("free_spin"));
const RewardKind cards("free_card", addTo("free_card"));
const LoginBlock freeGames("free_games", {.newPlayer = giveStartingGames, .reply = describeFreeGames});

} // namespace
} // namespace sandbox
