/*
 * Loads views whose templates come from downloaded bundles and checks when a bundle is fetched,
 * kept and dropped. SetUp publishes the bundles, signs in and then shows a lobby and two rooms.
 * The tests switch views through SocialEngine and wait for the current name to change, since a
 * room appears only once its bundle has arrived.
 */
#include "core/assets/AssetBundleManager.h"
#include "core/events/ConnectionEvents.h"
#include "core/root/SocialEngine.h"
#include "tests/core/assets/ContentTest.h"
#include "tools/packer/Packer.h"

namespace {

class BundledViewTest : public ContentTest, public Tracked {
protected:
    void SetUp() override
    {
        // Both bundles hold this same index, which names both halls. A view's game id is appended
        // to its names: "Room" with id 1 is loaded as "Room1" and uses template "Hall1".
        const QByteArray index =
            R"({"assets": {"Hall1": {"template": "game_icons"}, "Hall2": {"template": "game_icons"}}})";
        const QByteArray bundle = packer::zipOf({{"index.json", index}});
        const packer::Files files = packer::publish({{"room1", bundle}, {"room2", bundle}}, {}, {});
        for (auto file = files.begin(); file != files.end(); ++file)
            offer(file.key(), file.value());
        signIn();
        show(R"(Item {
            GameSound {}
            SocialEngine { views: [lobby, first, second] }
            ViewVO { id: lobby; name: "Lobby"; view: Component { Item {} } }
            ViewVO { id: first; name: "Room"; templateName: "Hall"; gameId: 1 }
            ViewVO { id: second; name: "Room"; templateName: "Hall"; gameId: 2 }
        })");
        frames();
    }
    void visit(const QString& view)
    {
        SocialEngine::instance->loadView(view);
        waitUntil(view, [&] { return SocialEngine::instance->getCurrentViewName() == view; });
    }
};

TEST_F(BundledViewTest, ARoomsBundleStaysUntilAnotherRoomsHasArrived)
{
    for (const char* view : {"Room1", "Lobby", "Room1", "Lobby"}) {
        visit(view);
        EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("room1")) << view;
    }
    visit("Room2");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("room1"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("room2"));
}

TEST_F(BundledViewTest, ASecondLoadIsIgnoredWhileTheFirstIsOnItsWay)
{
    SocialEngine::instance->loadView("Room1");
    // Room1 is still waiting for its bundle, so this request is dropped, not queued: room2 is not
    // even fetched.
    SocialEngine::instance->loadView("Room2");
    step(2);
    EXPECT_EQ(SocialEngine::instance->getCurrentViewName(), "Room1");
    EXPECT_EQ(fetches("room2"), 0);
}

TEST_F(BundledViewTest, ABundleThatFailsCountsAsALostConnectionOutsideAGame)
{
    std::optional<Dict> lost;
    Events::instance().AddListener<ServerConnectionLostEvent>(this,
                                                              [&](const GameEvent& event) { lost = event.param; });
    // The fault has to be set before Room1 asks for its bundle. The lobby has an inline component
    // and loads regardless.
    fault("file room1 error 404");
    visit("Lobby");
    SocialEngine::instance->loadView("Room1");
    waitUntil("the failure", [&] { return lost.has_value(); });
    EXPECT_FALSE((*lost)["is_game_play"].toBool());
    EXPECT_EQ(SocialEngine::instance->getCurrentViewName(), "Lobby");
}

} // namespace
