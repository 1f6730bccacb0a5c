/*
 * Runs a publisher and a player against the sandbox's media server and checks the picture, the
 * requests and the log. Both objects get the same room and user, so the player receives what the
 * publisher sends. open must come first in a test, since it builds the window and fills the
 * pointers. Media work is awaited in real time, while step moves the stage's own clock.
 */
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "rooms/video/PlayerVideoObject.h"
#include "rooms/video/PublisherVideoObject.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/Video.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString k_PublishPath = "rtc/v1/whip/";

/// A publisher, and a player of its stream.
class VideoObjectTest : public JourneyTest, public Tracked {
protected:
    void open(const QString& permissionAnswer = "allow")
    {
        // The settings are made before the window is shown, so that its objects find them from the
        // start.
        useVideoCalls();
        config.setValue("desktop.permissionAnswer", permissionAnswer);
        window = show("Item { Item { VideoManager {} } VideoWindow { width: 400; height: 300 } }");
        publisher = prepare<PublisherVideoObject>();
        player = prepare<PlayerVideoObject>();
        Events::instance().AddListener<OnUserClickVideoSwitch>(
            this, [this](const OnUserClickVideoSwitch& event) { switches.push_back(event.m_IsOpen); });
    }

    template <class Object> Object* prepare()
    {
        // The search includes inactive objects, as a video object need not be active before its
        // stream starts.
        auto* object = Scene::findInChildren<Object>(window, Scene::Search::WithInactive);
        object->SetDomain("127.0.0.1");
        object->SetPort(QString::number(sandbox().mediaPort()));
        object->SetRoomID("12");
        // The & and = would split a query string if they were not escaped, so the address check
        // proves the escaping as well.
        object->SetUserID("a&b=345");
        return object;
    }

    // Counts matches in the log, so it returns at once if the text has already been logged often
    // enough.
    void waitForLog(const QString& text, int count = 1)
    {
        waitInRealTime(text, [&] { return logged(text) >= count; });
    }

    QQuickItem* window = nullptr;
    PublisherVideoObject* publisher = nullptr;
    PlayerVideoObject* player = nullptr;
    std::vector<bool> switches;
};

TEST_F(VideoObjectTest, ATurnedCameraIsShownUprightAtBothEnds)
{
    config.setValue("camera.testRotation", 90);
    open();
    int completions = 0;
    Events::instance().AddListener<OnPlayerPublisherVideoCompleted>(this, [&] { ++completions; });
    // The player is told the same angle as the camera's test rotation, so the turn is undone and
    // the wall's colour is at the top. 270 is half a turn away from it and puts something else
    // there.
    player->SetVideoRotationAngle(90);
    player->Init();
    publisher->Init();

    const QColor wall(config.value("camera.testColor").text());
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "ownVideo").top, wall));
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "partnerVideo").top, wall));
    player->SetVideoRotationAngle(270);
    EXPECT_FALSE(isAlike(glimpse(*this, "partnerVideo").top, wall));
    waitInRealTime("the completed event", [&] { return completions > 0; });

    // The publisher's angle is what is stored: it is still 90 after the player was set to 270.
    EXPECT_EQ(Storage::GetInstance().m_VideoRotationAngle, 90);
    const sandbox::Fields address{{"app", "roomid12"}, {"stream", "playerida&b=345"}};
    EXPECT_EQ(sandbox().traffic().requests(k_PublishPath).at(0).query, address);
    EXPECT_EQ(sandbox().traffic().requests("rtc/v1/whip-play/").at(0).query, address);
    EXPECT_EQ(logged("ice-pwd"), 0);
}

TEST_F(VideoObjectTest, OnlyTheOwnSwitchIsAnnouncedAndTheServersWordChangesOnlyWhatDiffers)
{
    open();
    // The player is off already, so the server's word changes nothing and no dispose is logged.
    EXPECT_FALSE(player->SSwitchVideoStream(false));
    EXPECT_EQ(logged("Dispose ok"), 0);
    EXPECT_TRUE(player->CSwitchVideoStream());
    publisher->CSwitchVideoStream();
    waitForMovingPicture(*this, "partnerVideo");

    // The camera is on already. The call returns the state, true, and the single publish request
    // counted at the end shows that the stream was not started again.
    EXPECT_TRUE(publisher->SSwitchVideoStream(true));
    EXPECT_FALSE(publisher->CSwitchVideoStream());
    EXPECT_FALSE(player->SSwitchVideoStream(false));
    EXPECT_FALSE(find("ownVideo") || find("partnerVideo"));
    // One entry for each of the publisher's own two switches. Neither the player's switch nor the
    // server's words add any.
    EXPECT_THAT(switches, ElementsAre(true, false));
    EXPECT_EQ(sandbox().traffic().requests(k_PublishPath).size(), 1u);
}

TEST_F(VideoObjectTest, WithoutPermissionNothingStartsTheCamera)
{
    open("never");
    // Three ways to start the camera: the round's start, the player's own switch and the server's
    // word. Each has to ask for permission by itself.
    const Action attempts[] = {[&] { publisher->Init(); }, [&] { publisher->CSwitchVideoStream(); },
                               [&] { publisher->SSwitchVideoStream(true); }};
    for (const Action& attempt : attempts) {
        attempt();
        step(0.2);
        EXPECT_FALSE(publisher->VideoIsPlaying());
    }
    EXPECT_THAT(switches, IsEmpty());
    EXPECT_EQ(logged("Selected camera"), 0);
}

TEST_F(VideoObjectTest, APermissionThatComesAfterTheRoundIsDropped)
{
    open({});
    publisher->Init();
    // Comes between the request and the tap, so the grant finds a publisher that has finished. It
    // is still logged, but must not turn the camera on.
    publisher->Dispose();
    tap("allow");
    step(0.2);
    EXPECT_EQ(logged("The camera may be used"), 1);
    EXPECT_FALSE(publisher->VideoIsPlaying());
}

TEST_F(VideoObjectTest, AFailedExchangeIsLoggedAndNotRetried)
{
    open();
    const std::pair<QString, QString> faults[] = {{"error 404", "WebRTC: Exchange SDP failed, url=http://127.0.0.1:"},
                                                  {"empty", "WebRTC: Answer ErrorType = SyntaxError"}};
    for (const auto& [effect, line] : faults) {
        fault("media * " + effect);
        player->Init();
        waitForLog(line);
        // Five seconds give a retry the time to happen. The request count at the end, one for each
        // fault, shows that there was none.
        step(5);
        // The object still counts as playing after the failure, it just has no picture.
        EXPECT_TRUE(player->VideoIsPlaying());
        EXPECT_FALSE(player->m_VideoImage->sprite());
    }
    EXPECT_EQ(sandbox().traffic().requests("rtc/v1/whip-play/").size(), std::size(faults));
}

TEST_F(VideoObjectTest, ALateAnswerIsNotAppliedToTheNextConnection)
{
    open();
    fault("media * delay 2 1 times");
    player->Init();
    // Switching earlier would prove nothing, as there would be no answer on its way yet.
    waitInRealTime("the answer to be held", [&] { return sandbox().heldRequests() == 1; });
    // Off and on again: the first connection is given up with its answer still held, and a second
    // one sends its own request.
    player->CSwitchVideoStream();
    player->CSwitchVideoStream();
    publisher->Init();
    // Longer than the delay of 2, so the held answer is released while the new connection exists.
    step(3);
    waitForMovingPicture(*this, "partnerVideo");
    // One for the publisher and one for the player's second connection. The late answer would make
    // it three.
    EXPECT_EQ(logged("SetRemoteDescription"), 2);
}

} // namespace
