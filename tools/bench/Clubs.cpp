#include "tools/bench/Clubs.h"

#include "tools/bench/FrameRecorder.h"

#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/clubs/ClubSeason.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "tools/harness/Journey.h"
#include "tools/harness/SignIn.h"
#include "ui/popups/PopupManager.h"

namespace bench {
namespace {

/// The club with a history of 120 messages, and the league that it shares with 19 others.
constexpr auto k_Club = "Night Owls";
constexpr int k_Rivals = 19;
constexpr double k_RobotChatSeconds = 1;
/// Pulls down past the top of the chat, each of which shows an older page, and then the way back.
constexpr int k_Pulls = 4;

/// A journey that keeps the work of each frame while it records.
class RecordingJourney : public Journey {
public:
    void record() { m_recorder.record(); }
    List<double> stopRecording() { return m_recorder.stop(); }

protected:
    void settle() override
    {
        m_recorder.keep();
        Journey::settle();
    }

private:
    FrameRecorder m_recorder{*this};
};

/// Signs a guest in and makes them a player of level 10, in the lobby.
void openClubList(RecordingJourney& journey)
{
    journey.sandbox().fixtures().edit("clubs")["robots"]["chatSeconds"] = k_RobotChatSeconds;
    signInAsGuest(journey);
    journey.sandbox().players().update(Storage::GetInstance().UserID(),
                                       [](sandbox::Player& player) { player.level = 10; });
    // A scene loaded anew signs in again, with the new level.
    journey.away(400);
    journey.wait("clubButton");
    journey.step(2);
}

QQuickItem* rowOf(Journey& journey, const QString& name)
{
    for (int index = 0; QQuickItem* row = journey.find("clubRow#" + QString::number(index)); ++index) {
        if (journey.text("clubRow#" + QString::number(index) + "/clubName") == name)
            return row;
    }
    throw Error("The club list has no " + name + ". On the screen:\n" + journey.tree());
}

/// Leaves the room by its home button, and closes what the lobby shows on arrival.
void backToLobby(Journey& journey)
{
    journey.tap("clubHome");
    journey.waitUntil("the lobby", [&] { return journey.find("Lobby") != nullptr; });
    journey.step(2);
    closePopups(journey);
}

} // namespace

void closePopups(Journey& journey)
{
    for (int tries = 0; tries < 10 && PopupManager::GetInstance()->HasPopup(); ++tries) {
        journey.back();
        journey.step(0.5);
    }
}

void joinClub(Journey& journey, const QString& club)
{
    journey.tap("clubButton");
    journey.wait("clubList");
    journey.step(1.2);
    if (journey.find("welcomeOk"))
        journey.tap("welcomeOk");
    journey.waitGone("welcome");
    journey.tap(rowOf(journey, club));
    journey.tap("join");
    journey.wait("clubRoom");
    // A newcomer reads the room's guides, of the league points and then, on the next visit, of the season.
    journey.tap("leaguePointGuideOk");
    journey.step(4);
    backToLobby(journey);
    journey.tap("clubButton");
    journey.tap("seasonRoomGuide/guideOk");
    backToLobby(journey);
}

namespace {

/// Enters the club again, as a member who has been in it before, and scrolls its chat as a reader does, while
/// robots post.
void playRoom(RecordingJourney& journey)
{
    journey.record();
    journey.tap("clubButton");
    journey.wait("clubRoom");
    journey.step(3);
    const QQuickItem* chat = journey.wait("chat");
    const QPointF top = Stage::middleOf(chat) - QPointF(0, chat->height() * 0.35);
    const QPointF bottom = Stage::middleOf(chat) + QPointF(0, chat->height() * 0.35);
    for (int pull = 0; pull < k_Pulls; ++pull) {
        journey.drag(top, bottom, 0.4);
        journey.step(0.6);
    }
    for (int pull = 0; pull < k_Pulls; ++pull) {
        journey.drag(bottom, top, 0.4);
        journey.step(0.6);
    }
    journey.step(3);
}

/// Opens the season page, through its tour, and a second time, when the player's row lights up and its tip shows.
void playSeason(RecordingJourney& journey)
{
    journey.record();
    journey.tap("seasonButton");
    journey.wait("seasonPage");
    journey.wait("seasonGuideOk");
    for (int taps = 0; taps < 4 && journey.find("seasonGuideOk"); ++taps) {
        journey.tap("seasonGuideOk");
        journey.step(0.2);
    }
    journey.waitGone("seasonGuide");
    journey.tap("seasonReturn");
    journey.step(0.5);
    journey.tap("seasonButton");
    journey.wait("seasonPage");
    journey.step(4);
}

} // namespace

ClubFigures measureClubs()
{
    ClubFigures figures;
    RecordingJourney journey;
    openClubList(journey);
    journey.sandbox().players().transaction([&] {
        sandbox::clubs::ClubBook book(journey.sandbox());
        sandbox::clubs::addRivalClubs(book, 1, k_Rivals, 30'000);
    });
    joinClub(journey, k_Club);
    journey.setDrawing(true);
    playRoom(journey);
    figures.roomFrameWorkMs = journey.stopRecording();
    playSeason(journey);
    figures.seasonFrameWorkMs = journey.stopRecording();
    journey.setDrawing(false);
    return figures;
}

} // namespace bench
