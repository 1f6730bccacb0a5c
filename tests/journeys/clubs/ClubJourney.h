// The whole app in the club scene, for the club journeys.
#pragma once

#include "clubs/chat/UIClubChatView.h"
#include "core/root/SocialEngine.h"
#include "sandbox/game/GameServer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/OtherProcess.h"
#include "tools/harness/SignIn.h"

class ClubJourney : public LobbyTest {
protected:
    void arriveWith(int level, qint64 coins, qint64 chips = 0)
    {
        arriveAs([&](sandbox::Player& player) {
            player.level = level;
            player.coins = coins;
            player.chips = chips;
        });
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
    int count(const QString& name) const
    {
        int shown = 0;
        while (find(name + "#" + QString::number(shown)))
            ++shown;
        return shown;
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
    /// A second player of level 10, in a process of their own, on the page of the club `name` from the club list.
    OtherProcess& anotherPlayerAtClub(const QString& name)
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
            if (other.text("clubRow#" + QString::number(row) + "/clubName") == name) {
                other.tap("clubRow#" + QString::number(row));
                return other;
            }
        }
        ADD_FAILURE() << "the other player's list has no " << name.toStdString();
        return other;
    }
    UIClubChatView* chatView() const { return Scene::findInChildren<UIClubChatView>(find("clubRoom")); }
    QString lastMessages(int howMany) const
    {
        const List<QQuickItem*> rows = Scene::children(find("messages"));
        QStringList texts;
        for (int index = std::max(0, int(rows.count()) - howMany); index < rows.count(); ++index)
            texts.append(rows[index]->objectName());
        return texts.join(' ');
    }
};
