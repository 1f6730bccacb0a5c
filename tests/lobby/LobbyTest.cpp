/*
 * Brings a player into the lobby by changing the backend's record, starting the game over and
 * signing in again.
 */
#include "tests/lobby/LobbyTest.h"

#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "ui/popups/PopupManager.h"

void LobbyTest::arriveAs(const std::function<void(sandbox::Player&)>& change)
{
    sandbox().players().update(signInAsGuest(*this), change);
    arriveAgain();
}

void LobbyTest::arriveInLobby(const std::function<void(sandbox::Player&)>& change)
{
    arriveAs([&](sandbox::Player& player) {
        player.level = 20;
        player.coins = 100'000;
        player.chips = 50;
        // The default argument is an empty function, and calling one throws.
        if (change)
            change(player);
    });
    PopupManager::GetInstance()->CloseAll();
    step(1);
}

void LobbyTest::arriveAgain()
{
    SceneUtils::LoadScene(0);
    wait("Login");
    arrive();
}

void LobbyTest::returnToLobby()
{
    const Ref<QQuickItem> before = wait("Lobby");
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
    // The reference turns null once the old lobby is destroyed; looking for the name alone could
    // find the lobby being left.
    waitUntil("a new lobby", [&] { return !before && find("Lobby"); });
    frames(2);
}
