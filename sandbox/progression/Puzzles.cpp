// A piece's id is its page's times 100 plus its place. The albums' bundles are served under "albums/PLATFORM/", from
// the content host's files.
#include "sandbox/progression/Puzzles.h"

#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/ContentHost.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"
#include "sandbox/progression/Levels.h"

namespace sandbox {
namespace {

constexpr auto kAlbumPath = "albums/";

// The third page's seventh piece, with page id 3, is 307. A page can hold at most 100 pieces, as
// place 101 of page 3 would take the id 401 from page 4. Places 1 to 3 have one star, 4 to 7 two
// and 8 to 11 three.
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

// The number of pages collected over all albums, and so also the index of the current page in
// pagesOf(). It is 0 until the first is collected.
size_t collectedPages(Player& player)
{
    return player.state("puzzles").value<size_t>("collected", 0);
}

/// Those of every album, in the order in which they are collected.
Json pagesOf(Sandbox& sandbox, Player& player)
{
    const size_t current = collectedPages(player);
    Json pages = Json::array();
    for (const Json& album : sandbox.fixtures().get("puzzles").at("albums")) {
        int position = 0;
        // Each page is taken by value, because the fields added below belong to this player and
        // must not end up in the shared fixture.
        for (Json page : album.value("pages", Json::array())) {
            // The size counts the pages of the earlier albums too, while "position_id" starts
            // again with each album. With two pages collected, indexes 0 and 1 are completed, 2 is
            // current and the rest come next.
            const char* status = pages.size() < current ? "completed" : pages.size() == current ? "current" : "next";
            page.update({{"album_id", album.at("id")},
                         {"position_id", ++position},
                         {"status", status},
                         {"puzzle_piece", piecesOf(page, player.state("puzzle_pieces"))}});
            pages.push_back(page);
        }
    }
    return pages;
}

/// An album's window is given in seconds from now, "starts_in_seconds" and "ends_in_seconds"; without them it has none.
Json boundOf(Call& call, const Json& album, const char* key)
{
    // The bound is reckoned from the moment of the call, so the window moves along with every
    // request. An absent key gives null.
    return album.contains(key) ? Json(dateText(call.now() + album.at(key).get<qint64>())) : Json();
}

void describeAlbums(Call& call)
{
    Json albums = Json::array();
    for (const Json& album : call.fixture("puzzles").at("albums")) {
        Json entry = {{"id", album.at("id")},
                      {"start_time", boundOf(call, album, "starts_in_seconds")},
                      {"end_time", boundOf(call, album, "ends_in_seconds")}};
        for (const char* key :
             {"asset_outter_mobile_sd", "asset_outter_mobile_hd", "asset_inner_mobile_sd", "asset_inner_mobile_hd"})
            entry[key] = QString(call.sandbox.httpUrl() + kAlbumPath);
        albums.push_back(entry);
    }
    call.reply.update({{"puzzle", pagesOf(call.sandbox, call.player())}, {"album", albums}});
}

/// The page's coins grown with the level; only a page without coins pays its chips.
void collectPage(Call& call)
{
    Player& player = call.player();
    // This is a snapshot from before the count is raised, so the index after the current one still
    // names the next page at the end of the method.
    const Json pages = pagesOf(call.sandbox, player);
    const size_t current = collectedPages(player);
    if (current >= pages.size())
        throw Refusal("every page is collected");
    const Json& page = pages[current];
    for (const Json& piece : page.at("puzzle_piece")) {
        // Owning one of each piece is enough. The counts are only read here, so collecting a page
        // uses up no pieces.
        if (piece.at("count") == 0)
            throw Refusal("a piece is missing");
    }

    player.state("puzzles")["collected"] = current + 1;
    const qint64 baseCoins = page.at("reward_coins");
    // With 500 coins and a multiplier of 1.2 this pays 600 coins and no chips. Both amounts are
    // passed on and reported even when one of them is 0.
    const qint64 coins =
        baseCoins > 0 ? qRound64(double(baseCoins) * puzzleMultiplierOf(call.sandbox, player.level)) : 0;
    const qint64 chips =
        baseCoins > 0 ? 0
                      : qRound64(page.at("reward_chips").get<double>() * chipsMultiplierOf(call.sandbox, player.level));
    payRewards(call, Json::array({{{"type", "coins"}, {"data", coins}}, {{"type", "chips"}, {"data", chips}}}));
    call.reply.update({{"coins_reward", coins}, {"chips_reward", chips}});
    if (current + 1 < pages.size())
        call.reply["next_puzzle_id"] = pages[current + 1].at("id");
}

// The key is the id's digits, the same text by which piecesOf() reads the count. An id that
// appears twice in the list is counted twice, and pieces already owned simply grow in number.
void givePieces(Sandbox&, Player& player, const Json& ids)
{
    Json& counts = player.state("puzzle_pieces");
    for (const Json& id : ids)
        counts[id.dump()] = counts.value(id.dump(), 0) + 1;
}

// Drops the first two parts of the path, so that "album1.sd" is what the content host is asked
// for.
HttpResponse serveBundle(Sandbox& sandbox, const HttpRequest& request)
{
    // "albums/Android/album1.sd": every platform gets the same files.
    return sandbox.service<ContentHost>().read(request.script.section('/', 2));
}

const RewardKind pieces("puzzle", givePieces);
const WebRoute bundles(QString(kAlbumPath) + "*", serveBundle);
const LoginBlock albums("albums", {.reply = describeAlbums});
const Action collect("collect_puzzle", collectPage);

} // namespace

// Gives the piece with the lowest place that the player lacks: with counts 1, 0, 0 it is the
// second. Once the page is full, further rounds give nothing until it is collected, for pieces of
// later pages are not handed out ahead.
void giveRoundPiece(Sandbox& sandbox, Player& player)
{
    const Json pages = pagesOf(sandbox, player);
    const size_t current = collectedPages(player);
    if (current >= pages.size())
        return;
    for (const Json& piece : pages[current].at("puzzle_piece")) {
        if (piece.at("count") == 0)
            return givePieces(sandbox, player, Json::array({piece.at("pieces_id")}));
    }
}

} // namespace sandbox
