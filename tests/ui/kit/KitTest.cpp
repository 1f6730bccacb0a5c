/*
 * Tries the shared controls as a player meets them: buttons, labels, the popup frame, the numbered
 * ball and the progress bar, each built from a piece of QML. The tests touch the screen or change
 * a property, and then read clicks, geometry, texts or picture names back from the widgets. The
 * last test walks the resource folders instead, drawing each picture and loading each sound.
 */
#include "engine/audio/AudioClipData.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tests/support/Fixtures.h"

#include <QDirIterator>

using Kit = StageTest;

TEST_F(Kit, AButtonIsEasyToHitEvenWhenSmallOrSquashed)
{
    // The small button begins at x = 500. A finger 20 to the left of it still counts, one 35 to
    // the left does not. The large one is hit just inside its corner, 4 from both edges.
    const struct {
        const char* button;
        QPointF finger;
        int clicks;
    } cases[] = {
        {"IconButton { x: 500; y: 500; width: 60 }", {480, 530}, 1},
        {"IconButton { x: 500; y: 500; width: 60 }", {465, 530}, 0},
        {"GameButton { x: 100; y: 100; height: 300 }", {104, 104}, 1},
    };
    for (const auto& [source, finger, wanted] : cases) {
        auto* button = Scene::require<Button>(show(source));
        int clicks = 0;
        QObject::connect(button, &Button::clicked, [&] { ++clicks; });

        press(finger);
        // The finger rests for 0.3 s and slips by one unit before it lifts, which must still make
        // one click.
        step(0.3);
        moveTo(finger + QPointF(1, 1));
        release(finger);

        EXPECT_EQ(clicks, wanted) << source << " at " << finger.x();
        // Otherwise this button would still lie under the finger of the next case.
        Scene::destroy(button);
        frames();
    }
}

TEST_F(Kit, ALongTextStaysInsideItsButton)
{
    QQuickItem* button = show(R"(GameButton { icon: "icons/coin" })");
    auto* label = Scene::findInChildren<Label>(button);
    label->setText("Récupérer la récompense");
    frames();

    // The text must fit as a whole, without pushing the icon over the left edge or running past
    // the right one itself.
    EXPECT_FALSE(label->isCutShort());
    EXPECT_GT(Scene::findInChildren<Image>(button)->x(), 0);
    EXPECT_LT(label->x() + label->width(), button->width());
}

TEST_F(Kit, APopupFrameGrowsWithItsTextAndKeepsTouchesFromTheScrim)
{
    // A touch on the scrim adds 1 and the close button adds 10, so the final number tells which of
    // them were hit and how often.
    QQuickItem* popup = show(R"(Item {
        id: popup
        property int dismissed: 0
        anchors.fill: parent
        Scrim { onClicked: popup.dismissed++ }
        PopupFrame {
            objectName: "frame"
            onCloseClicked: popup.dismissed += 10
            Caption { objectName: "body"; width: parent.width; text: "Short" }
        }
    })");
    const qreal shortHeight = find("frame")->height();
    Scene::require<Label>(find("body"))->setText(QString("Many words ").repeated(20));
    frames();
    EXPECT_GT(find("frame")->height(), shortHeight + 100);

    // The touch in the middle of the frame must add nothing, and the one in the screen's corner
    // hits the scrim. With the close button that makes 1 + 10 = 11.
    for (const QPointF finger : {middleOf(find("frame")), QPointF(10, 10)}) {
        press(finger);
        release(finger);
    }
    tap("close");
    EXPECT_EQ(popup->property("dismissed").toInt(), 11);
}

TEST_F(Kit, ABallWearsItsColumn)
{
    QQuickItem* ball = show(R"(BallFace { objectName: "ball" })");
    // The numbers sit at the edges of the columns of 15: 15 is the last B and 16 the first I, 45
    // the last N and 46 the first G.
    const std::pair<int, QString> balls[] = {{1, "B"}, {15, "B"}, {16, "I"}, {45, "N"}, {46, "G"}, {75, "O"}};
    for (const auto& [number, letter] : balls) {
        // The same ball is used throughout, so its text and picture have to follow a change of
        // number.
        ball->setProperty("number", number);
        EXPECT_EQ(text("ball"), letter + ' ' + QString::number(number));
        EXPECT_EQ(Scene::findInChildren<Image>(ball)->source(), "balls/" + letter.toLower());
    }
}

TEST_F(Kit, ABarFollowsItsGauge)
{
    auto* bar = Scene::require<Slider>(show("ProgressBar { maximum: 200 }"));
    // Set on the gauge and read from the bar: 0.25 of the maximum of 200 is 50.
    bar->property("gauge").value<Image*>()->setFillAmount(0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 50);
}

// A recipe that goes wrong still writes a file, and so does a drawing that Qt cannot read.
TEST_F(Kit, EveryPictureDrawsAndEverySoundLoads)
{
    const auto idsIn = [](const QString& folder) {
        QStringList ids;
        // Cuts the folder with its slash and the last extension, so ":/pictures/icons/coin.svg"
        // would become "icons/coin".
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            ids.append(files.next().mid(folder.size() + 1).section('.', 0, -2));
        // An empty folder would let the loops below pass without a single check.
        EXPECT_FALSE(ids.empty()) << folder.toStdString();
        return ids;
    };
    for (const QString& id : idsIn(":/pictures")) {
        const QImage drawn = Sprite(id).render({32, 32});
        // Starting from a copy keeps size and format the same, so only the pixels can differ. A
        // null image equals its copy and so fails too.
        QImage blank = drawn;
        blank.fill(Qt::transparent);
        EXPECT_FALSE(drawn == blank) << id.toStdString();
    }
    for (const QString& id : idsIn(builtInSoundFolder()))
        EXPECT_GT(AudioClip(id).length(), 0.05f) << id.toStdString();
}
