// No log holds what signs a player in with a social network (tokens, codes, the Apple identifier, the networks' raw
// answers), the phone's push token or the address a player writes to the support desk from.
#include "account/link/GuestLink.h"
#include "clubs/friends/Friend.h"
#include "core/events/FriendEvents.h"
#include "engine/widgets/InputField.h"
#include "tests/backend/BackendTest.h"
#include "tests/faults/LogSecrets.h"
#include "ui/popups/PopupManager.h"

namespace {

class NetworkCredentials : public BackendTest {
protected:
    // Loads the main scene again without a logout or a tap on a login button, so the lobby has to
    // be reached with the sign-in that was kept. This puts a returning player's start into the
    // logs too.
    void restart()
    {
        Scene::load("main");
        frames();
        wait("Lobby");
    }
};

TEST_F(NetworkCredentials, StayOutOfEveryLog)
{
    for (const char* setting : {"facebookAnswer", "playGamesAnswer", "appleAnswer"})
        config.setValue(QString("desktop.") + setting, "continue");
    launch();
    for (const char* button : {"login_facebook", "login_google"}) {
        tap(button);
        wait("Lobby");
        restart();
        // The login buttons come back only after a logout, and the next network's turn starts from
        // them.
        client().Logout();
        wait("login_buttons");
    }
    // No button is tapped for Apple: the stored method is set while signed out, and loading the
    // main scene then signs in with it.
    Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
    Scene::load("main");
    wait("Lobby");
    restart();

    // Gathered after the last sign-in, so that it covers them all. The count is asserted before
    // the search because a short or empty list would let the search pass without looking for much.
    const QStringList secrets = sentSecrets(*this);
    // Two Facebook tokens, two Google codes and the token for them, an Apple identifier and its token.
    ASSERT_GE(secrets.size(), 7);

    expectNoneLogged(*this, secrets);
}

TEST_F(NetworkCredentials, NoTokenCodeIdentifierOrSupportAddressStandsWholeInALog)
{
    const QtMessagesHeard sandboxSaid;
    for (const char* setting : {"facebookAnswer", "playGamesAnswer", "appleAnswer"})
        config.setValue(QString("desktop.") + setting, "continue");
    // The one the backend knows, and the one the player writes to the desk from.
    const QString address = "ann.private@mail.example";
    const QString written = "ann.work@mail.example";
    // Has to come before the sign-in, whose reply carries the address. The form is later expected
    // to open with it filled in.
    patchLogin({{"user_info", {{"email", address.toStdString()}, {"email_is_verified", true}}}});

    // A guest who files a ticket from the address the backend knows, and links the account to Google.
    signIn();
    PopupManager::GetInstance()->AddPopup("popup_zendesk", false, "popup_zendesk_settings", true);
    wait("popup_zendesk_settings/send");
    step(0.5);
    ASSERT_EQ(text("popup_zendesk_settings/email"), address);
    // The known address is cleared before the other is typed, so that the ticket carries the
    // written one alone.
    qobject_cast<InputField*>(wait("popup_zendesk_settings/email"))->setText({});
    type("popup_zendesk_settings/email", written);
    type("popup_zendesk_settings/message", "My coins did not arrive");
    tap("popup_zendesk_settings/send");
    waitGone("popup_zendesk_settings");
    // Shows that the written address really reached the backend, as its absence from the logs
    // would otherwise prove little.
    sandbox().players().transaction([&] {
        EXPECT_EQ(sandbox().players().shared("support_tickets").at(0).at("requester").at("email"),
                  written.toStdString());
    });
    GuestLink::LinkGoogle();
    waitUntil("the Google sign-in", [&] { return client().envType() == eSocialEnvType::GoogleImpl; });
    wait("Lobby");
    step(1);

    // Then each network's own sign-in, the push registration coming with every one.
    client().Logout();
    wait("login_buttons");
    tap("login_facebook");
    wait("Lobby");
    step(1);
    client().Logout();
    wait("login_buttons");
    Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
    Scene::load("main");
    wait("Lobby");
    step(1);

    ASSERT_FALSE(pushToken(*this).isEmpty());
    EXPECT_GT(logged("Received token"), 0) << "the phone registered for pushes";
    // The known address came with the login reply and was wiped from the form before sending, so
    // it is added by hand to the secrets that were sent.
    const QStringList secrets = sentSecrets(*this) + QStringList{address};
    EXPECT_TRUE(secrets.contains(written) && secrets.contains(pushToken(*this))) << secrets.join(", ").toStdString();
    // The two addresses, the push token, the link's and the sign-in's codes and the token for them, a Facebook token,
    // an Apple identifier and its token.
    ASSERT_GE(secrets.size(), 9) << secrets.join(", ").toStdString();
    expectNoneLogged(*this, secrets);
}

TEST_F(NetworkCredentials, TheContactDetailsAndTheirCodesStandWholeInNoLog)
{
    const QtMessagesHeard sandboxSaid;
    // Fixes the code beforehand, so the test can type it for both the email and the phone.
    sandbox().fixtures().patch("profile", R"({"verification": {"code": "730519"}})");
    const auto fill = [this](const QString& field, const QString& value) {
        qobject_cast<InputField*>(wait("popup_contact_info/" + field))->setText({});
        type("popup_contact_info/" + field, value);
    };
    // Used twice in a row, so it ends by waiting for the code page to go. Otherwise the phone's
    // turn could find the email's page still open and type into that.
    const auto verify = [&] {
        wait("popup_contact_info/code_page");
        fill("code", "730519");
        tap("popup_contact_info/verify");
        waitGone("popup_contact_info/code_page");
    };
    signIn();
    PopupManager::GetInstance()->CloseAll();
    step(1);
    tap("settings");
    tap("popup_settings/profile");
    fill("email", "ann.private@mail.example");
    tap("popup_contact_info/submit_email");
    verify();
    tap("popup_contact_info/phone_tab");
    fill("country_code", "55");
    fill("phone", "11 98765-4321");
    tap("popup_contact_info/submit_phone");
    verify();
    wait("popup_contact_info/sms_page");
    restart();

    const QStringList secrets = sentSecrets(*this);
    // The phone is looked for as it is sent, with a plus, the country code and the number joined:
    // 55 and 11 98765-4321 give +5511 98765-4321.
    for (const char* sent : {"ann.private@mail.example", "+5511 98765-4321", "730519"})
        EXPECT_TRUE(secrets.contains(sent)) << sent;
    expectNoneLogged(*this, secrets);
}

TEST_F(NetworkCredentials, TheInvitableFriendsAreLoggedWithoutTheLinksThatCarryTheToken)
{
    config.setValue("desktop.facebookAnswer", "continue");
    sandbox().fixtures().patch("friends", R"({"graph_page_size": 50})");
    signInWithFacebook("Fern Friendly", 0.5);
    // Listening starts before the call, so that the answer can't be missed.
    const auto lists = heard<SocialFriendListResponseEvent>();
    client().CallGetFriendInviteList();
    waitUntil("the friend list", [&] { return !lists->empty(); });
    EXPECT_EQ(lists->back().param["friendList"].asArray().count(), 50);
    // The answer must be in the log once, so the token's absence can't come from nothing having
    // been logged.
    EXPECT_EQ(logged("Invitable friends: {\"data\""), 1);
    const sandbox::HttpRequest asked = requests("graph/me/invitable_friends").back();
    // The token may travel in the form or in the query, and the part that is missing adds nothing
    // to the text.
    const QString token = asked.form["access_token"] + asked.query["access_token"];
    ASSERT_FALSE(token.isEmpty());
    expectNoneLogged(*this, {token});
}

TEST_F(NetworkCredentials, AnAppRequestAndASharedLinkAreLoggedWithoutTheFriendsTheyWentTo)
{
    config.setValue("desktop.facebookAnswer", "continue");
    signInWithFacebook("Fern Friendly", 0.5);
    const auto lists = heard<SocialFriendListResponseEvent>();
    client().CallGetGiftSendList();
    waitUntil("the gift list", [&] { return !lists->empty(); });
    const Array friends = lists->back().param["friendList"].asArray();
    ASSERT_FALSE(friends.empty());
    const Value first = friends[0];
    const auto answers = heard<SocialGiftInviteResponseEvent>();
    client().CallSendGifts({std::make_shared<Friend>(first["name"].text(), first["id"].text(), "")});
    waitUntil("the gift's answer", [&] { return !answers->empty(); });
    client().WinTournament(1'000);
    // The shared link is awaited through its log line, which is also what the checks below read.
    waitUntil("the shared link", [&] { return logged("LastResponse: Success Response:") > 0; });

    EXPECT_EQ(logged(R"(onFacebookSendGiftCallback raw result: {"request":)"), 1);
    // One gift went to one friend, so the log gives the number 1 where the friends' identifiers
    // would stand. The search at the end looks only for the token, which leaves this line to cover
    // the friends.
    EXPECT_EQ(logged(R"("to":"1 friends")"), 1);
    EXPECT_EQ(logged("LastResponse: Success Response:\n{\"postId\""), 1);
    const QString token = requests("graph/me/apprequests").back().form["access_token"];
    ASSERT_FALSE(token.isEmpty());
    expectNoneLogged(*this, {token});
}

} // namespace
