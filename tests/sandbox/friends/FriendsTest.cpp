// Friends on Facebook, app requests, and the backend's invites and gifts, with the circles of the friends fixture.
#include "sandbox/friends/Friends.h"
#include "sandbox/account/Networks.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

// Fixture for a player who signs in through the sandbox's Facebook. Requests to graph/ act for the
// Facebook account through `token`, while command() acts for the player through the session, so
// signInAs() has to set both.
class Friends : public SandboxTest {
protected:
    /// Signs in with Facebook as that account; the requests carry its session from then on.
    QString signInAs(const QString& account)
    {
        // Two steps, as a client does it: the account gets an access token, and
        // facebook_connect.php exchanges that for a session and a player. Switching accounts
        // replaces the token, sid and player id together, so that coins() and later calls follow
        // the new player.
        token = toText(post("graph/login", {{"account", account}, {"scope", "user_friends"}}).at("access_token"));
        const Json reply = post("facebook_connect.php", {}, {{"access_token", token}});
        sessionId = toText(reply.at("sid"));
        playerId = toText(reply.at("user").at("id"));
        return playerId;
    }
    // Takes the form by value because it adds the current token to it; a test can set `token` to
    // something invalid to see the call fail.
    Json graph(const QString& path, Fields form = {})
    {
        form.insert("access_token", token);
        return post("graph/" + path, form);
    }
    QStringList namesOf(const Json& answer)
    {
        QStringList names;
        for (const Json& entry : answer.at("data"))
            names.append(toText(entry.at("name")));
        return names;
    }
    QString idOf(const QString& name) { return toText(facebookAccountNamed(*server, name).at("id")); }
    QString idsOf(const QStringList& names)
    {
        QStringList ids;
        for (const QString& name : names)
            ids.append(idOf(name));
        return ids.join(',');
    }
    /// Sends the app request, and gives its id.
    QString appRequest(const QStringList& names)
    {
        return toText(
            graph("me/apprequests", {{"to", idsOf(names)}, {"message", "Come check this cool game!"}}).at("request"));
    }
    // Tells the backend about an app request already sent through Facebook. `names` may differ
    // from the request's real recipients, which is how the tests claim too much.
    Json report(const QString& action, const QString& request, const QStringList& names)
    {
        const Json body = {{"request_id", request.toStdString()}, {"to", idsOf(names).toStdString()}};
        return command(action, {{"json", QString::fromStdString(body.dump())}});
    }
    // Sam has three friends who do not play (Ana, Bo, Cy) and two who do (Di, Ed). Invites concern
    // the first group and gifts the second. Tests call this before signing in.
    void smallCircle()
    {
        server->fixtures().patch("friends", R"({"circles": [{"accounts": ["Sam Small"],
            "friends": [{"name": "Ana"}, {"name": "Bo"}, {"name": "Cy"}, {"name": "Di", "plays": true},
                        {"name": "Ed", "plays": true}]}], "invite_coins": 100})");
    }
    qint64 coins() { return player().coins; }

    // Access token of the account that signed in last; graph() sends it with each call.
    QString token;
};

TEST_F(Friends, TheFixturesCircleGivesItsPlayersToMeFriendsAndTheRestToInvitableFriends)
{
    signInAs("Fern Friendly");
    const Json playing = graph("me/friends", {{"fields", "name,picture.width(129).height(126)"}, {"limit", "2000"}});
    const Json invitable = graph("me/invitable_friends");
    EXPECT_EQ(playing.at("data").size(), 60u);
    EXPECT_EQ(invitable.at("data").size(), 120u);
    EXPECT_THAT(namesOf(invitable).mid(0, 4),
                ElementsAre("Ana Maria Silva", "Mario Anders", "Anabel", "Beatriz Costa"));
    EXPECT_EQ(namesOf(playing).first(), "Paulo Reis");
    const QStringList all = namesOf(invitable) + namesOf(playing);
    // 60 + 120 names without a repeat: nobody is in both lists, and no two friends share a name.
    EXPECT_EQ(QSet(all.begin(), all.end()).size(), 180);
    // A search for "An" by the start of the name should find exactly these two. "Mario Anders" is
    // there as a name that matches further in.
    for (const QString& name : all)
        EXPECT_FALSE(name.startsWith("An") && name != "Ana Maria Silva" && name != "Anabel") << name.toStdString();

    // Pictures come from the sandbox, and whoever plays has a player.
    const QString picture = toText(playing.at("data").at(0).at("picture").at("data").at("url"));
    // The picture's address is absolute, so the server's own address is cut off to leave the path
    // that startPost() expects.
    EXPECT_EQ(statusOf(startPost(picture.mid(server->httpUrl().size()))), 200);
    EXPECT_TRUE(server->players().findByLogin("facebook", idOf("Paulo Reis")));
    EXPECT_FALSE(server->players().findByLogin("facebook", idOf("Anabel")));

    // Exclusion comes before the limit: with Anabel, the third, left out, Beatriz Costa moves up
    // and the answer still has 3 names.
    const Json fewer =
        graph("me/invitable_friends", {{"excluded_ids", "[\"" + idOf("Anabel") + "\"]"}, {"limit", "3"}});
    EXPECT_THAT(namesOf(fewer), ElementsAre("Ana Maria Silva", "Mario Anders", "Beatriz Costa"));
    // The list is a JSON array sent as text, and broken JSON gives an error instead of being
    // ignored.
    EXPECT_TRUE(graph("me/invitable_friends", {{"excluded_ids", "[\"1"}}).contains("error"));
    token = "made-up";
    EXPECT_TRUE(graph("me/friends").contains("error"));
}

TEST_F(Friends, AnInvitePaysOncePerNewInviteeAndOnlyForARequestThatThePlayerSentToThem)
{
    smallCircle();
    signInAs("Sam Small");
    const qint64 before = coins();
    // This account is not in Sam's circle. The refused request must not be recorded either, as the
    // count of 1 below shows.
    EXPECT_TRUE(graph("me/apprequests", {{"to", idOf("Nobody Known")}}).contains("error"));

    const QString first = appRequest({"Ana", "Bo"});
    ASSERT_EQ(facebookAppRequests(*server).size(), 1u);
    EXPECT_EQ(facebookAppRequests(*server).at(0).at("from"), idOf("Sam Small").toStdString());
    Json reply = report("create_invite", first, {"Ana", "Bo"});
    EXPECT_EQ(reply.at("apprved_list"), Json::array({idOf("Ana").toStdString(), idOf("Bo").toStdString()}));
    // Two new invitees at 100 coins each. The reply's total, the score in its update and the
    // stored player must agree.
    EXPECT_EQ(reply.at("coins_all_invite"), 200);
    EXPECT_EQ(reply.at("update").at("score").at("coins"), before + 200);
    EXPECT_EQ(coins(), before + 200);

    // Again, with one who plays and one new: only the new one pays.
    const QString second = appRequest({"Ana", "Di", "Cy"});
    // Ana has been paid for and Di already plays, so only Cy counts: 200 + 100 = 300.
    reply = report("create_invite", second, {"Ana", "Di", "Cy"});
    EXPECT_EQ(reply.at("apprved_list"), Json::array({idOf("Cy").toStdString()}));
    EXPECT_EQ(coins(), before + 300);
    // Repeating a valid report is no error; it simply pays 0.
    EXPECT_EQ(report("create_invite", second, {"Cy"}).at("coins_all_invite"), 0);

    // A request that went to others, or that another player sent, pays nothing.
    EXPECT_EQ(report("create_invite", first, {"Cy"}).at("status"), "error");
    // An id that belongs to none of Sam's requests.
    EXPECT_EQ(report("create_invite", "1", {"Ana"}).at("status"), "error");
    signInAs("Di");
    // The request exists and did go to Ana, but Sam sent it and not Di.
    EXPECT_EQ(report("create_invite", first, {"Ana"}).at("status"), "error");

    signInAs("Sam Small");
    // The answer is an object with the keys "0", "1", "2" in place of an array. It holds the three
    // who were invited and paid for, and not Di, who already played.
    const Json excluded = command("get_invite_excluded_ids");
    EXPECT_EQ(excluded.at("0").at("name"), "Ana");
    EXPECT_EQ(excluded.at("2").at("id"), idOf("Cy").toStdString());
    EXPECT_FALSE(excluded.contains("3"));
    EXPECT_EQ(coins(), before + 300);
}

TEST_F(Friends, AFriendGetsOneGiftADayWhichPaysOnce)
{
    smallCircle();
    signInAs("Sam Small");
    // Asks about Di and Ed; the "gift" list in the answer names those who already had a gift from
    // Sam today.
    const Json ids = {{"friend_ids", {idOf("Di").toStdString(), idOf("Ed").toStdString()}}};
    const Fields asked{{"json", QString::fromStdString(ids.dump())}};
    EXPECT_EQ(command("request_user_ids", asked).at("users_sent").at("gift"), Json::array());

    const QString request = appRequest({"Di", "Ed"});
    // The request went to both, but only Di is reported, so only Di gets a gift and Ed's is still
    // free.
    EXPECT_EQ(report("create_request", request, {"Di"}).at("gifted").size(), 1u);
    // A new request does not bring Di a second gift on the same day; Ed gets his first.
    EXPECT_EQ(report("create_request", appRequest({"Di", "Ed"}), {"Di", "Ed"}).at("gifted"),
              Json::array({idOf("Ed").toStdString()}));
    EXPECT_EQ(command("request_user_ids", asked).at("users_sent").at("gift").size(), 2u);
    // Ana does not play, so a gift to her is left out without an error.
    EXPECT_EQ(report("create_request", appRequest({"Ana"}), {"Ana"}).at("gifted"), Json::array());

    signInAs("Di");
    const qint64 before = coins();
    // One entry, although three requests were sent to Di or Ed and two of them reached Di: what
    // counts is the gift, not the app request.
    const Json pending = command("list_requests", {{"all", "true"}});
    ASSERT_EQ(pending.at("items").size(), 1u);
    EXPECT_EQ(pending.at("items").at(0).at("from").at("name"), "Sam Small");
    EXPECT_EQ(pending.at("items").at(0).at("item").at("coins"), 50);
    const Json accepted = command("accept_request", {{"all", "true"}});
    EXPECT_EQ(accepted.at("bonus_coins"), 50);
    EXPECT_EQ(accepted.at("accepted_requests"), 1);
    EXPECT_EQ(accepted.at("update").at("score").at("coins"), before + 50);
    // Accepting uses the gift up. A second call succeeds with nothing to accept and leaves the
    // coins as they are.
    EXPECT_EQ(command("accept_request", {{"all", "true"}}).at("accepted_requests"), 0);
    EXPECT_EQ(coins(), before + 50);

    // The next day the same friend may have another.
    nowMs += 86'400'000;
    signInAs("Sam Small");
    EXPECT_EQ(command("request_user_ids", asked).at("users_sent").at("gift"), Json::array());
    EXPECT_EQ(report("create_request", appRequest({"Di"}), {"Di"}).at("gifted").size(), 1u);
}

TEST_F(Friends, TheFixturesGiftsArriveOnceAndAreWorthWhatItSays)
{
    // Changes only the worth of a gift; the circles and Gail's waiting gifts still come from the
    // fixture.
    server->fixtures().patch("friends", R"({"gift_coins": 500})");
    signInAs("Gail Gifted");
    const qint64 before = coins();
    const Json pending = command("list_requests", {{"all", "true"}});
    ASSERT_EQ(pending.at("items").size(), 3u);
    EXPECT_EQ(pending.at("items").at(2).at("from").at("name"), "Tomas Brandt");
    EXPECT_EQ(command("accept_request", {{"all", "true"}}).at("accepted_requests"), 3);
    // Three gifts at the patched 500 coins each.
    EXPECT_EQ(coins(), before + 1500);
    // That the gifts were delivered must be stored with the player, or signing in after a restart
    // would bring the fixture's three again.
    restart();
    signInAs("Gail Gifted");
    EXPECT_EQ(command("list_requests").at("items").size(), 0u);
}

} // namespace
} // namespace sandbox
