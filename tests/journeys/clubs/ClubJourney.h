// The whole app in the club scene, for the club journeys.
#pragma once

#include "clubs/chat/UIClubChatView.h"
#include "core/root/SocialEngine.h"
#include "sandbox/game/GameServer.h"
#include "tests/lobby/LobbyTest.h"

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
