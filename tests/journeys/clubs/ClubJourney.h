// The whole app in the club scene, for the club journeys.
#pragma once

#include "clubs/chat/UIClubChatView.h"
#include "core/root/SocialEngine.h"
#include "engine/base/Error.h"
#include "progression/tutorial/TutorialManager.h"
#include "sandbox/game/GameServer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/OtherProcess.h"
#include "tools/harness/SignIn.h"

class ClubJourney : public LobbyTest {
protected:
    /// Most journeys are of a member who has read the room's guides; one of a newcomer sets this before arriving.
    bool newToRooms = false;

    void arriveWith(int level, qint64 coins, qint64 chips = 0)
    {
        arriveAs([&](sandbox::Player& player) {
            player.level = level;
            player.coins = coins;
            player.chips = chips;
        });
        if (!newToRooms)
            readRoomGuides();
    }
    /// A player of level 10 with 1,000 coins, a member of "Night Owls" in its room, where a robot has just left a
    /// package; gives its collect button.
    QQuickItem* joinNightOwlsForAPackage()
    {
        sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 4}})");
        arriveWith(10, 1'000);
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        return wait("packageMessage/collect", 20);
    }
    /// The room's two guides, of the league points and of the season, as this phone remembers them once read.
    static void readRoomGuides()
    {
        TutorialManager& tutorials = TutorialManager::GetInstance();
        tutorials.FinishedLocalTutorial(TutorialManager::ClubTutorial::club_league_point);
        tutorials.FinishedLocalTutorial(TutorialManager::ClubTutorial::club_season);
    }
    /// Leaves the club scene by home or by back while a reply is held, lets the reply come, and expects no wait left.
    void leaveWhileHeld(bool byHome)
    {
        step(0.5);
        if (byHome)
            tap("clubHome");
        else
            back();
        waitForLobby();
        step(5);
        EXPECT_FALSE(find("effect_loader"));
        EXPECT_FALSE(find("effect_wait"));
    }
    /// A second player of level 10, in a process of its own, at the join view of the club.
    OtherProcess& secondPlayerAt(const QString& club)
    {
        OtherProcess& other = launchAnother();
        const QString otherId = signInAsGuest(*this, other);
        sandbox().players().update(otherId, [](sandbox::Player& player) { player.level = 10; });
        other.run("away 301");
        other.tap("clubButton", 60);
        other.wait("clubList");
        other.run("step 1.5");
        other.tap("welcomeOk");
        for (int row = 0; row < 4; ++row) {
            if (other.text("clubRow#" + QString::number(row) + "/clubName") == club) {
                other.tap("clubRow#" + QString::number(row));
                return other;
            }
        }
        throw Error("The second player's list has no " + club);
    }
    /// The second player in the room, past the league points' guide that a newcomer meets there.
    static void enterAsNewcomer(OtherProcess& other)
    {
        other.wait("clubRoom", 20);
        other.tap("leaguePointGuideOk", 20);
    }
    /// From the lobby to the club list, past the welcome.
    void openClubs()
    {
        tap("clubButton");
        // The effect's bar while the view loads, then the scene's own while it waits for the server.
        wait("clubLoadingBar");
        wait("clubList");
        // Until it is once answered, the welcome comes half a second after the list, and its guide then speaks.
        step(1.2);
        if (find("welcomeOk"))
            tap("welcomeOk");
        waitGone("welcome");
    }
    /// A player of level 20 with 100,000 coins founds "Quiet Corner", which robots ask to join every four seconds when
    /// it is joined `byRequest`, and is in its room.
    void foundQuietCorner(bool byRequest)
    {
        sandbox().fixtures().patch("clubs", R"({"robots": {"applySeconds": 4}})");
        arriveWith(20, 100'000);
        openClubs();
        tap("createTab");
        type("clubName", "Quiet Corner");
        if (byRequest)
            tap("next#1");
        tap("create");
        wait("clubRoom");
        step(1);
    }
    /// A player of level 20 with 100,000 coins and 50 chips, a member of "Night Owls" in its room.
    void enterNightOwls()
    {
        arriveWith(20, 100'000, 50);
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        step(2);
    }
    /// Opens the club's donation page, past its guide.
    void openDonationPage()
    {
        tap("openDonation");
        wait("donationPage");
        // Until it is once answered, the guide comes half a second later, and then speaks.
        step(1.2);
        if (find("donationPage/guideOk"))
            tap("donationPage/guideOk");
        waitGone("donationPage/guideOk");
    }
    size_t sent(const QString& command) { return sandbox().traffic().extensionRequests(command).size(); }
    bool inClubScene() const { return SocialEngine::instance->getCurrentViewName() == "club_system_2"; }
    void waitForLobby()
    {
        waitUntil("the lobby", [] { return SocialEngine::instance->getCurrentViewName() == "Lobby"; });
    }
    /// The club's name, as a row of the list shows it, and a tap on that row.
    void tapClub(const QString& name)
    {
        for (int index = 0; index < count("clubRow"); ++index) {
            if (text("clubRow#" + QString::number(index) + "/clubName") == name)
                return tap("clubRow#" + QString::number(index));
        }
        FAIL() << "no club " << name.toStdString();
    }
    UIClubChatView* chatView() const { return Scene::findInChildren<UIClubChatView>(find("clubRoom")); }
    /// A player of level 10 with no coins, who joins "Night Owls" and waits for its first page of chat.
    void joinNightOwls()
    {
        arriveWith(10, 0);
        openClubs();
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    }
    QString lastMessages(int howMany) const
    {
        const List<QQuickItem*> rows = Scene::children(find("messages"));
        QStringList texts;
        for (int index = std::max(0, int(rows.count()) - howMany); index < rows.count(); ++index)
            texts.append(rows[index]->objectName());
        return texts.join(' ');
    }
};
