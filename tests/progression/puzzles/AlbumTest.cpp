/*
 * Checks the records of puzzle albums and their pages without any screen or server. An album takes
 * its state from the pages set on it, its validity from a window of two times, and the addresses
 * of its bundles from four folders. A page counts the pieces it owns.
 */
#include "core/assets/AssetDescription.h"
#include "progression/puzzles/AlbumVO.h"
#include "tests/support/Models.h"

namespace {

using AlbumTest = RecordTest;

// The four folders have different names, so an address shows which was chosen: o or i for outer or
// inner, s or h for the two sizes. Without times the album has no limit.
AlbumVO album(const Value& start = {}, const Value& end = {})
{
    return AlbumVO({{"id", 7},
                    {"asset_outter_mobile_sd", "os/"},
                    {"asset_outter_mobile_hd", "oh/"},
                    {"asset_inner_mobile_sd", "is/"},
                    {"asset_inner_mobile_hd", "ih/"},
                    {"start_time", start},
                    {"end_time", end}});
}

std::shared_ptr<PuzzleVO> page(const QString& status, const Value& pieces = {})
{
    const Dict entry = table(R"({"id": 1, "en_name": "", "pt_name": "", "es_name": "", "album_id": 7, "position_id": 1,
                                 "pieces_number": 2, "reward_coins": 1, "reward_chips": 0})");
    return std::make_shared<PuzzleVO>(changed(entry, {{"status", status}, {"puzzle_piece", pieces}}));
}

TEST_F(AlbumTest, ItsStateFollowsItsPages)
{
    using enum AlbumVO::State;
    // One current page puts the album in progress, wherever it stands. It is finished when all its
    // pages are completed; a next page without a current one, or no page at all, leaves it locked.
    const std::pair<QString, AlbumVO::State> cases[] = {{"completed current next", Process},
                                                        {"completed completed", Finish},
                                                        {"next completed", Lock},
                                                        {"completed next", Lock},
                                                        {"next current", Process},
                                                        {"", Lock}};
    for (const auto& [statuses, state] : cases) {
        List<std::shared_ptr<PuzzleVO>> pages;
        // Skipping empty parts turns the last case into an album without pages instead of one page
        // with an empty status.
        for (const QString& status : statuses.split(' ', Qt::SkipEmptyParts))
            pages.push_back(page(status));
        AlbumVO filled = album();
        filled.SetPuzzles(pages);
        EXPECT_EQ(filled.CurrentState, state) << statuses.toStdString();
    }
}

TEST_F(AlbumTest, ItsWindowIsInUtcWhereverThePlayerIs)
{
    // The player is three hours behind UTC. If 11:00 were taken as local time it would mean 14:00
    // UTC, and the first window below would not have begun.
    clock.setZone(QTimeZone(-3 * 3600));
    const auto windowOf = [](const AlbumVO& timed) {
        return std::pair(timed.IsTimeLimitAndValid(), timed.IsTimeLimitAndExpired());
    };
    EXPECT_EQ(windowOf(album("2026-06-17 11:00:00", "2026-06-17 13:00:00")), std::pair(true, false));
    // Without a start, the end alone still makes the album expire.
    EXPECT_EQ(windowOf(album(nullptr, "2026-06-17 11:59:00")), std::pair(false, true));
    // A window that ends before it starts counts as no limit, so it is neither valid nor expired,
    // just like an album without times.
    EXPECT_EQ(windowOf(album("2026-06-17 11:00:00", "2026-06-17 10:00:00")), std::pair(false, false));
    EXPECT_EQ(windowOf(album()), std::pair(false, false));
}

TEST_F(AlbumTest, ItsBundlesLieUnderThePlatformsFolder)
{
    // True selects the sd folder and ending, false the hd ones. The inner bundle has "pages" added
    // to its name, and is not downloaded on load.
    EXPECT_EQ(album().GetOuterAssetDescription(true).URL, "os/Android/album7.sd");
    EXPECT_EQ(album().GetInnerAssetDescription(false).URL, "ih/Android/album7pages.hd");
    EXPECT_FALSE(album().GetInnerAssetDescription(false).OnLoadDownload);
}

TEST_F(AlbumTest, APieceCountsOnce)
{
    const Dict owned = table(R"({"pieces_id": 1, "puzzle_id": 1, "order_id": 1, "star": 1, "is_buy": 1, "is_spin": "1",
                                 "is_level_up": 0, "count": "2"})");
    // Piece 1 is owned with a count of 2, and piece 2 is on the page but not owned.
    const auto puzzle = page("current", Array{owned, changed(owned, {{"pieces_id", 2}, {"count", 0}})});
    // Piece 1 is owned already, the second 2 is a repeat, and 3 is not on this page. Just the
    // first 2 adds to the amount, which goes from 1 to 2.
    for (const int piece : {1, 2, 2, 3})
        puzzle->AddPiece(piece);
    EXPECT_EQ(puzzle->CollectedAmount, 2);
    // A piece owned from the start is not new; the one just added is.
    EXPECT_TRUE(!puzzle->Pieces[0].IsNewGet && puzzle->Pieces[1].IsNewGet);
}

} // namespace
