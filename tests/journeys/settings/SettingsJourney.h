// What the journeys of the settings and the profile share.
#pragma once

#include "core/localization/Localization.h"
#include "core/scene/SceneUtils.h"
#include "tests/support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

/// A guest in the lobby, with the popups of the arrival closed.
struct SettingsJourney : PlayerTest {
    void enterLobby()
    {
        signInAndStay(1);
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
    /// Starts the game over from the login screen, as a reload of the first scene does.
    void restart()
    {
        SceneUtils::LoadScene(0);
        wait("Login");
        playerId = signInAsGuest(*this);
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
    void openSettings()
    {
        tap("settings");
        wait("popup_settings/music");
        step(0.5);
    }
    static QString localized(const QString& key) { return '=' + Localization::Localize(key); }
};
