/*
 * Drives the engine's widgets as a user would and checks their state, their signals and the pixels
 * they show. A test shows a piece of QML, finds its widgets by name, then taps, drags, types or
 * sets properties. step() and frames() move engine time on, while pause() lets real time pass for
 * what depends on it. The tests of looks grab the window, which also makes pending changes get
 * drawn, and either sample single pixels or compare whole images.
 */
#include "engine/app/Application.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Drawn.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Probe.h"
#include "tests/support/Fixtures.h"

#include <QEventLoop>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QTimer>

namespace {

struct WidgetTest : StageTest {
    // Waits for the named item first, then requires a T on it.
    template <class T> T* widget(const QString& name) { return Scene::require<T>(wait(name)); }

    /// Lets the event loop run for `ms` of real time.
    static void pause(int ms)
    {
        QEventLoop loop;
        // The timer has to be set before exec(), which blocks until quit() is called.
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QColor pixelAt(QPointF point)
    {
        // The point is in the root item's coordinates and is mapped to the scene, since the
        // grabbed image is addressed by window pixels.
        return Application::instance().window().grabWindow().pixelColor(Scene::root()->mapToScene(point).toPoint());
    }
};

} // namespace

TEST_F(WidgetTest, AButtonAnswersOnlyATapThatReachesIt)
{
    QQuickItem* screen = show(R"(Item {
        Group {}
        Button { objectName: "button"; width: 200; height: 200 }
        PointerArea { objectName: "cover"; width: 200; height: 200 }
        PointerArea { objectName: "shrunk to nothing"; width: 200; height: 200; scale: 0 }
    })");
    int clicks = 0;
    auto* button = widget<Button>("button");
    button->onClick.add(button, [&] { ++clicks; });
    // The cover lies over the button, so the tap is refused with an error instead of being
    // delivered to the wrong item. The area scaled to nothing lies on top as well, but must not
    // count: the taps further down succeed with it still there.
    EXPECT_THROW(tap("button", 1), Error);

    Scene::setActive(find("cover"), false);
    // The press starts on the button and ends 400 beyond its right edge, so it is no click.
    drag({100, 100}, {600, 100});
    // Shutting the group shuts the button inside it, though the button's own setting is untouched.
    Scene::find<Group>(screen)->interactable = false;
    tap("button");
    EXPECT_EQ(clicks, 0);

    Scene::find<Group>(screen)->interactable = true;
    tap("button");
    tap("button");
    EXPECT_EQ(clicks, 2);

    // A shut button takes the tap without acting on it, and says so, so that its look can answer; a finger that
    // leaves it first is no tap.
    int refusals = 0;
    QObject::connect(button, &PointerArea::refused, [&] { ++refusals; });
    button->setInteractable(false);
    tap("button");
    drag({100, 100}, {600, 100});
    EXPECT_EQ(clicks, 2);
    // Only the tap counts as refused; the drag that left the button does not.
    EXPECT_EQ(refusals, 1);
    button->setInteractable(true);
    tap("button");
    // Open again, the button takes the tap as a click, so the number of refusals stays as it was.
    EXPECT_EQ(refusals, 1);
}

TEST_F(WidgetTest, AShutControlShakesItsHeadAndComesToRest)
{
    show(R"(Item { Tappable { objectName: "button"; x: 300; width: 200; height: 200; interactable: false } })");
    auto* button = widget<Button>("button");
    // The nudge aside, without the squash under the finger.
    QObject* nudge = QQmlListReference(button, "transform").at(1);
    // Reads the property anew at each call, so it follows the animation.
    const auto offset = [&] { return nudge->property("x").toDouble(); };
    tap("button");
    double left = 0;
    double right = 0;
    // Forty steps of 0.01 s cover 0.4 s, by which time the shake has to be over. The extremes are
    // gathered on the way because the swing could not be seen from its end alone.
    for (int i = 0; i < 40; ++i) {
        step(0.01);
        left = std::min(left, offset());
        right = std::max(right, offset());
    }
    // Out to the left, past the middle to the right, and still again.
    EXPECT_LT(left, -8);
    // The left swing peaks between 8 and 10, and the right one, which comes later and is weaker,
    // between 6 and 8.
    EXPECT_GE(left, -10);
    EXPECT_GT(right, 6);
    EXPECT_LE(right, 8);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(button->property("stirred").toBool());
}

TEST_F(WidgetTest, TogglesAndSlidersFollowTheFinger)
{
    show(R"(Column {
        ToggleGroup { id: tabs }
        Toggle { objectName: "a"; width: 200; height: 200; group: tabs; checked: true }
        Toggle { objectName: "b"; width: 200; height: 200; group: tabs }
        Slider { objectName: "slider"; width: 1000; height: 200; value: 7; maximum: 10; wholeNumbers: true }
    })");
    tap("b");
    // The second tap must not switch "b" off: in a group, the toggle that is on stays on.
    tap("b");
    EXPECT_FALSE(widget<Toggle>("a")->isOn());
    EXPECT_TRUE(widget<Toggle>("b")->isOn());

    EXPECT_EQ(widget<Slider>("slider")->value(), 7);
    // The slider is the third row, at y 400 to 600, so the press lands on it. The finger ends
    // below it, where only x counts: 210 of 1000 is 2.1 on a scale to 10, rounded to 2.
    drag({900, 500}, {210, 900});
    EXPECT_EQ(widget<Slider>("slider")->value(), 2);
}

TEST_F(WidgetTest, ASliderOfStepsStopsOnlyAtThemAndMayBeMovedSilently)
{
    // Five steps on the range 0 to 1 are 0, 0.25, 0.5, 0.75 and 1.
    show(R"(Slider { objectName: "steps"; width: 1000; height: 200; numberOfSteps: 5 })");
    auto* slider = widget<Slider>("steps");
    List<float> told;
    slider->onValueChange.add(slider, [&](float value) { told.push_back(value); });
    // A tap lands in the middle, which is the step 0.5.
    tap("steps");
    EXPECT_EQ(slider->value(), 0.5f);
    // 0.6 snaps back to 0.5, which the slider already has, so no change is told.
    slider->setValue(0.6f);
    EXPECT_EQ(slider->value(), 0.5f);
    // 0.9 is nearer to 1 than to 0.75.
    slider->setValue(0.9f);
    EXPECT_EQ(slider->value(), 1.0f);
    slider->setValueWithoutNotify(0.25f);
    EXPECT_EQ(slider->value(), 0.25f);
    // Two changes were told: the tap and the move to 1. The snapped 0.6 changed nothing and 0.25
    // was set silently.
    EXPECT_EQ(told, List<float>({0.5f, 1.0f}));
}

TEST_F(WidgetTest, AScrollViewTakesDragsFromItsButtons)
{
    // Ten rows of 250 make 2500 in a view of 500, which leaves 2000 to scroll. The probe has no
    // tag, so a click on a row is noted as a dot and the row's index.
    show(R"(ScrollView {
        objectName: "list"; width: 500; height: 500
        Probe { id: probe }
        Column { Repeater { model: 10; Button { objectName: "row"; width: 500; height: 250; onClicked: probe.note(index) } } }
    })");
    auto* list = widget<ScrollView>("list");
    frames();
    // Throws away what the probe wrote while it was created and started, so that only clicks are
    // left to read.
    Probe::news();
    // 1 is the top of the list and 0 its end.
    EXPECT_EQ(list->verticalPosition(), 1);
    // The finger stays within the second row, from y 450 to 260, so the button alone would see a
    // tap. The list has to take the drag over; the single ".9" read below shows that no row was
    // clicked here.
    drag({250, 450}, {250, 260});
    // Gives the list time to come to rest. The drag of 190 out of 2000 alone brings the position
    // to about 0.905.
    step(3);
    EXPECT_LT(list->verticalPosition(), 0.95);

    // Row 9 is the last and lies below the view, so it has to be scrolled in to be tapped, which
    // leaves the list at its end.
    tap("row#9");
    EXPECT_EQ(Probe::news(), ".9");
    EXPECT_EQ(list->verticalPosition(), 0);
}

TEST_F(WidgetTest, AFieldKeepsToItsLimit)
{
    show(R"(InputField { objectName: "field"; width: 600; height: 120; characterLimit: 4 })");
    QString submitted;
    auto* field = widget<InputField>("field");
    field->onSubmit.add(field, [&](const QString& text) { submitted = text; });
    // Only four characters fit, and those of "<b>" count like any others. The line break still
    // submits although the field is full.
    type("field", "<b>xyz\n");
    EXPECT_EQ(submitted, "<b>x");
}

TEST_F(WidgetTest, ALabelKnowsItsOwnTagsAndNoOthers)
{
    auto* label = Scene::find<Label>(show("Label { width: 300; height: 60 }"));
    // The sprite and colour tags are known and vanish from the shown text, and <br> becomes a line
    // break. <img> is not known, so it stays as written.
    const QString markup = R"(<sprite="icon_coins" index=2><color=#ff0000>5</color><br><img src="http://x/">)";
    label->setText(markup);
    EXPECT_EQ(label->shownText(), "5\n<img src=\"http://x/\">");
    // As plain text, the same string is shown whole, known tags included.
    label->setPlainText(markup);
    EXPECT_EQ(label->shownText(), markup);

    EXPECT_TRUE(label->isCutShort());
    label->setText("Shrinks until it fits 🎉");
    // The implicit width is that of the text at its full size, more than 400. The label is only
    // 300 wide, so it avoids a cut by drawing the text smaller.
    EXPECT_GT(label->implicitWidth(), 400);
    EXPECT_FALSE(label->isCutShort());
}

TEST_F(WidgetTest, LabelsOfOneTextMeasureByTheirOwnStyle)
{
    // Measures are kept from one label to the next, so each of these must still come out as its own.
    const auto sizeOf = [&](const char* properties) {
        auto* label =
            Scene::find<Label>(show(QByteArray("Label { text: \"Collect your coins\"; ") + properties + " }"));
        return QSizeF(label->implicitWidth(), label->implicitHeight());
    };
    const QSizeF plain = sizeOf("");
    // An equal label must get the equal measure, whether it was kept or taken anew.
    EXPECT_EQ(sizeOf(""), plain);
    // Each entry changes one thing that affects the measure. If a kept measure were looked up
    // without regard to it, the size would equal the plain one.
    for (const char* other : {"size: 60", "weight: 400", "capitals: true", "lineHeight: 2", "family: \"DejaVu Sans\"",
                              "wrap: true; width: 200"})
        EXPECT_NE(sizeOf(other), plain) << other;
    // Wrapped at one width, then at another.
    EXPECT_LT(sizeOf("wrap: true; width: 200").height(), sizeOf("wrap: true; width: 120").height());
}

TEST_F(WidgetTest, AWrappedLabelShrinksBeforeItCutsAnything)
{
    auto* label =
        Scene::find<Label>(show(R"(Label { width: 300; wrap: true; text: "Four words on lines of their own" })"));
    // Goes through the heights pixel by pixel, because a cut may appear at only a few of them,
    // where the number of lines changes. The same label is resized, so it must also fit its text
    // anew each time.
    for (int height = 90; height < 150; ++height) {
        label->setHeight(height);
        ASSERT_FALSE(label->isCutShort()) << height;
    }
}

// The face draws what a Rectangle with a Gradient, and another inside it, drew for a slab; the pair stays here as the
// look it must keep. Each is shown in turn at the same place: a plain slab, one whose rim is wider than its radius,
// and a round one whose gloss is rounder than it is high.
TEST_F(WidgetTest, ASlabsFaceLooksAsItsRectanglesDid)
{
    // `faced` picks which of the two drawings is visible, both on black and filling the same item.
    // In "wide_rim" the inner radius would be 8 - 12, so it is held at 0. In "round" the body is
    // 123 high, which makes the gloss about 54 high with a radius of 52, nearly twice the half
    // height that can be used.
    show(R"(Item {
        width: 1080; height: 1600
        component Pair: Item {
            id: pair
            property real rim
            property real lip
            property real radius
            property bool faced: true
            Rectangle { anchors.fill: parent; color: "black"; visible: pair.faced
                SlabFace { anchors.fill: parent; rim: pair.rim; lip: pair.lip; radius: pair.radius
                           light: "#d3a0ff"; base: "#a352f8"; dark: "#7c2fe0"; gloss: "#80ffffff"; glossFaint: "#14ffffff" } }
            Rectangle { anchors.fill: parent; color: "black"; visible: !pair.faced
                Rectangle {
                    x: pair.rim; y: pair.rim
                    width: parent.width - 2 * pair.rim; height: parent.height - 2 * pair.rim - pair.lip
                    radius: Math.max(0, pair.radius - pair.rim)
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#d3a0ff" }
                        GradientStop { position: 0.3; color: "#a352f8" }
                        GradientStop { position: 0.85; color: "#7c2fe0" }
                        GradientStop { position: 1; color: "#a352f8" }
                    }
                    Rectangle {
                        x: Math.min(parent.radius, parent.height / 2) * 0.3; y: Math.min(7, parent.height * 0.07)
                        width: parent.width - 2 * x; height: parent.height * 0.44
                        radius: parent.radius * 0.8
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#80ffffff" }
                            GradientStop { position: 1; color: "#14ffffff" }
                        }
                    }
                }
            }
        }
        Column {
            spacing: 40
            Pair { objectName: "plain"; rim: 5; lip: 14; radius: 46.8; width: 440; height: 144 }
            Pair { objectName: "wide_rim"; rim: 12; lip: 9.5; radius: 8; width: 300; height: 95 }
            Pair { objectName: "round"; rim: 0; lip: 7; radius: 65; width: 130; height: 130 }
        }
    })");
    for (const char* name : {"plain", "wide_rim", "round"}) {
        QQuickItem* pair = wait(name);
        // Cuts the pair out of a fresh grab of the window. Sizes and positions may be fractional,
        // so the rectangle is widened to whole pixels and no edge is lost.
        const auto shown = [&] {
            return Application::instance().window().grabWindow().copy(
                pair->mapRectToScene(pair->boundingRect()).toAlignedRect());
        };
        const QImage face = shown();
        pair->setProperty("faced", false);
        // No tolerance: a single differing pixel fails the comparison.
        EXPECT_EQ(face, shown()) << name;
        // Not only black: the body and its gloss are drawn.
        EXPECT_NE(face.pixelColor(face.width() / 2, face.height() / 4), QColor(Qt::black)) << name;
        // The tones at a quarter and at half the height differ, so a face of one flat colour would
        // not pass.
        EXPECT_NE(face.pixelColor(face.width() / 2, face.height() / 4),
                  face.pixelColor(face.width() / 2, face.height() / 2))
            << name;
    }
}

// A face that paints again, at a new tone and a new size, is drawn where it stands, as a face made at them is; the
// window is compared whole, so that a face drawn anywhere else shows too.
TEST_F(WidgetTest, ASlabsFacePaintedAgainStaysInPlace)
{
    // arg() replaces the lowest number left, so the calls fill %1, %2 and %3 in turn, although the
    // tone %1 comes last in the text.
    const auto scene = [](const char* base, int width, int height) {
        return QString(R"(Item {
            width: 1080; height: 1600
            Rectangle { x: 300; y: 400; width: 600; height: 400; color: "black"
                SlabFace { objectName: "face"; x: 20; y: 30; width: %2; height: %3; rim: 5; lip: 14; radius: 40
                           light: "#d3a0ff"; base: "%1"; dark: "#7c2fe0"; gloss: "#80ffffff"; glossFaint: "#14ffffff" }
            }
        })")
            .arg(base)
            .arg(width)
            .arg(height)
            .toUtf8();
    };
    const auto shown = [] { return Application::instance().window().grabWindow(); };
    show(scene("#a352f8", 200, 120));
    QQuickItem* face = wait("face");
    // The grab makes the face paint once, so the changes below are a second painting of the same
    // item.
    const QImage first = shown();
    face->setProperty("base", QColor("#f0b020"));
    face->setSize({320, 160});
    const QImage changed = shown();
    EXPECT_NE(first, changed);

    show(scene("#f0b020", 320, 160));
    // The new scene's face has to be there before the window is grabbed.
    wait("face");
    EXPECT_EQ(changed, shown());
}

TEST_F(WidgetTest, AnImageShowsItsFilledPart)
{
    auto* image = Scene::find<Image>(show("Image { width: 400; height: 400 }"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    image->setSprite(Sprite::fromImage(red));
    // Half is filled from the left, so x 100 is red and x 300 shows the black behind.
    image->setFillAmount(0.5);
    EXPECT_EQ(pixelAt({100, 100}), Qt::red);
    EXPECT_EQ(pixelAt({300, 100}), Qt::black);

    // The amount is still 0.5, but now it sweeps clockwise from the top, which fills the right
    // half and leaves the left one empty.
    image->setProperty("fill", Image::Clockwise);
    image->setGrey(true);
    EXPECT_EQ(pixelAt({100, 100}), Qt::black);
    EXPECT_EQ(pixelAt({300, 100}), QColor(87, 87, 87));
}

TEST_F(WidgetTest, ImagesOfOnePictureShareItsTextureOnlyWhileTheyLookAlike)
{
    show(R"(Item {
        Image { objectName: "left"; width: 200; height: 200; scaling: Image.Stretch }
        Image { objectName: "right"; x: 200; width: 200; height: 200; scaling: Image.Stretch }
    })");
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    // Both widgets are given this one sprite, so they may share a texture as long as their colours
    // agree.
    const Sprite picture = Sprite::fromImage(white);
    auto* left = widget<Image>("left");
    auto* right = widget<Image>("right");
    left->setSprite(picture);
    right->setSprite(picture);
    left->setColor(Qt::red);
    right->setColor(Qt::blue);
    EXPECT_EQ(pixelAt({100, 100}), Qt::red);
    EXPECT_EQ(pixelAt({300, 100}), Qt::blue);

    // Right takes on the look that left has just had, while left moves on to another. Changing a
    // shared texture in place would give one of them the wrong colour.
    right->setColor(Qt::red);
    left->setColor(Qt::green);
    EXPECT_EQ(pixelAt({100, 100}), Qt::green);
    EXPECT_EQ(pixelAt({300, 100}), Qt::red);

    // Hidden and shown again, with no other widget holding its texture, it is drawn anew.
    right->setVisible(false);
    // The widget is hidden, so the black behind it shows.
    EXPECT_EQ(pixelAt({300, 100}), Qt::black);
    right->setVisible(true);
    EXPECT_EQ(pixelAt({300, 100}), Qt::red);
}

TEST_F(WidgetTest, AWidgetHiddenForAWhileLetsItsPictureGo)
{
    // Counts its draw() calls, which tells a picture that was kept from one drawn again, since
    // both look the same on the screen.
    struct Square : Drawn {
        int drawings = 0;
        Drawing draw() override
        {
            ++drawings;
            QImage red(4, 4, QImage::Format_RGB32);
            red.fill(Qt::red);
            // The small image is spread over the whole bounding rectangle.
            return {red, boundingRect()};
        }
    };
    QQuickItem* screen = show("Item { Item { width: 200; height: 200 } }");
    QQuickItem* parent = screen->childItems().front();
    // Owned by its parent, which the stage deletes with the screen.
    auto* square = new Square;
    // setParent() settles who deletes the square, and setParentItem() where it appears; neither
    // does the other's work.
    square->setParent(parent);
    square->setParentItem(parent);
    square->setSize({200, 200});
    EXPECT_EQ(pixelAt({100, 100}), Qt::red);
    ASSERT_EQ(square->drawings, 1);

    // Something that blinks keeps its picture between its showings.
    square->setVisible(false);
    // Half a second is short enough for the picture to be kept, so the count stays at 1 below.
    pause(500);
    EXPECT_EQ(pixelAt({100, 100}), Qt::black);
    square->setVisible(true);
    EXPECT_EQ(pixelAt({100, 100}), Qt::red);
    EXPECT_EQ(square->drawings, 1);

    // Hidden for long enough, here by its parent, it holds nothing and is drawn anew when it comes back.
    parent->setVisible(false);
    // The release runs on real time, so step() would not do. This pause has to be longer than the
    // time after which a hidden widget lets its picture go.
    pause(3500);
    EXPECT_EQ(pixelAt({100, 100}), Qt::black);
    parent->setVisible(true);
    EXPECT_EQ(pixelAt({100, 100}), Qt::red);
    EXPECT_EQ(square->drawings, 2);
}

TEST_F(WidgetTest, AnAnimatorRunsOnTheGameClock)
{
    // "Win" lasts 61 s: a pause of 60 s, then a move of 1 s, then the script. These are ordinary
    // QML animations, which would take real time if the engine did not drive them.
    QQuickItem* item = show(R"(Item {
        id: item
        Probe { id: probe }
        Animator {
            initial: "Idle"
            AnimatorState { name: "Idle"; unlessFlag: "lit" }
            AnimatorState { name: "Lit"; whenFlag: "lit"; from: ["Idle"] }
            AnimatorState {
                name: "Win"; trigger: "win"; next: "Idle"
                SequentialAnimation {
                    PauseAnimation { duration: 60000 }
                    NumberAnimation { target: item; property: "x"; to: 100; duration: 1000 }
                    ScriptAction { script: probe.note("event") }
                }
            }
        }
    })");
    auto* animator = Scene::find<Animator>(item);
    animator->setTrigger("win");
    // The flag is set after the trigger and must not keep "Win" from playing through.
    animator->setFlag("lit", true);
    step(60.5);
    // At 60.5 s the move is half done, so x is near 50. The tolerance of 6 equals 60 ms of the
    // movement.
    EXPECT_NEAR(item->x(), 50, 6);
    step(0.7);
    // At 61.2 s the script has run. The diary also holds the probe's start, so only its end is
    // compared.
    EXPECT_TRUE(Probe::news().endsWith("event"));
    EXPECT_EQ(animator->currentState(), "Idle");
}
