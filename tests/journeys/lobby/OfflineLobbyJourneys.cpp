// The lobby of the login screen's local sign-in, played without the backend: each control either works, or is not
// offered, or says that it needs a connection.
#include "core/localization/Localization.h"
#include "tests/support/PlayerTest.h"
#include "ui/effects/EffectManager.h"

namespace {

class OfflineLobby : public PlayerTest {
protected:
    void SetUp() override
    {
        config.setValue("login.localSignIn", true);
        // Without the backend the sign-in's content has nowhere to come from.
        for (const char* problem : {"Not a web address", "down load failed", "bundle"})
            expectProblem(problem);
        launch();
        playOffline();
    }

    void playOffline()
    {
        tap("login_local");
        wait("Lobby");
        step(2);
    }

    static QString localized(const QString& key) { return Localization::Localize(key); }

    /// The notice that what was tapped needs a connection, with the way back to the login screen.
    void expectNotice(const QString& textKey)
    {
        wait("popup_text_dialogue");
        EXPECT_EQ(text("popup_text_dialogue/message"), localized(textKey));
        EXPECT_TRUE(find("=" + localized("no_connection_title")));
        EXPECT_TRUE(isReachable(find("popup_text_dialogue/yes")));
    }

    void expectLoginScreen()
    {
        wait("login_local");
        EXPECT_FALSE(find("Lobby"));
    }
};

} // namespace

TEST_F(OfflineLobby, WhatNeedsTheBackendSaysSoAndGoesBackToTheLobby)
{
    struct Row {
        const char* control;
        const char* textKey;
    };
    for (const Row& row : {Row{"buy", "offline_shop_text"}, Row{"coins/add", "offline_shop_text"},
                           Row{"loyalty_button", "offline_loyalty_text"}, Row{"rooms", "offline_rooms_text"},
                           Row{"friends", "offline_friends_text"}, Row{"albums", "offline_albums_text"},
                           Row{"clubButton", "offline_club_text"}}) {
        SCOPED_TRACE(row.control);
        tap(row.control);
        expectNotice(row.textKey);
        tap("popup_text_dialogue/no");
        waitGone("popup_text_dialogue");
        step(0.5);
        EXPECT_TRUE(find("Lobby"));
        EXPECT_FALSE(find("effect_wait"));
        for (const char* screen : {"popup_lobby_rooms", "popup_social_invite", "popup_puzzle", "popup_loyalty_main"})
            EXPECT_FALSE(find(screen)) << screen;
    }
    // Nor is what has nothing to show without a player: the hourly bonus, the missions, the ladder's league and Play.
    for (const char* absent : {"hourly_bonus", "missions", "league", "play"})
        EXPECT_FALSE(find(absent)) << absent;
    EXPECT_TRUE(find("ladder_offline"));
    EXPECT_EQ(text("name"), localized("offline_player_name"));
    // The locked VIP contact still tells what it is.
    tap("vip_locked");
    wait("vip_locked_hint");
}

TEST_F(OfflineLobby, TheSettingsOfferWhatWorksWithoutAPlayer)
{
    tap("settings");
    wait("popup_settings/help");
    EXPECT_FALSE(find("popup_settings/profile"));
    EXPECT_EQ(text("popup_settings/name"), localized("offline_player_name"));
    EXPECT_FALSE(text("popup_settings/user_id").contains(localized("settings_user_id")));

    // A ticket tells of the device alone, and the desk takes it.
    tap("popup_settings/help");
    wait("popup_zendesk_settings/send");
    step(0.5);
    type("popup_zendesk_settings/email", "robin@mail.example");
    type("popup_zendesk_settings/message", "My cards do not load");
    tap("popup_zendesk_settings/send");
    wait("=" + localized("ticket_successfully_message"));
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
}

TEST_F(OfflineLobby, LoggingOutAndEverySignInLeadToTheLoginScreen)
{
    tap("settings");
    tap("popup_settings/logout");
    wait("popup_text_dialogue");
    tap("popup_text_dialogue/yes");
    expectLoginScreen();
    EXPECT_EQ(posts("logout"), 0);

    playOffline();
    tap("rooms");
    expectNotice("offline_rooms_text");
    tap("popup_text_dialogue/yes");
    expectLoginScreen();

    // As does the ladder's panel.
    playOffline();
    tap("ladder_sign_in");
    expectLoginScreen();
}
