#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tests/ui/LayersTest.h"
#include "ui/dressing/Placement.h"
#include "ui/motion/BarrageTool.h"
#include "ui/widgets/CurvedText.h"
#include "ui/widgets/EraseMask.h"
#include "ui/widgets/UILongPressButton.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WidgetsTest = LayersTest;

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
    EXPECT_THAT(hold(2.1), ElementsAre("long", "click"));
}

TEST_F(LongPressTest, SlidingOffOrDisablingCallsThePressOff)
{
    EXPECT_THAT(hold(2.1, [this] { moveTo({500, 500}); }), IsEmpty());
    EXPECT_THAT(hold(2.1, [this] { button->setInteractable(false); }), IsEmpty());
    EXPECT_THAT(hold(2.1), IsEmpty());
}

TEST_F(WidgetsTest, AGuardedButtonRestsAfterEachTap)
{
    auto* button = qobject_cast<Button*>(show("Button { width: 200; height: 200; DelayUpButton {} }"));
    button->onClick.add(button, note("click"));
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
    const auto rub = [this](double y) {
        press({50, y});
        for (const double x : {101, 400, 699})
            moveTo({x, y});
        release({699, y});
        step(0.3);
    };

    rub(800);
    EXPECT_THAT(heard, IsEmpty());
    rub(140);
    const QImage left = mask->m_UiTex->sprite().render({600, 400});
    for (int x = 0; x < 600; x += 20) {
        EXPECT_EQ(left.pixelColor(x, 40).alpha(), 0) << x;
        EXPECT_EQ(left.pixelColor(x, 100).alpha(), 255) << x;
    }
    for (const double y : {140, 220, 300, 380})
        rub(y);
    EXPECT_THAT(heard, ElementsAre("start"));

    rub(460);
    rub(460);
    EXPECT_THAT(heard, ElementsAre("start", "end"));
    EXPECT_FALSE(mask->isActive());
}

TEST_F(WidgetsTest, WarpingAgainKeepsTheArch)
{
    auto* curved = Scene::require<CurvedText>(show("Label { text: 'BINGO'; CurvedText {} }"));
    frames();
    curved->StartWarpText();
    EXPECT_FLOAT_EQ(curved->CurveScale, 35);
    EXPECT_FLOAT_EQ(curved->VertexCurve.evaluate(0.5f), 2.125f);
    EXPECT_FLOAT_EQ(curved->VertexCurve.evaluate(7), 1);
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
    EXPECT_EQ(image->source(), "balls/b");
}

TEST_F(WidgetsTest, SixLightsChaseAndFewerDoNoHarm)
{
    show("MarqueeLights { count: 4 }");
    const QQuickItem* ring = show("MarqueeLights { count: 10 }");
    step(12 * 0.2 + 0.16);
    QString lit;
    for (int i = 0; i < 10; ++i)
        lit += Scene::findChild(ring, QString("Light (%1)").arg(i))->opacity() > 0.5 ? '*' : '.';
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
    EXPECT_LT(find("=one")->x() + find("=one")->width(), find("=two")->x());
    step(3);
    EXPECT_EQ(text("ticker"), "one two one");

    ticker->Clear();
    step(15);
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
    EXPECT_EQ(middleOf(wait("lifted")), QPointF(350, 450));
    tap("page");
    EXPECT_TRUE(find("second"));
    EXPECT_FALSE(find("lifted"));
}

TEST(AspectRatioHelperTest, KeepsWithinItsRatiosAndTheSafeHeight)
{
    const AspectRatioHelper helper;
    EXPECT_EQ(helper.viewportFor({1080, 1920}, 1920), QRectF(0, 0, 1, 1));
    EXPECT_EQ(helper.viewportFor({2048, 1536}, 1536), QRectF(0.21875, 0, 0.5625, 1));
    EXPECT_EQ(helper.viewportFor({1000, 4000}, 4000), QRectF(0, 0.25, 1, 0.5));
    EXPECT_EQ(helper.viewportFor({1000, 2000}, 1500), QRectF(0, 0.125, 1, 0.75));
}
