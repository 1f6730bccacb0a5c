/*
 * Drives SocialEngine through view changes, loading screens, the back key, delayed calls and a
 * long absence. Each test starts in the lobby of a scene with two further views, one built from an
 * inline component and one that needs a template from elsewhere. Loads are observed through the
 * recorded UILoadViewEvent and the current view's name. Room loads through LoadGameView take time,
 * so those tests step the clock or wait, while plain loadView calls can follow each other
 * directly.
 */
#include "core/root/SocialEngine.h"
#include "core/events/CoreEvents.h"
#include "core/storage/Storage.h"
#include "engine/app/Application.h"
#include "tests/support/Fixtures.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/SimpleAssetList.h"

#include <QPointer>
#include <QQmlEngine>

namespace {

class SocialEngineTest : public StageTest, public Tracked {
protected:
    void SetUp() override
    {
        show(R"(Item {
            anchors.fill: parent
            GameSound {}
            GameAssets {}
            Item {
                SocialEngine { views: [lobby, room, remote] }
                ViewVO { id: lobby; name: "Lobby"; view: Component { Item {} } }
                ViewVO { id: room; name: "Room"; gameId: 7; view: Component { Item {} } }
                ViewVO { id: remote; name: "Remote"; templateName: "Remote"; gameId: 8 }
            }
            PopupLayers {}
        })");
        frames();
        // Registered before the lobby is loaded, so that load is the first entry in `loads`. It
        // has no last_view because nothing was shown before it.
        Events::instance().AddListener<UILoadViewEvent>(
            this, [this](const UILoadViewEvent& event) { loads.append(Value(event.param).toJson()); });
        root().loadView("Lobby");
    }
    static SocialEngine& root() { return *SocialEngine::instance; }

    QStringList loads;
};

TEST_F(SocialEngineTest, AViewReplacesTheLastAndAnUnknownNameChangesNothing)
{
    const Ref<QQuickItem> lobby = root().currentView;
    root().loadView("Room");
    // The view is declared as "Room" with game id 7, so only "Room7" is a known name. The call
    // before this one finds nothing and raises no event, which leaves two entries in `loads`.
    root().loadView("Room7");
    frames();
    EXPECT_EQ(loads, (QStringList{R"({"view":"Lobby"})", R"({"last_view":"Lobby","view":"Room7"})"}));
    EXPECT_FALSE(lobby);

    // A view can exist without its template: Remote8 is declared, but its template is not
    // available here, whereas Room7 carries an inline component.
    EXPECT_TRUE(root().IsViewExist("Remote8"));
    EXPECT_FALSE(root().IsViewTemplateExist("Remote8"));
    EXPECT_TRUE(root().IsViewTemplateExist("Room7"));
    EXPECT_FALSE(root().IsViewTemplateExist("Nowhere"));
}

TEST_F(SocialEngineTest, ARoomLoadsBehindItsLoadingScreenOneRequestAtATime)
{
    root().LoadGameView("Room7", 7);
    // Comes while Room7 is still loading and is ignored, so game 8 does not enter the recently
    // played list either.
    root().LoadGameView("Remote8", 8);
    step(0.4);
    EXPECT_TRUE(find("popup_game_loader"));
    EXPECT_EQ(root().getCurrentViewName(), "Lobby");
    // The loading screen stands over the lobby at 0.4 seconds, and the room has replaced the lobby
    // by 0.6.
    step(0.2);
    EXPECT_EQ(root().getCurrentViewName(), "Room7");
    EXPECT_EQ(Storage::RecentPlayedMachines(), List<int>{7});
}

TEST_F(SocialEngineTest, WhatARoomLeavesBehindIsCollectedOnceTheLobbyIsBack)
{
    root().LoadGameView("Room7", 7);
    wait("Room7");
    // Makes an object that the script engine owns but no script refers to, so the next garbage
    // collection deletes it. The QPointer then turns null, which makes a collection visible to the
    // test.
    const auto leaveGarbage = [] {
        auto* garbage = new QObject;
        QJSEngine::setObjectOwnership(garbage, QJSEngine::JavaScriptOwnership);
        Application::instance().qml().newQObject(garbage);
        return QPointer(garbage);
    };
    const QPointer<QObject> inTheRoom = leaveGarbage();
    frames(3);
    // Frames passing in a room must not trigger a collection; the return to the lobby below does.
    EXPECT_TRUE(inTheRoom);

    root().loadView("Lobby");
    frames(3);
    EXPECT_FALSE(inTheRoom);

    const QPointer<QObject> inTheLobby = leaveGarbage();
    root().loadView("Room");
    frames(3);
    EXPECT_TRUE(inTheLobby);
}

TEST_F(SocialEngineTest, AMissingRoomTakesItsLoadingScreenAwayAndBlocksNothing)
{
    root().LoadGameView("Nowhere", 9);
    step(1);
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup());
    EXPECT_EQ(root().getCurrentViewName(), "Lobby");

    // A failed load must also clear the state that turns away further requests, or this room would
    // never arrive.
    root().LoadGameView("Room7", 7);
    wait("Room7");
}

TEST_F(SocialEngineTest, ARoomComesWithoutItsLoadingScreenIfThatCannotBeMade)
{
    SimpleAssetList screenless;
    // Puts a differently built popup under the loader's name, so the lookup succeeds but no
    // loading screen can be made from it. The room has to load all the same.
    screenless.m_KeyValueList = {Template::find("Popups/popup_info").variant("popup_game_loader", {})};
    PopupManager::GetInstance()->m_PreloadedPopupList = &screenless;
    root().LoadGameView("Room7", 7);
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup());
    wait("Room7");
    // The manager holds a bare pointer to a local list, so it must be cleared before the list goes
    // out of scope. Clearing it also brings back the usual loading screen, which the second load
    // waits for.
    PopupManager::GetInstance()->m_PreloadedPopupList = nullptr;

    root().loadView("Lobby");
    root().LoadGameView("Room7", 7);
    wait("popup_game_loader");
    wait("Room7");
}

TEST_F(SocialEngineTest, TheBackKeyClosesAPopupAsksInTheLobbyAndLeavesARoom)
{
    using enum UIClickBackButtonEvent::BackAction;
    List<UIClickBackButtonEvent::BackAction> raised;
    Events::instance().AddListener<UIClickBackButtonEvent>(
        this, [&](const UIClickBackButtonEvent& event) { raised.push_back(event.Action); });

    // In the lobby the first press only opens the question and raises no event. The second closes
    // it as ClosePopup, and a press in Room7 raises BackToLobby.
    back();
    wait("=Do you really want to leave the game?");
    EXPECT_TRUE(raised.empty());
    step(1);
    back();
    waitGone("=Do you really want to leave the game?");
    root().loadView("Room7");
    back();
    frames();
    EXPECT_THAT(raised, testing::ElementsAre(ClosePopup, BackToLobby));
}

TEST_F(SocialEngineTest, RunLaterGoesByRealTime)
{
    int calls = 0;
    // A delay of zero runs the call at once, before RunLater returns.
    root().RunLater(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Scaled time stands still from here on, so only real time can release the call. Without a
    // given delay it comes between 0.15 and 0.25 seconds.
    Time::setScale(0);
    root().RunLater([&] { ++calls; });
    step(0.15);
    EXPECT_EQ(calls, 1);
    step(0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(SocialEngineTest, ALongAbsenceRestartsNothingBeforeSignIn)
{
    const Ref<SocialEngine> before = SocialEngine::instance;
    // Storage outlives each test's app, so other tests may have moved the server's clock.
    const double serverTime = Storage::GetInstance().ServerTime;
    step(1);
    // The absence resets activeTime but keeps the same engine, as nobody has signed in. The server
    // clock still counts it: 1 second stepped plus 600 away gives 601.
    away(600);
    frames(2);
    EXPECT_TRUE(before);
    EXPECT_LT(root().activeTime, 0.1f);
    EXPECT_NEAR(Storage::GetInstance().ServerTime - serverTime, 601, 0.2);
}

} // namespace
