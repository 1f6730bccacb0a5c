/*
 * Takes one loader popup through the whole start of game 50. Progress, connection, login and zone
 * events go through the shared event hub, and between them the test steps time and reads the bar.
 * The last step must enter the game once and close the popup.
 */
#include "bingo/loading/UIGameLoadingScreen.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/LobbyEvents.h"
#include "engine/widgets/Controls.h"
#include "tests/support/Fixtures.h"
#include "ui/popups/BasicPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

using LoadingScreen = StageTest;

TEST_F(LoadingScreen, CountsTheDownloadOnceAndEntersTheGameOnce)
{
    QQuickItem* scene = show("Item { anchors.fill: parent; GameSound {} GameAssets {} PopupLayers {} }");
    int entries = 0;
    Events& events = Events::instance();
    // The comparison adds 0 or 1, so only entries into game 50 are counted and a second one would
    // show as 2.
    events.AddListener<UIEnterGame>(scene, [&](const GameEvent& entry) { entries += entry.param["game_id"] == 50; });
    auto* screen = PopupManager::GetInstance()
                       ->AddPopup("popup_game_loader")
                       ->findInChildren<UIGameLoadingScreen>(Scene::Search::WithInactive);
    screen->Init(50);
    const Ref<Slider> bar = screen->findInChildren<Slider>(Scene::Search::WithInactive);

    // Progress falls back to 0.2 after reaching 1.0, and the bar must still settle at 25.
    for (float progress : {0.5f, 1.0f, 0.2f})
        events.Raise(AssetBundleLoadProgressEvent{{"progress", progress}});
    screen->OnLoadingAsset(1);
    step(1);
    EXPECT_EQ(bar->value(), 25);
    EXPECT_FALSE(find("home"));

    for (int steps = 0; steps < 4; ++steps)
        events.Raise(ServerConnectionEvent());
    step(10);
    EXPECT_EQ(bar->value(), 85);
    EXPECT_TRUE(find("home"));

    events.Raise(ServerLoginEvent());
    events.Raise(ServerZoneJoinEvent());
    step(0.5);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(find("popup_game_loader"));
}

} // namespace
