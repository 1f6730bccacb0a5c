/*
 * Checks how the making of pieces is spread over frames: two turns are given out in a frame, and
 * whoever asked later waits for the next. The first test watches slots of a template fill up,
 * while the second takes turns directly from coroutine tasks.
 */
#include "ui/popups/InTurns.h"
#include "engine/widgets/Controls.h"
#include "tests/support/Fixtures.h"

namespace {

struct InTurnsTest : StageTest {
    /// The names of the pieces that have been made, in the order of the template.
    QStringList made() const
    {
        QStringList names;
        // hidden stands last here although it is third in the template. The result tells which
        // pieces exist, not when each was made.
        for (const char* name : {"a", "b", "c", "d", "e", "hidden"}) {
            if (find(QString(name) + "/piece"))
                names << name;
        }
        return names;
    }
};

} // namespace

TEST_F(InTurnsTest, PiecesAreMadeTwoAFrameInTheOrderOfTheTemplateAndAHiddenOneWhenItIsShown)
{
    // c and e are nested deeper than the others, so the order must come from walking the tree as
    // it is written, not level by level, which would put d before c.
    QQuickItem* root = show(R"(
        Item {
            component Slot: Item {
                MadeInTurn { m_Template: Component { Item { objectName: "piece"; anchors.fill: parent } } }
            }
            width: 100; height: 100
            Slot { objectName: "a" }
            Slot { objectName: "b" }
            Slot { objectName: "hidden"; visible: false }
            Item { Item { Slot { objectName: "c" } } }
            Slot { objectName: "d" }
            Item { Slot { objectName: "e" } }
        })");
    EXPECT_TRUE(made().isEmpty());

    // The first two turns were those of the frame that made the slots, which had run already.
    frames();
    // Two turns of the first frame and two of this one make four. The hidden slot comes before c
    // but uses up none of them.
    EXPECT_EQ(made(), QStringList({"a", "b", "c", "d"}));
    frames();
    EXPECT_EQ(made(), QStringList({"a", "b", "c", "d", "e"}));

    auto* hidden = root->findChild<QQuickItem*>("hidden");
    Scene::setActive(hidden, true);
    frames();
    EXPECT_EQ(made(), QStringList({"a", "b", "c", "d", "e", "hidden"}));
    // The piece fills its parent, so it has to be a child of the slot itself.
    EXPECT_EQ(Scene::require<MadeInTurn>(hidden)->made()->parentItem(), hidden);
}

TEST_F(InTurnsTest, TasksThatAskInOneFrameShareItsTurns)
{
    QQuickItem* root = show("Item {}");
    QStringList done;
    for (const QString name : {"first", "second", "third"}) {
        // The name is captured by copy, because the third task goes on after its turn of the loop
        // is over.
        Tasks::start(root, [&done, name]() -> Task {
            co_await InTurns::next();
            done << name;
        });
    }
    // The first two get their turns at once, before any further frame has run.
    EXPECT_EQ(done, QStringList({"first", "second"}));
    frames();
    EXPECT_EQ(done, QStringList({"first", "second", "third"}));
}
