// The puzzle albums. Their pages are collected one after another; a piece's id is its page's times 100 plus its place.
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

Json piecesOf(const Json& page, const Json& counts)
{
    Json pieces = Json::array();
    for (int place = 1; place <= page.at("pieces_number"); ++place) {
        const int id = page.at("id").get<int>() * 100 + place;
        pieces.push_back({{"pieces_id", id},
                          {"puzzle_id", page.at("id")},
                          {"order_id", place},
                          {"star", 1 + place / 4},
                          {"is_buy", 1},
                          {"is_spin", 1},
                          {"is_level_up", 0},
                          {"count", counts.value(std::to_string(id), 0)}});
    }
    return pieces;
}

size_t collectedPages(Call& call)
{
    return call.player().state("puzzles").value<size_t>("collected", 0);
}

/// Those of every album, in the order in which they are collected.
Json pagesOf(Call& call)
{
    const size_t current = collectedPages(call);
    Json pages = Json::array();
    for (const Json& album : call.fixture("puzzles").at("albums")) {
        int position = 0;
        for (Json page : album.at("pages")) {
            const char* status = pages.size() < current ? "completed" : pages.size() == current ? "current" : "next";
            page.update({{"album_id", album.at("id")},
                         {"position_id", ++position},
                         {"status", status},
                         {"puzzle_piece", piecesOf(page, call.player().state("puzzle_pieces"))}});
            pages.push_back(page);
        }
    }
    return pages;
}

void describeAlbums(Call& call)
{
    Json albums = Json::array();
    for (const Json& album : call.fixture("puzzles").at("albums")) {
        Json entry = {{"id", album.at("id")},
                      {"start_time", album.value("start_time", Json())},
                      {"end_time", album.value("end_time", Json())}};
        for (const char* key :
             {"asset_outter_mobile_sd", "asset_outter_mobile_hd", "asset_inner_mobile_sd", "asset_inner_mobile_hd"})
            entry[key] = QString(call.sandbox.httpUrl() + "content/albums/");
        albums.push_back(entry);
    }
    call.reply.update({{"puzzle", pagesOf(call)}, {"album", albums}});
}

void collectPage(Call& call)
{
    const Json pages = pagesOf(call);
    const size_t current = collectedPages(call);
    if (current >= pages.size())
        throw Refusal("every page is collected");
    const Json& page = pages[current];
    for (const Json& piece : page.at("puzzle_piece")) {
        if (piece.at("count") == 0)
            throw Refusal("a piece is missing");
    }

    call.player().state("puzzles")["collected"] = current + 1;
    payRewards(call, Json::array({{{"type", "coins"}, {"data", page.at("reward_coins")}},
                                  {{"type", "chips"}, {"data", page.at("reward_chips")}}}));
    call.reply.update({{"coins_reward", page.at("reward_coins")}, {"chips_reward", page.at("reward_chips")}});
    if (current + 1 < pages.size())
        call.reply["next_puzzle_id"] = pages[current + 1].at("id");
}

void givePieces(Sandbox&, Player& player, const Json& ids)
{
    Json& counts = player.state("puzzle_pieces");
    for (const Json& id : ids)
        counts[id.dump()] = counts.value(id.dump(), 0) + 1;
}

const RewardKind pieces("puzzle", givePieces);
const LoginBlock albums("albums", {.reply = describeAlbums});
const Action collect("collect_puzzle", collectPage);

} // namespace
} // namespace sandbox
