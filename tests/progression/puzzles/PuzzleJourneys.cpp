/*
 * Plays the puzzle albums as a player would, from the lobby through the carousel into an album's
 * book and back. Each journey first prepares a player on the sandbox server and then arrives in
 * the lobby. It taps items by name and lets time pass until the screen has followed. Faults set
 * beforehand make requests or downloads fail, stall or be refused. Rewards are checked on the
 * server's player, progress on what the screen shows.
 */
#include "engine/widgets/Label.h"
#include "progression/puzzles/PuzzleAlbum.h"
#include "progression/puzzles/PuzzlePopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStep.h"
#include "sandbox/frame/Fixtures.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/Models.h"

namespace {

using sandbox::Player;

class PuzzleJourney : public LobbyTest {
protected:
    /// A level-11 player who has collected that many pages, and owns these pieces.
    void arriveWith(int collectedPages, const std::vector<int>& pieces = {})
    {
        arriveAs([&](Player& player) {
            player.level = 11;
            // Pages are collected in order, so 1 means that page 2 is the one in progress.
            player.state("puzzles")["collected"] = collectedPages;
            for (const int piece : pieces)
                player.state("puzzle_pieces")[std::to_string(piece)] = 1;
        });
    }
    void openAlbums()
    {
        tap("albums");
        wait("puzzle_carousel");
        // Gives the carousel time to settle before anything in it is tapped or measured.
        step(2.5);
    }
    // The result is dereferenced at once, so the album must be on the screen. Ask again after the
    // popup was closed instead of keeping the reference.
    PuzzleAlbum& album(int id) { return *Scene::findInChildren<PuzzleAlbum>(wait("album" + QString::number(id))); }
    PuzzlePopup& popup() { return *Scene::findInChildren<PuzzlePopup>(wait("popup_puzzle")); }
    void openBook(int id)
    {
        tap("album" + QString::number(id) + "/album_open");
        step(2);
    }
};

TEST_F(PuzzleJourney, TheCarouselShowsTheAlbumInProgressAndTheLockedOneAfterIt)
{
    arriveWith(1);
    // Tapped directly instead of through openAlbums, which would wait past the loading stage.
    tap("albums");
    wait("puzzle_loading");
    EXPECT_FALSE(find("puzzle_carousel")) << "the covers are still coming";
    wait("puzzle_carousel");
    EXPECT_FALSE(find("puzzle_loading"));
    step(2.5);

    EXPECT_EQ(text("album1/album_bookmark"), "1/3");
    EXPECT_TRUE(find("album2/album_lock"));
    EXPECT_FALSE(find("album1/album_lock"));
    openBook(1);
    // The book opens at the first page not yet collected.
    EXPECT_EQ(album(1).CurrentPage(), 2);
    EXPECT_EQ(text("page_2/page_title"), "The Carnival");
    EXPECT_EQ(text("album1/album_reward_amount"), "7,500") << "5,000 times the level's 1.5";

    tap("album1/album_return");
    step(1);
    tap("album_next");
    step(1);
    tap("album2/album_open");
    EXPECT_TRUE(find("album2/album_lock_info"));
    // The note stays for three seconds: it is still there after 2.9 and gone after 3.1.
    step(2.9);
    EXPECT_TRUE(find("album2/album_lock_info"));
    step(0.2);
    EXPECT_FALSE(find("album2/album_lock_info"));
    EXPECT_FALSE(find("album2/album_book")) << "a locked album does not open";
    back();
    waitGone("popup_puzzle");
}

/// How far the arrow strays from where it rests, over a little more than one of its nudges.
double swayOf(const QQuickItem* arrow, const std::function<void(double)>& step)
{
    // Both start far beyond any position, so the first sample replaces them.
    double least = 1e9;
    double most = -1e9;
    // Twenty samples 0.05 seconds apart cover one second.
    for (int each = 0; each < 20; ++each) {
        // In the template's units, whatever the window's scale.
        const double x = arrow->parentItem()->mapFromScene(arrow->mapToScene({0, 0})).x();
        least = std::min(least, x);
        most = std::max(most, x);
        step(0.05);
    }
    return most - least;
}

TEST_F(PuzzleJourney, OnlyTheCarouselArrowThatLeadsSomewhereNudges)
{
    arriveWith(1);
    openAlbums();
    const auto step = [this](double seconds) { this->step(seconds); };
    QQuickItem* previous = wait("album_previous");
    QQuickItem* next = wait("album_next");
    EXPECT_GT(swayOf(next, step), 10) << "album 2 lies ahead";
    // Exactly 0 is expected, since an arrow at rest must not move at all.
    EXPECT_EQ(swayOf(previous, step), 0) << "nothing lies behind album 1";

    // Album 2 is the last, so now the other arrow has to nudge.
    tap("album_next");
    step(1);
    EXPECT_EQ(swayOf(next, step), 0);
    EXPECT_GT(swayOf(previous, step), 10);
    tap("album_previous");
    step(1);
    EXPECT_GT(swayOf(next, step), 10);
    EXPECT_EQ(swayOf(previous, step), 0);
}

TEST_F(PuzzleJourney, AWholePageIsCollectedOnceAndTheNextPageOpens)
{
    // These are all six pieces of page 2, so the page can be collected on arrival.
    arriveWith(1, {1201, 1202, 1203, 1204, 1205, 1206});
    openAlbums();
    openBook(1);
    wait("page_2/page_collect");
    const qint64 coins = player().coins;
    tap("page_2/page_collect");
    // A second tap before the reply must not collect again. The button may be gone by now, which
    // is why the tap is only tried.
    tryTap(find("page_2/page_collect"));
    awaitPosts("collect_puzzle", 1);
    step(0.5);
    EXPECT_EQ(posts("collect_puzzle"), 1);
    EXPECT_EQ(player().coins, coins + 7500);
    EXPECT_EQ(text("album1/album_bookmark"), "2/3");

    // Half a second after the request the book still shows the collected page. Another 1.6 seconds
    // make 2.1 in all, just past the pause before it turns.
    EXPECT_EQ(album(1).CurrentPage(), 2);
    step(1.6);
    EXPECT_EQ(album(1).CurrentPage(), 3) << "two seconds later the book turns";
    step(1.5);
    EXPECT_FALSE(find("page_3/page_lock"));
    EXPECT_EQ(text("album1/album_reward_amount"), "25");
    EXPECT_TRUE(find("album1/album_reward")) << "chips, since the page has no coins";
    // Counted again at the end, so that a late second request would show as well.
    EXPECT_EQ(posts("collect_puzzle"), 1);
}

// The bubble of a missing piece points at the piece tapped, from above where the page leaves room and from below
// where it does not, and its title and close button keep clear of each other and of the ways to the piece.
TEST_F(PuzzleJourney, APiecesInfoBubblePointsAtThePieceTapped)
{
    arriveWith(0);
    openAlbums();
    openBook(1);
    const auto scene = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // The two buttons on the page share one name, and the number picks which of them is meant.
    for (const QString piece : {"page_1/piece_info#1", "page_1/piece_info#2"}) {
        SCOPED_TRACE(piece.toStdString());
        const QQuickItem* button = wait(piece);
        tap(piece);
        step(0.5);
        const QQuickItem* bubble = wait("piece_info_bubble");
        const bool pointsUp = bubble->property("pointsUp").toBool();
        // The tip is on the top edge of a bubble that points up and on the bottom edge of one that
        // points down. Mapping it to the scene makes it comparable with the button, whatever their
        // parents are.
        const QPointF tip = bubble->mapToScene({bubble->property("tailX").toReal(), pointsUp ? 0.0 : bubble->height()});
        const QRectF target = scene(button);
        EXPECT_NEAR(tip.x(), target.center().x(), 1);
        // Measured from the edge of the button that faces the bubble. If a bubble points up with
        // its tip at 310 and the button ends at 300, the gap is 10; a negative gap would mean that
        // it covers the button.
        const double gap = pointsUp ? tip.y() - target.bottom() : target.top() - tip.y();
        EXPECT_GE(gap, 0) << "the bubble leaves its button in sight";
        EXPECT_LE(gap, 40) << "and its tail reaches it";

        const QRectF close = scene(wait("piece_info_close"));
        EXPECT_FALSE(close.intersects(scene(wait("piece_info_title"))));
        EXPECT_FALSE(close.intersects(scene(wait("piece_info_ways"))));
        EXPECT_FALSE(Scene::require<Label>(wait("piece_info_title"))->isCutShort());
        tap("piece_info_close");
        waitGone("piece_info_bubble");
    }
}

TEST_F(PuzzleJourney, ARefusedCollectChangesNothingAndMayBeTriedAgain)
{
    // One refusal is set, so the first tap fails and the second goes through.
    fault("action collect_puzzle refuse 1 times");
    arriveWith(1, {1201, 1202, 1203, 1204, 1205, 1206});
    openAlbums();
    openBook(1);
    wait("page_2/page_collect");
    const qint64 coins = player().coins;
    tap("page_2/page_collect");
    awaitPosts("collect_puzzle", 1);
    // Longer than the two seconds after which a collected page turns, so staying on page 2 shows
    // that no turn was started.
    step(2.5);
    EXPECT_EQ(text("album1/album_bookmark"), "1/3");
    EXPECT_EQ(album(1).CurrentPage(), 2);
    EXPECT_EQ(player().coins, coins);

    tap("page_2/page_collect");
    awaitPosts("collect_puzzle", 2);
    step(0.5);
    EXPECT_EQ(player().coins, coins + 7500);
    EXPECT_EQ(text("album1/album_bookmark"), "2/3");
}

TEST_F(PuzzleJourney, WithoutTheManifestTheCoversFailAndThePopupStillCloses)
{
    fault("file Android error");
    arriveWith(1);
    tap("albums");
    waitGone("puzzle_loading");
    EXPECT_FALSE(find("puzzle_carousel")) << "no cover came";
    EXPECT_EQ(text("puzzle_no_covers_text"), "The albums could not be loaded. Please try again later.");
    // The loading screen must offer its own way out, as there is no carousel to close.
    EXPECT_TRUE(isReachable(find("puzzle_loading_close")));
    back();
    waitGone("popup_puzzle");
}

TEST_F(PuzzleJourney, ACoverThatNeverComesLeavesACloseButtonWithinReach)
{
    arriveWith(1);
    // Set after the arrival. The downloads neither finish nor fail, so no error ever ends the
    // loading, and the player has to be able to leave it.
    fault("script albums/* stall");
    tap("albums");
    wait("puzzle_loading");
    step(2);
    EXPECT_TRUE(find("puzzle_loading"));
    tap("puzzle_loading_close");
    waitGone("popup_puzzle");
    fault("clear");
}

TEST_F(PuzzleJourney, FinishingAnAlbumMovesTheCarouselToTheNextAndUnlocksIt)
{
    // The pieces 1301 to 1309 fill page 3, the last of the album, while the two pages before it
    // count as collected.
    std::vector<int> pieces;
    for (int place = 1; place <= 9; ++place)
        pieces.push_back(1300 + place);
    arriveWith(2, pieces);
    openAlbums();
    openBook(1);
    EXPECT_EQ(album(1).CurrentPage(), 3);
    tap("page_3/page_collect");
    awaitPosts("collect_puzzle", 1);
    // Past the two seconds, the book closes instead of turning, as there is no next page.
    step(2.5);
    EXPECT_FALSE(album(1).IsOpen()) << "the book closed";
    // The index starts at 0, so 1 is album 2.
    EXPECT_EQ(popup().AlbumIndex(), 1);
    step(1.5);
    EXPECT_FALSE(find("album2/album_lock"));
    openBook(2);
    EXPECT_EQ(text("page_1/page_title"), "The Harbour");
}

TEST_F(PuzzleJourney, ALimitedAlbumCountsDownAndClosesThePopupWhenItsWindowEnds)
{
    // The 273,600 seconds are 3 days and 4 hours, and the timer shows whole days, leaving out the
    // hours. The patch comes before the arrival so that the player is given this album.
    sandbox().fixtures().patch("puzzles", R"({"albums": [{"id": 1, "ends_in_seconds": 273600, "pages": [
        {"id": 11, "en_name": "The Beach", "pt_name": "A Praia", "es_name": "La Playa", "pieces_number": 4,
         "reward_coins": 2000, "reward_chips": 0}]}]})");
    arriveWith(0);
    EXPECT_TRUE(find("albums_limited"));
    openAlbums();
    EXPECT_EQ(text("album1/album_timer"), "Ends in 3 days");

    sandbox().fixtures().patch("puzzles", R"({"albums": [{"id": 1, "ends_in_seconds": 30}]})");
    // The new end reaches the device with a fresh arrival.
    arriveAgain();
    openAlbums();
    // Opening the albums takes at least 2.5 of the 30 seconds, so the timer reads
    // twenty-something. With less than a day left it shows a clock instead of days.
    EXPECT_TRUE(text("album1/album_timer").startsWith("Ends in 00:00:2")) << text("album1/album_timer").toStdString();
    // Nothing is tapped here; the popup has to close by itself when the window ends.
    waitGone("popup_puzzle", 30);
    EXPECT_TRUE(find("Lobby"));
    EXPECT_FALSE(find("albums_limited"));
}

TEST_F(PuzzleJourney, ACoverThatDoesNotArriveLetsTheBackKeyClose)
{
    // Just the cover of album 1 fails, while the other downloads are left alone.
    fault("script albums/*/album1.* error");
    expectProblem("album1");
    arriveWith(1);
    tap("albums");
    waitGone("puzzle_loading");
    step(0.5);
    back();
    waitGone("popup_puzzle", 2);
}

TEST_F(PuzzleJourney, WhenNoCoverArrivesThePopupShowsNoCarouselAndTheBackKeyCloses)
{
    // Here every file under albums fails, so there is nothing to build a carousel from.
    fault("script albums/* error");
    expectProblem("did not arrive");
    arriveWith(1);
    tap("albums");
    waitGone("puzzle_loading");
    step(0.5);
    EXPECT_FALSE(find("puzzle_carousel"));
    back();
    waitGone("popup_puzzle", 2);
}

TEST_F(PuzzleJourney, BelowTheirStepsLevelTheAlbumsShowTheirLockAndOpenNothing)
{
    arriveAs([](Player& player) { player.level = 3; });
    // Adds the step that unlocks the albums at level 8 directly on the device, for a player of
    // level 3.
    TutorialManager::GetInstance().Tutorials.push_back(std::make_shared<TutorialStep>(
        table(R"({"step_id": 10, "step_desc": "collect_system", "trigger_level": 8, "trigger_scenes": "game",
                  "step_type": "unlock", "is_save_server": "0"})")));
    // The lobby is entered again so that it takes the added step into account.
    returnToLobby();
    step(1);
    EXPECT_EQ(text("albums_lock"), "8");
    tap("albums");
    step(1);
    EXPECT_FALSE(find("popup_puzzle"));
}

} // namespace
