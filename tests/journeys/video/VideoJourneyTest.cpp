/*
 * Plays blackout rounds with live video between this game and a second game process, and checks
 * the camera check popup, switching video on and off, and rounds that have to go on without a
 * picture. Each process films a plain test colour, so a picture is recognised by the colour at its
 * top. The fixture turns video calls on, then either opens the camera check alone or brings the
 * second phone to the table. What the game sends is read back from the sandbox, which also hosts
 * the media relay inside this process.
 */
#include "backend/records/SettingsVO.h"
#include "engine/widgets/Controls.h"
#include "sandbox/frame/Json.h"
#include "sandbox/video/Relay.h"
#include "tests/journeys/blackout/BlackoutJourney.h"
#include "tools/harness/OtherProcess.h"
#include "tools/harness/Video.h"
#include "webrtc/PeerConnection.h"

#include <gst/gst.h>

namespace {

// Seat 0 is the player's own: this switch takes ownVideo away, while partner#1/videoSwitch hides
// the other player's picture.
const QString k_OwnSwitch = "partner#0/videoSwitch";
// Has to differ from this process's own camera.testColor, or a player shown their own picture
// would pass for seeing the partner.
const QString k_OtherWall = "#e0602a";

class VideoJourney : public BlackoutJourney {
protected:
    VideoJourney() { useVideoCalls(); }

    QColor wall() const { return QColor(config.value("camera.testColor").text()); }
    bool responds(const QString& button) const { return Scene::require<Button>(find(button))->isInteractable(); }
    // WHIP is the HTTP way of publishing a WebRTC stream, so a count of zero shows that no camera
    // picture was offered to the relay.
    size_t publications() { return sandbox().traffic().requests("rtc/v1/whip/").size(); }
    // Reads the sandbox's copy of the account, not the game's settings, so a change shows up here
    // once its save has arrived.
    int savedCameraCall() { return player().state("account").at("camera_call"); }

    // Ends with the system's permission sheet still unanswered, and the camera button does not
    // respond until a caller taps allow, deny or never.
    void openCameraCheck()
    {
        playerId = signInAsGuest(*this);
        tap("Lobby/play");
        wait("popup_video_check/camera");
    }

    /// Brings a second phone to the table, and starts the round.
    OtherProcess& meetAnother()
    {
        // A table of two with the first robot held back for 20 seconds gives the second phone time
        // to sign in and take the other seat.
        rules(R"({"matching": {"tableSizes": [2], "firstRobotMs": 20000}})");
        OtherProcess& other = launchAnother({}, {"--video", "--set", "camera.testColor=" + k_OtherWall});
        signInAsGuest(*this, other);
        enter();
        enterBlackout(*this, &other);
        awaitStart();
        return other;
    }

    // Checks the opposite direction: the other process must show a moving partner picture in this
    // process's colour.
    void expectSeenBy(OtherProcess& other)
    {
        EXPECT_TRUE(isAlike(waitForMovingPicture(*this, [&] { return glimpse(other, "partnerVideo"); }).top, wall()));
    }

    // Expects the room to be entered already. An empty fingerprint means no partner picture, and a
    // scored cell followed by the result shows that the game itself is not held up by missing
    // video.
    void expectRoundWithAvatars()
    {
        awaitStart();
        EXPECT_TRUE(find("partner#0/avatar") && find("partner#1/avatar"));
        EXPECT_EQ(glimpse(*this, "partnerVideo").fingerprint, "");
        EXPECT_GT(scoreOf(awaitCalledCell()), 0);
        wait("result", 60);
    }
};

TEST_F(VideoJourney, VideoCostsNothingUntilARoomIsEntered)
{
    signInAsGuest(*this);
    // GStreamer's initialised state belongs to the whole process, so this check needs a process in
    // which no earlier test has started video.
    EXPECT_FALSE(gst_is_initialized());
    enterBlackout(*this);
    waitUntil("the video", [] { return gst_is_initialized(); });
}

TEST_F(VideoJourney, TheCameraCheckPreviewsAndLeadsIntoTheRoom)
{
    openCameraCheck();
    EXPECT_FALSE(responds("camera"));
    tap("system_sheet/allow");
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "preview").top, wall()));

    // One tap off must clear three things together: the preview, the on sign and the stored
    // setting.
    tap("camera");
    EXPECT_FALSE(find("preview") || find("cameraOn") || SettingsVO().CameraCall());
    tap("camera");
    waitForMovingPicture(*this, "preview");
    // The preview was switched off and on again, yet the start is logged once, so the second tap
    // must not start the camera anew.
    EXPECT_EQ(logged("#PopupVideoCheck# StartCamera"), 1);

    tap("return");
    step(2);
    EXPECT_TRUE(find("Lobby") && !find("popup_video_check"));
    tap("Lobby/play");
    wait("popup_video_check/camera");
    // Permission was given on the first visit, so play is tapped without answering a sheet again.
    tap("popup_video_check/play");
    waitUntil("the room", [] { return Scene::findAnywhere<Blackout>(); });
    awaitStart();
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "ownVideo").top, wall()));
    EXPECT_EQ(count("videoSwitch"), 1) << "Robots have no video";
}

TEST_F(VideoJourney, AfterARefusalTheCameraButtonWorksAgain)
{
    openCameraCheck();
    tap("system_sheet/deny");
    // A refusal is followed by a question, which has to be answered before the camera button can
    // be tried.
    wait("no");
    step(1);
    tap("no");
    EXPECT_TRUE(responds("camera"));
    EXPECT_FALSE(find("cameraOn"));
    EXPECT_TRUE(find("=The game may not use your camera. Tap it to allow it, or play with your avatar."));
    EXPECT_FALSE(find("=Smile! The other players will see you during the round."));

    // After a plain refusal the button brings the system sheet back, so a player can still change
    // their mind.
    tap("camera");
    tap("system_sheet/allow");
    waitForMovingPicture(*this, "preview");
    EXPECT_TRUE(find("cameraOn"));
    EXPECT_TRUE(SettingsVO().CameraCall());
}

TEST_F(VideoJourney, TwoPlayersSeeEachOtherUntilOneSwitchesOff)
{
    OtherProcess& other = meetAnother();
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "partnerVideo").top, QColor(k_OtherWall)));
    expectSeenBy(other);
    // Both sides must have announced their cameras first, so that the picture vanishing below is
    // due to the switch and not to a late announcement.
    waitInRealTime("both to tell the room", [&] { return sent("updateCameraStatus") >= 2; });

    // The second tap comes too soon to count.
    tap(k_OwnSwitch);
    // If this tap counted, the camera would be on again and the waits below would run out.
    tap(k_OwnSwitch);
    waitUntil("the other side to hide it", [&] { return !other.has("partnerVideo"); });
    EXPECT_FALSE(find("ownVideo"));
    waitUntil("the setting to be saved", [&] { return savedCameraCall() == 0; });

    // Hiding a partner is nobody else's business.
    tap("partner#1/videoSwitch");
    step(2);
    EXPECT_FALSE(find("partnerVideo"));
    EXPECT_TRUE(other.has("ownVideo"));
    // The latest save is still the player's own switching off: had hiding the partner been saved
    // as well, it would be the last request here.
    EXPECT_EQ(sandbox().traffic().requests("settings").back().form.value("camera_call"), "0");
}

TEST_F(VideoJourney, ACameraSwitchedOnInALaterRoundIsShown)
{
    rules(R"({"roundSeconds": 6})");
    OtherProcess& other = meetAnother();
    // Switched off in the first round and left so, to show that the choice carries over into the
    // next one while the partner's picture still arrives.
    tap(k_OwnSwitch);
    tap("again", 60);
    other.tap("again");
    awaitStart();
    EXPECT_TRUE(isAlike(waitForMovingPicture(*this, "partnerVideo").top, QColor(k_OtherWall)));
    EXPECT_FALSE(find("ownVideo") || other.has("partnerVideo"));

    tap(k_OwnSwitch);
    waitForMovingPicture(*this, "ownVideo");
    expectSeenBy(other);
    EXPECT_EQ(savedCameraCall(), 1);
}

TEST_F(VideoJourney, WithoutACameraTheRoundPlaysOn)
{
    // Set before entering, so that the room finds no camera from the start.
    config.setValue("camera.source", "none");
    enter();
    expectRoundWithAvatars();
    EXPECT_EQ(publications(), 0u);
}

TEST_F(VideoJourney, WithoutPermissionTheRoundPlaysOn)
{
    openCameraCheck();
    // Unlike a deny, this answer brings no question to dismiss; the button simply starts to
    // respond.
    tap("system_sheet/never");
    waitUntil("the camera button", [&] { return responds("camera"); });
    tap("popup_video_check/play");
    waitUntil("the room", [] { return Scene::findAnywhere<Blackout>(); });
    expectRoundWithAvatars();
    EXPECT_EQ(logged("Selected camera"), 0);
}

TEST_F(VideoJourney, WithTheRelayDownTheRoundPlaysOn)
{
    rules(R"({"roundSeconds": 12})");
    fault("media * drop");
    meetAnother();
    // Waiting for both failures first means the round is checked after video has given up, not
    // while it is still trying.
    waitInRealTime("both exchanges to fail", [&] { return logged("Exchange SDP failed") == 2; });
    expectRoundWithAvatars();
}

TEST_F(VideoJourney, TenRoundsLeaveNoPipelineOrThreadBehind)
{
    // On Linux these folders hold one entry per thread or open file. The System flag is needed to
    // list links to sockets and pipes. The dot entries are counted too, which does no harm because
    // counts are compared only with each other.
    const auto countIn = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System).size();
    };
    auto& relay = sandbox().service<sandbox::Relay>();
    rules(R"({"roundSeconds": 2, "experience": {"round": 0}})");
    OtherProcess& other = meetAnother();

    qsizetype threads = 0;
    qsizetype files = 0;
    for (int round = 1; round <= 10; ++round) {
        waitForMovingPicture(*this, "partnerVideo");
        expectSeenBy(other);
        wait("result");
        // The count covers the relay's pipelines as well as the game's, so equal numbers mean the
        // game has let go of its own by the time the result shows.
        EXPECT_EQ(webrtc::PeerConnection::pipelineCount(), relay.connectionCount()) << "Round " << round;
        // The relay shares this process, and would take a minute to notice that its peers have gone.
        relay.closeAll();
        // The baseline is taken after a full round because libraries keep some threads and files
        // open once they have been used.
        if (round == 1) {
            threads = countIn("/proc/self/task");
            files = countIn("/proc/self/fd");
        }
        // Leaving before "again" keeps a new round from starting, so the pipeline count has to
        // fall to zero.
        if (round == 10)
            break;
        tap("again");
        other.tap("again");
        awaitStart();
    }
    EXPECT_EQ(webrtc::PeerConnection::pipelineCount(), 0);
    // Pooled threads linger for a moment.
    waitInRealTime("the threads to end",
                   [&] { return countIn("/proc/self/task") <= threads && countIn("/proc/self/fd") <= files; });
}

} // namespace
