/*
 * Tries small widgets one at a time: buttons with press rules, a scratch mask, bent text,
 * animations, a ticker, a tutorial page and the viewport's sums. Most tests build a piece of
 * markup, let simulated time pass and then read item properties or the words that callbacks left
 * in `heard`. Scratching and bent text are judged by the pixels of a rendered picture instead. The
 * viewport test needs no scene and calls its helper directly.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextBlock.h"
#include "tests/ui/LayersTest.h"
#include "ui/dressing/Placement.h"
#include "ui/motion/BarrageTool.h"
#include "ui/widgets/CurvedText.h"
#include "ui/widgets/EraseMask.h"
#include "ui/widgets/UILongPressButton.h"

#include <QPainter>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WidgetsTest = LayersTest;

// The callbacks are hooked up once for each test. Every hold takes `heard` away with it, so
// several holds in one test can be compared on their own.
struct LongPressTest : LayersTest {
    void SetUp() override
    {
        LayersTest::SetUp();
        button = qobject_cast<UILongPressButton*>(show("UILongPressButton { width: 200; height: 200 }"));
        button->onShortPress.add(button, note("short"));
        button->onLongPress.add(button, note("long"));
        button->onClick.add(button, note("click"));
    }

    QStringList hold(
        double seconds, const Action& meanwhile = [] {})
    {
        press({100, 100});
        // Runs with the finger down and before any time passes, so that a slide or a disabling
        // falls within the press.
        meanwhile();
        step(seconds);
        release({100, 100});
        return std::exchange(heard, {});
    }

    UILongPressButton* button = nullptr;
};

} // namespace

TEST_F(LongPressTest, EitherPressIsOneClick)
{
    EXPECT_THAT(hold(0.5), ElementsAre("short", "click"));
    // The long press fires somewhere between 0.5 and 2.1 s. It replaces the short one, and the
    // click follows either.
    EXPECT_THAT(hold(2.1), ElementsAre("long", "click"));
}

TEST_F(LongPressTest, SlidingOffOrDisablingCallsThePressOff)
{
    EXPECT_THAT(hold(2.1, [this] { moveTo({500, 500}); }), IsEmpty());
    EXPECT_THAT(hold(2.1, [this] { button->setInteractable(false); }), IsEmpty());
    // The button is still disabled from the hold before, so even an undisturbed long press stays
    // silent.
    EXPECT_THAT(hold(2.1), IsEmpty());
}

TEST_F(WidgetsTest, AGuardedButtonRestsAfterEachTap)
{
    auto* button = qobject_cast<Button*>(show("Button { width: 200; height: 200; DelayUpButton {} }"));
    button->onClick.add(button, note("click"));
    // The taps come at about 0.1, 0.6 and 1.2 s. One of them has to fall into the rest after
    // another; the count does not tell which.
    for (const double pause : {0.1, 0.5, 0.6}) {
        step(pause);
        tapAt({100, 100});
    }
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(WidgetsTest, ScratchingEndsOnceAtTheThreshold)
{
    auto* mask = Scene::require<EraseMask>(show(R"(PointerArea {
        width: 1000; height: 1000
        EraseMask { m_UiTex: foil }
        Image { id: foil; x: 100; y: 100; width: 600; height: 400; source: "backdrops/sunset" }
    })"));
    mask->m_EraserStartEvent = note("start");
    mask->m_EraserEndEvent = note("end");
    // The finger lands at x 50, left of the foil, and then touches only three points within its
    // edges at 100 and 700. A clean row therefore needs the mask to rub out what lies between the
    // points.
    const auto rub = [this](double y) {
        press({50, y});
        for (const double x : {101, 400, 699})
            moveTo({x, y});
        release({699, y});
        step(0.3);
    };

    // The foil ends at y 500, so this rub misses it and must not even count as a start.
    rub(800);
    EXPECT_THAT(heard, IsEmpty());
    rub(140);
    // Rendered at one pixel per unit, the rub at y 140 is row 40 of the picture. Row 100 lies 60
    // lower and has to be untouched.
    const QImage left = mask->m_UiTex->sprite().render({600, 400});
    for (int x = 0; x < 600; x += 20) {
        EXPECT_EQ(left.pixelColor(x, 40).alpha(), 0) << x;
        EXPECT_EQ(left.pixelColor(x, 100).alpha(), 255) << x;
    }
    for (const double y : {140, 220, 300, 380})
        rub(y);
    EXPECT_THAT(heard, ElementsAre("start"));

    // Five rows 80 apart now cover the foil's height of 400. The repeated rub shows that the end
    // is reported once and that the mask has retired.
    rub(460);
    rub(460);
    EXPECT_THAT(heard, ElementsAre("start", "end"));
    EXPECT_FALSE(mask->isActive());
}

TEST_F(WidgetsTest, WarpingAgainKeepsTheArch)
{
    auto* curved = Scene::require<CurvedText>(show("Label { text: 'BINGO'; CurvedText {} }"));
    frames();
    // The component has had its frames to warp by itself, so this is a further pass. The scale and
    // the curve must not build up from one pass to the next.
    curved->StartWarpText();
    EXPECT_FLOAT_EQ(curved->CurveScale, 35);
    EXPECT_FLOAT_EQ(curved->VertexCurve.evaluate(0.5f), 2.125f);
    EXPECT_FLOAT_EQ(curved->VertexCurve.evaluate(7), 1);
}

/// How far the top of the ink stands above the bottom of the picture, in each of `columns` bands across its ink.
List<int> inkHeights(const QImage& picture, int columns)
{
    // The bounds start crossed, so the first inked pixel sets both. An alpha of 128 or less counts
    // as blank, which leaves out the faint rims of the letters.
    int left = picture.width(), right = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qAlpha(picture.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    List<int> heights;
    for (int band = 0; band < columns; ++band) {
        // Takes the middle of the band, multiplying before the whole-number division to keep
        // precision. With ink from 0 to 160 and 8 bands, band 0 is read at 10 and band 7 at 150.
        const int x = left + (right - left) * (2 * band + 1) / (2 * columns);
        int top = picture.height();
        // Stops at the first ink from above. A column without ink leaves `top` at the picture's
        // height and so gives 0.
        for (int y = 0; y < picture.height() && top == picture.height(); ++y) {
            if (qAlpha(picture.pixel(x, y)) > 128)
                top = y;
        }
        heights.push_back(picture.height() - top);
    }
    return heights;
}

TEST_F(WidgetsTest, CurvedTextArchesAlongItsOwnLettersInAWideLabel)
{
    auto* label = qobject_cast<Label*>(show("Label { width: 1500; height: 200; size: 80; text: 'IIIIIIII' }"));
    // Zero at both ends and 60 in the middle. The clamp keeps positions outside 0 to 1 from
    // dipping below zero.
    label->setBend([](float along) { return 60 * std::sin(float(M_PI) * std::clamp(along, 0.0f, 1.0f)); });
    const TextBlock block(*label, TextBlock::textOf(*label), 80, label->width());
    // Bent letters reach beyond the block, so the picture has an overhang above and another below,
    // and the painter moves down by one of them. A new QImage holds undefined pixels, hence the
    // fill before any ink is looked for.
    QImage picture((block.size() + QSizeF(0, 2 * block.overhang())).toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(0, block.overhang());
    block.paint(painter);
    painter.end();

    // The ends rise least and the middle most, although the word fills a seventh of the label. The end letters lean
    // out, which takes a little off the difference.
    const List<int> heights = inkHeights(picture, 8);
    EXPECT_GT(heights[3] - heights[0], 15) << heights[0] << ' ' << heights[3];
    EXPECT_GT(heights[4] - heights[7], 12) << heights[4] << ' ' << heights[7];
    EXPECT_NEAR(heights[0], heights[7], 4);
}

TEST_F(WidgetsTest, FramesGoOnWhereTheyStopped)
{
    auto* image = qobject_cast<Image*>(show(R"(Image {
        id: image
        FrameAnimation { m_Image: image; m_Spend: 0.25; m_Sprite: SpritePages { m_Pages: ["balls/b", "balls/i", "balls/n"] } }
    })"));
    step(0.3);
    Scene::setActive(image, false);
    step(1);
    EXPECT_EQ(image->source(), "balls/i");
    Scene::setActive(image, true);
    step(0.3);
    // One change in the first 0.3 s led from b to i, and the second while inactive added none.
    // Going on from i leads past n and round to b, whereas a fresh start would show i again.
    EXPECT_EQ(image->source(), "balls/b");
}

TEST_F(WidgetsTest, SixLightsChaseAndFewerDoNoHarm)
{
    // This ring has fewer lights than the six that are lit at a time. It only has to run alongside
    // the other without failing.
    show("MarqueeLights { count: 4 }");
    const QQuickItem* ring = show("MarqueeLights { count: 10 }");
    step(12 * 0.2 + 0.16);
    QString lit;
    for (int i = 0; i < 10; ++i)
        lit += Scene::findChild(ring, QString("Light (%1)").arg(i))->opacity() > 0.5 ? '*' : '.';
    // The six lit ones are 6, 7, 8, 9, 0 and 1, so the run carries on across the ring's end.
    // Lights in mid-fade count by the nearer side of half opacity.
    EXPECT_EQ(lit, "**....****");
}

TEST_F(WidgetsTest, TheTickerRepeatsItsMessagesInTurnUntilCleared)
{
    auto* ticker = Scene::findInChildren<BarrageTool>(show("Ticker { objectName: 'ticker' }"));
    ticker->Add("one");
    ticker->Add("two");
    step(1);
    EXPECT_FALSE(find("=two"));
    wait("=two", 3);
    // The first message's right edge is left of the second's left edge, so the two never overlap
    // on their way.
    EXPECT_LT(find("=one")->x() + find("=one")->width(), find("=two")->x());
    step(3);
    EXPECT_EQ(text("ticker"), "one two one");

    ticker->Clear();
    step(15);
    // Clearing may leave the message items in place, so the test asks instead that each has run
    // out past the left edge, give or take one unit.
    for (const QQuickItem* message : Scene::children(ticker->item()))
        EXPECT_LE(message->x() + message->width(), 1);
}

TEST_F(WidgetsTest, ABounceGoesBackToItsPlaceAndABlinkKeepsTime)
{
    QQuickItem* bouncing = show("Item { y: 100; GenericBounce { m_Ease: Easing.Linear } }");
    show("Item { BlinkingObject {} Item { objectName: 'lamp' } }");
    step(0.7);
    EXPECT_NEAR(bouncing->y(), 79, 1);
    EXPECT_FALSE(find("lamp"));
    Scene::setActive(bouncing, false);
    // Deactivated in mid-bounce, 21 units up, the item has to be back at once, with no frame in
    // between. Otherwise the offset would become its new place.
    EXPECT_NEAR(bouncing->y(), 100, 0.001);
    step(0.5);
    EXPECT_TRUE(find("lamp"));
}

TEST_F(WidgetsTest, ATutorialPageLiftsItsElementsUntilItIsTapped)
{
    show(R"(Item {
        anchors.fill: parent
        Image { id: coin; x: 300; y: 400; width: 100; height: 100; source: "icons/coin" }
        Scrim { objectName: "page"; TutorialLayer { transforms: [coin]; nextPage: second } }
        Item { id: second; objectName: "second"; visible: false }
    })");
    frames(2);
    // The lifted element has to appear exactly where the coin is: 300 + 50 across and 400 + 50
    // down.
    EXPECT_EQ(middleOf(wait("lifted")), QPointF(350, 450));
    tap("page");
    EXPECT_TRUE(find("second"));
    EXPECT_FALSE(find("lifted"));
}

TEST(AspectRatioHelperTest, KeepsWithinItsRatiosAndTheSafeHeight)
{
    const AspectRatioHelper helper;
    EXPECT_EQ(helper.viewportFor({1080, 1920}, 1920), QRectF(0, 0, 1, 1));
    // The width is held to 3:4 of the height: 1536 x 0.75 = 1152, which is 0.5625 of 2048, with
    // half of the remainder on either side.
    EXPECT_EQ(helper.viewportFor({2048, 1536}, 1536), QRectF(0.21875, 0, 0.5625, 1));
    // The height is held to twice the width, 2000 of 4000. In the next case the safe height of
    // 1500 is the tighter limit, which leaves 0.75 of 2000, centred.
    EXPECT_EQ(helper.viewportFor({1000, 4000}, 4000), QRectF(0, 0.25, 1, 0.5));
    EXPECT_EQ(helper.viewportFor({1000, 2000}, 1500), QRectF(0, 0.125, 1, 0.75));
}
