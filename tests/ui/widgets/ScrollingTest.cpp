/*
 * Drags, taps and timed waits move paged strips, grids and nested scroll views, and the tests
 * check where these come to rest. The strip fixture holds three pages with a next button, an item
 * shown while more pages follow, and bullets, all tied to one snapping strip. Time passes only
 * through the harness's steps, so the waits inside helpers count towards the strip's own timers as
 * well. The other tests build their own markup on the plain layer fixture.
 */
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/LayersTest.h"
#include "ui/scrolling/UIPages.h"
#include "ui/widgets/Cells.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

namespace {

// The pages are declared 1 unit wide but rest at multiples of 1000, so their width comes from the
// strip at run time and not from the markup.
struct StripTest : LayersTest {
    void SetUp() override
    {
        LayersTest::SetUp();
        const QQuickItem* root = show(R"(Item {
            ScrollView {
                width: 1000; height: 400; horizontal: true
                ScrollSnapWithAutoLoop { id: snap; listContainerTransform: row; nextButton: next; moreGames: more }
                Row { id: row; Repeater { model: 3; Item { width: 1; height: 400 } } }
            }
            Button { id: next; objectName: "next"; y: 500; width: 200; height: 200 }
            Item { id: more; objectName: "more" }
            Row { ScrollSnapPagination { m_ScrollSnapScript: snap; m_Toggle: Component { PageBullet {} } } }
        })");
        strip = Scene::findInChildren<ScrollSnapWithAutoLoop>(root);
        bullets = Scene::findInChildren<ScrollSnapPagination>(root);
        frames();
    }

    /// Where the strip comes to rest, in pages.
    double restingPage()
    {
        // These 2.5 s let a snap finish, and they also count towards the automatic loop, which the
        // loop test's sums rely on.
        step(2.5);
        return strip->require<ScrollView>()->offset().x() / 1000;
    }
    // The drag is centred on x 500. Positive units move the finger left, towards later pages: 300
    // goes from 650 to 350.
    void swipe(double units, double seconds) { drag({500 + units / 2, 200}, {500 - units / 2, 200}, seconds); }

    ScrollSnapWithAutoLoop* strip = nullptr;
    ScrollSnapPagination* bullets = nullptr;
};

using ScrollingTest = LayersTest;

} // namespace

TEST_F(StripTest, AFlickTurnsOnePageAndASlowDragSnapsToTheNearest)
{
    const struct {
        double units, seconds, page;
    } swipes[] = {{300, 0.1, 1}, {300, 0.5, 1}, {800, 0.5, 2}, {900, 0.1, 2}, {900, 0.5, 2}, {-300, 0.1, 1}};
    // Each swipe starts where the last one rested. The slow 300 from page 1 reaches 1.3 and falls
    // back to 1, and the 800 reaches 1.8 and goes on to 2. Both swipes of 900 then push against
    // the last page, and the quick -300 turns back to 1.
    for (const auto& each : swipes) {
        swipe(each.units, each.seconds);
        EXPECT_DOUBLE_EQ(restingPage(), each.page) << each.units << " units in " << each.seconds << " s";
    }
}

TEST_F(StripTest, TheLoopWrapsRoundAndWaitsAfreshAfterADrag)
{
    strip->StartLoopScreens(8, true);
    step(2.5);
    // Each round lasts 5.5 + 2.5 = 8 s, one period of the loop. With the first 2.5 s, the turns
    // fall at 8, 16 and 24 s, and every look comes 2.5 s after a turn.
    for (const int page : {1, 2, 0}) {
        step(5.5);
        EXPECT_DOUBLE_EQ(restingPage(), page);
    }
    // The old period would end at 32 s. The drag ends at 30 s and its 0.2 of a page snaps back, so
    // the look at 37.5 s still finds page 0 only if the drag restarted the count. One second later
    // the 8 s since the drag have passed.
    step(3);
    swipe(200, 0.5);
    step(5);
    EXPECT_DOUBLE_EQ(restingPage(), 0);
    step(1);
    EXPECT_DOUBLE_EQ(restingPage(), 1);
}

TEST_F(StripTest, ButtonBulletsAndIndicatorFollowThePageEvenWhenTheLastOneGoes)
{
    bullets->ConfigueToggles(3);
    for (const int page : {1, 2}) {
        EXPECT_TRUE(find("more"));
        tap("next");
        EXPECT_DOUBLE_EQ(restingPage(), page);
    }
    EXPECT_FALSE(find("more"));
    EXPECT_TRUE(Scene::require<Toggle>(cellsOf(bullets->item())[2])->isOn());
    EXPECT_FALSE(Scene::require<Toggle>(cellsOf(bullets->item())[1])->isOn());

    // The page taken away is the one on show, so the strip has to move back to page 1 and count
    // two pages.
    Scene::setActive(cellsOf(strip->listContainerTransform).back(), false);
    EXPECT_DOUBLE_EQ(restingPage(), 1);
    EXPECT_EQ(strip->pageCount(), 2);
}

TEST_F(ScrollingTest, PagesOfAGrid)
{
    const auto make = [this](const QByteArray& cell) {
        return Scene::findInChildren<UIPages>(show(R"(Item {
            Button { id: pre; y: 500; width: 200; height: 200 }
            Button { id: next; objectName: "next"; x: 300; y: 500; width: 200; height: 200 }
            Label { id: number; objectName: "number" }
            Item {
                width: 600; height: 400
                UIPages { m_BtnPre: pre; m_BtnNext: next; m_PageNumber: number; m_PageWith: 600; cellSize: )" +
                                                   cell + "}}}"));
    };
    UIPages* pages = make("Qt.size(200, 200)");
    // The argument counts items, not pages. A 600 by 400 page holds 3 x 2 cells of 200, so 13
    // items need 3 pages.
    pages->SetTotalPage(13);
    frames();
    tap("next");
    pages->SetPage(3);
    pages->SetPage(4);
    EXPECT_EQ(text("number"), "3/3");
    // The third page lies two page widths to the left, 2 x 600. Asking for page 4 did not move
    // past it.
    EXPECT_EQ(pages->item()->x(), -1200);
    EXPECT_FALSE(pages->m_BtnNext->isInteractable());

    // A cell larger than the page still counts as one to a page, so two items make two pages. The
    // first grid is still on the stage, hence `number#1` for the second label.
    make("Qt.size(900, 900)")->SetTotalPage(2);
    EXPECT_EQ(text("number#1"), "1/2");

    // Items added once it has started open the pages that they need.
    UIPages* growing = make("Qt.size(600, 400)");
    frames();
    EXPECT_FALSE(growing->m_BtnNext->isInteractable());
    growing->SetTotalPage(2);
    EXPECT_TRUE(growing->m_BtnNext->isInteractable());
}

TEST_F(ScrollingTest, ALoopListRecyclesTheCellThatLeaves)
{
    const QQuickItem* list = show(R"(Item {
        LoopList { m_IsLeftMove: true }
        Repeater { model: 4; Item { x: index * 100; width: 100 } }
    })");
    step(1);
    List<int> places;
    for (const QQuickItem* cell : cellsOf(list))
        places.push_back(qRound(cell->x()));
    // Every cell has moved one place of 100 to the left, and the first, which left at 0, has come
    // in again behind the last at 300.
    EXPECT_THAT(places, testing::ElementsAre(300, 0, 100, 200));
}

TEST_F(ScrollingTest, NestedPagesTakeSwipesAndPassTheOtherDragsOut)
{
    const auto views = Scene::findAllInChildren<ScrollView>(show(R"(ScrollView {
        width: 1000; height: 1000
        ScrollView {
            id: inner
            width: 1000; height: 2000; horizontal: true
            ScrollBarValueController { m_DragArea: area; toggles: [a, b, c]; m_LastColumnOverlay: overlay }
            PointerArea { id: area; width: 3000; height: 2000 }
        }
        ScrollView {
            width: 100; horizontal: true
            HorizontalScrollRectLinker { controllingScrollRect: inner }
            Item { width: 500 }
        }
        Toggle { id: a } Toggle { id: b } Toggle { id: c; objectName: checked ? "third" : "" }
        Item { id: overlay; objectName: "overlay"; visible: false }
    })"));
    // The inner content is 3000 wide in a view of 1000, so one page is 1000 of the 2000 that can
    // be scrolled, or 0.5. The third drag finds no further page and stays at 1. The linked view
    // has other sizes but takes the same share.
    for (const float position : {0.5f, 1.0f, 1.0f}) {
        drag({800, 500}, {300, 520});
        EXPECT_FLOAT_EQ(views[1]->horizontalPosition(), position);
        EXPECT_FLOAT_EQ(views[2]->horizontalPosition(), position);
    }
    // The third toggle bears the name "third" only while it is checked, so finding it proves the
    // choice.
    EXPECT_TRUE(find("overlay") && find("third"));

    // This drag goes 700 up and only 60 across, so the outer view takes it although it starts over
    // the inner one.
    drag({500, 900}, {560, 200});
    EXPECT_LT(views[0]->verticalPosition(), 0.7);
    EXPECT_FLOAT_EQ(views[1]->horizontalPosition(), 1);
}
