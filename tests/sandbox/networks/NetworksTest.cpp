/*
 * Signs players in through Facebook, Google and Apple accounts and checks which proofs of identity
 * are accepted, for how long and how often. Each helper first obtains a token or code from the
 * sandbox's own login pages, then hands it to the game's connect script. The player belongs to the
 * account and not to the token, so tests compare player ids across sign-ins. Expiry is reached by
 * moving the test clock one second past the limit.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Networks : public SandboxTest {
protected:
    QString facebookToken(const QString& account = "Ada Lovelace")
    {
        return toText(
            post("graph/login", {{"account", account}, {"scope", "public_profile,email"}}).at("access_token"));
    }
    // The token travels in the query and the form stays empty, whereas a Google code goes in the
    // form.
    Json connectFacebook(const QString& token) { return post("facebook_connect.php", {}, {{"access_token", token}}); }

    QString googleCode(const QString& account = "Ada Lovelace")
    {
        return toText(post("google/code", {{"account", account}}).at("code"));
    }
    Json connectGoogle(const QString& code) { return post("google_connect.php", {{"auth_code", code}}); }

    QString appleToken(const QString& user) { return toText(post("apple/auth", {{"user", user}}).at("identityToken")); }
    Json connectApple(const QString& user, const QString& token, const QString& device, const QString& name = {},
                      const QString& email = {})
    {
        // The same fields are sent as both form and query. An omitted name or email still goes out
        // as an empty field, which must not erase what the server remembers.
        const Fields table{
            {"apple_id", user}, {"identityToken", token}, {"device_id", device}, {"fullName", name}, {"email", email}};
        return post("appleid_connect.php", table, table);
    }

    // A refusal must explain itself and must not open a session, hence the check that no sid is
    // present.
    static void expectRefused(const Json& reply)
    {
        EXPECT_EQ(reply.at("status"), "error");
        EXPECT_FALSE(toText(reply.at("message")).isEmpty());
        EXPECT_FALSE(reply.contains("sid"));
    }
    static QString playerOf(const Json& reply) { return toText(reply.at("user").at("id")); }
};

TEST_F(Networks, AFacebookTokenLivesAnHourAndARefreshRenewsItOnce)
{
    const QString token = facebookToken();
    const Json first = connectFacebook(token);
    ASSERT_EQ(first.at("status"), "ok");
    EXPECT_EQ(first.at("is_new"), true);
    EXPECT_GE(playerOf(first).size(), 8);
    EXPECT_EQ(first.at("facebook").at("name"), "Ada Lovelace");
    EXPECT_EQ(first.at("facebook").at("first_name"), "Ada");
    EXPECT_EQ(first.at("facebook").at("email"), "ada.lovelace@mail.example");

    // Both the token and the link from account to player have to survive a restart of the server.
    restart();
    const Json again = connectFacebook(token);
    EXPECT_EQ(again.at("is_new"), false);
    EXPECT_EQ(playerOf(again), playerOf(first));

    // 3,601 seconds is one second over the hour.
    nowMs += 3'601'000;
    expectRefused(connectFacebook(token));
    // An expired token can still be exchanged for a new one that leads to the same player. The
    // exchange uses the old token up, so a second try gives an error.
    const QString renewed = toText(post("graph/refresh", {{"access_token", token}}).at("access_token"));
    EXPECT_EQ(playerOf(connectFacebook(renewed)), playerOf(first));
    EXPECT_TRUE(post("graph/refresh", {{"access_token", token}}).contains("error"));

    expectRefused(connectFacebook("made-up"));
    EXPECT_NE(playerOf(connectFacebook(facebookToken("Grace Hopper"))), playerOf(first));
}

TEST_F(Networks, FacebookTellsWhoseTokenItIsAndItsPicture)
{
    const QString token = facebookToken();
    EXPECT_EQ(post("graph/me", {{"access_token", token}}).at("name"), "Ada Lovelace");
    EXPECT_EQ(statusOf(startPost("graph/me/picture", {{"access_token", token}})), 200);
    EXPECT_EQ(statusOf(startPost("graph/me/picture", {{"access_token", "made-up"}})), 400);
}

TEST_F(Networks, AGoogleCodeServesOnceAndOnlyForMinutes)
{
    const QString code = googleCode();
    const Json first = connectGoogle(code);
    ASSERT_EQ(first.at("status"), "ok");
    EXPECT_EQ(first.at("is_new"), true);
    EXPECT_EQ(first.at("google").at("name"), "Ada Lovelace");
    EXPECT_THAT(toText(first.at("google").at("pic")).toStdString(), testing::StartsWith("http://127.0.0.1:"));
    EXPECT_FALSE(toText(first.at("google_access_token")).isEmpty());
    // The code was spent by the first sign-in, although its time is not over.
    expectRefused(connectGoogle(code));

    const Json later = connectGoogle(googleCode());
    EXPECT_EQ(later.at("is_new"), false);
    EXPECT_EQ(playerOf(later), playerOf(first));

    const QString stale = googleCode();
    // 301 seconds is one second over five minutes, and this code was never used, so only its age
    // can refuse it.
    nowMs += 301'000;
    expectRefused(connectGoogle(stale));
    expectRefused(connectGoogle(""));
}

TEST_F(Networks, AnAppleAccountWithoutATokenIsAdmittedOnlyOnThePhoneThatProvedItAndKeepsItsFirstName)
{
    const QString user = "001.apple.0042";
    expectRefused(connectApple(user, "", "phone"));
    // The token is genuine but was issued to another user, so it proves nothing about this one.
    expectRefused(connectApple(user, appleToken("001.someone.else"), "phone"));

    const Json fresh = connectApple(user, appleToken(user), "phone", "Ada Lovelace", "ada@icloud.example");
    ASSERT_EQ(fresh.at("status"), "ok");
    EXPECT_EQ(fresh.at("is_new"), true);

    // No token, name or email is sent here: the phone is admitted because it proved the account
    // above, and the name and email come from what was saved then.
    const Json known = connectApple(user, "", "phone");
    EXPECT_EQ(known.at("is_new"), false);
    EXPECT_EQ(playerOf(known), playerOf(fresh));
    EXPECT_EQ(known.at("apple").at("name"), "Ada Lovelace");
    EXPECT_EQ(known.at("apple").at("email"), "ada@icloud.example");
    expectRefused(connectApple(user, "", "another phone"));

    // Apple names the account only the first time; later sign-ins keep that name.
    const Json again = connectApple(user, appleToken(user), "another phone");
    // A valid token proves the account on any phone, and the player stays the same.
    EXPECT_EQ(playerOf(again), playerOf(fresh));
    EXPECT_EQ(again.at("apple").at("email"), "ada@icloud.example");

    const QString stale = appleToken(user);
    // 601 seconds is one second over ten minutes. This phone is admitted with an empty token, yet
    // a stale one is refused: a bad token is not treated as a missing one.
    nowMs += 601'000;
    expectRefused(connectApple(user, stale, "phone"));
}

} // namespace
} // namespace sandbox
