// What a journey's finger can reach: only what a player sees.
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "tests/support/Fixtures.h"

#include <QQuickItem>

using Reach = StageTest;

TEST_F(Reach, AFingerTapsOnlyWhatIsShown)
{
    // Opacity counts through the parents: a button inside a wholly transparent item is out of
    // reach although its own opacity is 1, while a faint 0.05 is enough to be tapped.
    const struct {
        const char* scene;
        bool isReachable;
    } cases[] = {
        {R"(GameButton { objectName: "target"; width: 300; height: 200 })", true},
        {R"(GameButton { objectName: "target"; width: 300; height: 200; opacity: 0 })", false},
        {R"(Item { opacity: 0; width: 300; height: 200
                GameButton { objectName: "target"; anchors.fill: parent } })",
         false},
        {R"(Item { opacity: 0.05; width: 300; height: 200
                GameButton { objectName: "target"; anchors.fill: parent } })",
         true},
    };
    for (const auto& [scene, isReachable] : cases) {
        QQuickItem* shown = show(scene);
        QQuickItem* target = find("target");
        ASSERT_TRUE(target) << scene;
        int clicks = 0;
        // Counted at the button itself, so that the answer of tryTap is confirmed by what the
        // button received.
        QObject::connect(Scene::require<Button>(target), &Button::clicked, [&] { ++clicks; });

        // The loop's isReachable hides the fixture's method of that name, hence the this.
        EXPECT_EQ(this->isReachable(target), isReachable) << scene;
        EXPECT_EQ(tryTap(target), isReachable) << scene;
        frames();
        EXPECT_EQ(clicks, isReachable ? 1 : 0) << scene;
        // The next scene names its button target too, so this one has to be gone before find()
        // looks again.
        Scene::destroy(shown);
        frames();
    }
}

TEST_F(Reach, ATapWaitsForAButtonToFadeIn)
{
    QQuickItem* button = show(R"(GameButton {
        objectName: "collect"; width: 300; height: 200; opacity: 0
        property int clicks: 0
        onClicked: clicks++
        NumberAnimation on opacity { to: 1; duration: 1000 }
    })");
    EXPECT_FALSE(isReachable(button));

    // The button starts at opacity 0, so tap() has to let the animation run until the button can
    // be reached. Giving up at once would leave clicks at 0.
    tap("collect");

    EXPECT_GT(button->opacity(), 0);
    EXPECT_EQ(button->property("clicks").toInt(), 1);
}
