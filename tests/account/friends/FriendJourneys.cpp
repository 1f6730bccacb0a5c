// A Facebook player's friends, invites and gifts, and a Google player's, driven through the provider against the
// sandbox's Facebook and backend.
#include "account/login/FacebookImpl.h"
#include "clubs/friends/Friend.h"
#include "core/events/FriendEvents.h"
#include "core/events/PlayerEvents.h"
#include "platform/FacebookSdk.h"
#include "sandbox/account/Networks.h"
#include "sandbox/friends/Friends.h"
#include "tests/backend/BackendTest.h"

namespace {

using testing::ElementsAre;

// Sends friend requests through client(), lets the sandbox answer, and reads the outcome from the
// events heard, the requests that arrived and the balances in storage() and player(). SetUp fixes
// the circle of friends and starts listening for friend lists, so that ask() can wait for one list
// more than there were. A listener has to exist before the call or sign-in that raises its event.
// The Google and guest tests share NoFriendsAnswers for the refusals that both providers give, and
// the last test builds the list of excluded ids without the fixture.
class FriendJourneys : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // With the answers set beforehand, the tests here never have to tap a sheet to get through
        // a sign-in or an invite.
        config.setValue("desktop.facebookAnswer", "continue");
        config.setValue("desktop.playGamesAnswer", "continue");
        // Of the five friends, Di and Ed already play and can get gifts, while the other three can
        // be invited. Each new invitee is worth 300 coins, from which the totals below follow.
        sandbox().fixtures().patch("friends", R"({"invite_coins": 300, "circles": [{"accounts": ["Sam Small"],
            "friends": [{"name": "Ana"}, {"name": "Bo"}, {"name": "Cy"}, {"name": "Di", "plays": true},
                        {"name": "Ed", "plays": true}]}]})");
        // Listens from before the sign-in, so a test must compare counts or look at the last list
        // instead of expecting its own list to be the first.
        lists = heard<SocialFriendListResponseEvent>();
    }

    /// Comes back to the lobby as another Facebook account, the way a phone that changed hands would.
    void comeBackAs(const QString& account)
    {
        // The logout has to come before the scene loads, or the start could go on with the account
        // that the SDK still holds instead of the one named next.
        Platform::get<FacebookSdk>().logOut();
        config.setValue("desktop.facebookAccount", account);
        Scene::load("main");
        wait("Lobby");
        step(0.5);
        // The lobby now belongs to somebody else, so the remembered id has to follow.
        playerId = storage().UserID();
    }

    QString idOf(const QString& name)
    {
        // Looks the id up by name, so that no test has to spell out an id of the sandbox's
        // accounts.
        return sandbox::toText(sandbox::facebookAccountNamed(sandbox(), name).at("id"));
    }

    /// The friends of the last list, as the screens make them.
    SocialImpl::Records<Friend> lastList()
    {
        // Needs at least one list to have been heard, because back() has no meaning on an empty
        // one.
        SocialImpl::Records<Friend> friends;
        // An event without a friendList, or with one that is not an array, gives an empty result
        // instead of a failure.
        for (const Value& entry : lists->back().param.get("friendList").tryArray().value_or(Array())) {
            friends.push_back(std::make_shared<Friend>(entry.get("name").text(), entry.get("id").text(),
                                                       entry.get("picture").get("data").get("url").text()));
        }
        return friends;
    }
    QStringList namesOf(const SocialImpl::Records<Friend>& friends)
    {
        QStringList names;
        for (const auto& each : friends)
            names.append(each->FullName());
        return names;
    }
    /// Asks through the provider and waits for the list.
    SocialImpl::Records<Friend> ask(const std::function<void()>& call)
    {
        // The count is taken before the call because a provider may answer within it, as the
        // guest's does. Taken afterwards, such an answer would already be included and the wait
        // would never end.
        const size_t before = lists->size();
        call();
        waitUntil("the friend list", [&] { return lists->size() > before; });
        return lastList();
    }

    // Shared with the listener, which goes on appending while the test runs; ask() and lastList()
    // both read it.
    std::shared_ptr<List<SocialFriendListResponseEvent>> lists;
};

// Follows one invite from the list through the sheet to the payment, and then asks again to see
// that neither a second list nor a cancelled sheet changes what was paid.
TEST_F(FriendJourneys, AFacebookPlayerInvitesTheFriendsWhoDoNotPlayAndIsPaidOncePerNewInvitee)
{
    signInWithFacebook("Sam Small", 0.5);
    // Marks Cy as invited before the first list is asked for. The record maps the friend's id to
    // the name.
    changePlayer([&](sandbox::Player& player) { player.state("friends")["invited"][idOf("Cy").toStdString()] = "Cy"; });

    const auto invitable = ask([] { client().CallGetFriendInviteList(); });
    // Di and Ed drop out because they play and Cy because of the earlier invite, which leaves two
    // of five.
    EXPECT_THAT(namesOf(invitable), ElementsAre("Ana", "Bo"));
    EXPECT_EQ(lists->back().param["isGiftCenterFriendsList"], Value(false));
    // The ids already invited travel to the Graph API as the text of a JSON array, so it is
    // Facebook's answer that leaves them out.
    EXPECT_EQ(requests("graph/me/invitable_friends").back().form["excluded_ids"], "[\"" + idOf("Cy") + "\"]");
    EXPECT_FALSE(invitable[0]->PictureURL().isEmpty());

    // The invite announces itself with this event, and the gift test listens for
    // SocialFriendInviteStartedEvent instead. Both carry friends_count.
    const auto started = heard<SocialGiftInviteStartedEvent>();
    const auto answers = heard<SocialFriendInviteResponseEvent>();
    const auto balances = heard<ServerUserUpdateEvent>();
    const double before = storage().Coins();
    client().CallInviteFriends(invitable);
    waitUntil("the invite's answer", [&] { return !answers->empty(); });
    ASSERT_EQ(started->size(), 1u);
    EXPECT_EQ(started->at(0).param["friends_count"], Value(2));
    EXPECT_EQ(answers->at(0).Status, eStatus::Ok);
    // Two new invitees at 300 coins each make 600.
    EXPECT_EQ(answers->at(0).CoinsGotten, 600);
    EXPECT_EQ(answers->at(0).FriendAmountInvited, 2);
    // The client's balance and the sandbox's record of the player are checked separately, since
    // either could move without the other.
    EXPECT_EQ(storage().Coins(), before + 600);
    EXPECT_EQ(player().coins, qint64(before) + 600);
    ASSERT_FALSE(balances->empty());
    // The update carries both ends of the change, so a listener can show the step from the old
    // balance to the new one.
    EXPECT_EQ(balances->back().param["balance_before"].toDouble(), before);
    EXPECT_EQ(balances->back().param["balance"].toDouble(), before + 600);

    const sandbox::HttpRequest report = requests("create_invite").back();
    // The report is a form with a single JSON text in its json field, so it has to be parsed
    // before its parts can be compared.
    const Dict body = Value::fromJson(report.form["json"].toUtf8())->asDict();
    EXPECT_EQ(body["from_ui"].text(), "lobby");
    EXPECT_EQ(body["fb"].text(), idOf("Sam Small"));
    // The ids are joined by commas in the order of the list, and toNames keeps the same order, so
    // index 1 is Bo in both.
    EXPECT_EQ(body["to"].text(), idOf("Ana") + ',' + idOf("Bo"));
    EXPECT_EQ(body["toNames"][1]["name"].text(), "Bo");
    EXPECT_EQ(sandbox::facebookAppRequests(sandbox()).back().at("message"), "Come check this cool game!");
    EXPECT_EQ(logged(R"(Friends analytics: {"type":"invite_started","friends_count":2})"), 1);
    // The status is logged as a number, and 0 stands for the Ok that was checked above.
    EXPECT_EQ(logged(R"(Friends analytics: {"type":"invite","status":0,"coins":600,"friends":2})"), 1);

    // The invited are left out from then on; a cancelled sheet reports so and tells the backend nothing.
    EXPECT_TRUE(ask([] { client().CallGetFriendInviteList(); }).empty());
    config.setValue("desktop.facebookAnswer", "cancel");
    // Passes the earlier list again, because a fresh one would now be empty and there would be
    // nobody to invite.
    client().CallInviteFriends(invitable);
    waitUntil("the cancelled invite", [&] { return answers->size() == 2; });
    EXPECT_EQ(answers->back().Status, eStatus::Cancelled);
    // The count still stands at the one report of the first invite, and so does the number of app
    // requests below.
    EXPECT_EQ(posts("create_invite"), 1);
    EXPECT_EQ(sandbox::facebookAppRequests(sandbox()).size(), 1u);
    EXPECT_EQ(storage().Coins(), before + 600);
}

TEST_F(FriendJourneys, AGiftGoesToAFriendWhoPlaysOnceADayAndReachesTheirNextLobby)
{
    signInWithFacebook("Sam Small", 0.5);
    const auto giftable = ask([] { client().CallGetGiftSendList(); });
    // The reverse of the invite list: only the two friends with "plays" set can be given
    // something.
    EXPECT_THAT(namesOf(giftable), ElementsAre("Di", "Ed"));
    // Both kinds of list arrive as the same event, and this flag is what tells a screen which one
    // it got.
    EXPECT_EQ(lists->back().param["isGiftCenterFriendsList"], Value(true));

    const auto started = heard<SocialFriendInviteStartedEvent>();
    const auto answers = heard<SocialGiftInviteResponseEvent>();
    const double before = storage().Coins();
    client().CallSendGifts({giftable[0]});
    waitUntil("the gift's answer", [&] { return !answers->empty(); });
    EXPECT_EQ(started->at(0).param["friends_count"], Value(1));
    EXPECT_EQ(answers->at(0).Status, eStatus::Ok);
    // Sending pays the sender nothing, so the balance in the answer is the one from before.
    EXPECT_EQ(answers->at(0).CoinsGotten, 0);
    EXPECT_EQ(answers->at(0).param["balance"].toDouble(), before);
    const Dict body = Value::fromJson(requests("create_request").back().form["json"].toUtf8())->asDict();
    EXPECT_EQ(body["item_id"], Value(666));
    EXPECT_EQ(body["type"].text(), "gift");
    EXPECT_EQ(body["to"].text(), idOf("Di"));

    // Di was given a gift a moment ago and is missing from the next list, while Ed can still get
    // one.
    EXPECT_THAT(namesOf(ask([] { client().CallGetGiftSendList(); })), ElementsAre("Ed"));

    // The check runs by itself when the lobby is reached, so the listener must be in place before
    // Di arrives.
    const auto found = heard<SocialCheckUserGiftsEvent>();
    comeBackAs("Di");
    waitUntil("the gift check", [&] { return !found->empty(); });
    // One gift is worth 50 coins, from one sender.
    EXPECT_EQ(found->back().CoinsGotten, 50);
    EXPECT_EQ(found->back().FriendAmountWhoSentGifts, 1);
}

TEST_F(FriendJourneys, GiftsFromThreeFriendsAreFoundOnArrivalAndCollectedOnce)
{
    // Two friends of the fixture's, and a third.
    sandbox().fixtures().patch("friends",
                               R"({"gifts": [{"to": "Gail Gifted", "from": ["Paulo Reis", "Lucia Ferraz", "Ed"]}]})");
    const auto found = heard<SocialCheckUserGiftsEvent>();
    signInWithFacebook("Gail Gifted", 0.5);
    waitUntil("the gift check", [&] { return !found->empty(); });
    // Three gifts of 50 coins make 150. This only reports what is waiting; the balance moves with
    // the collect below.
    EXPECT_EQ(found->back().CoinsGotten, 150);
    EXPECT_EQ(found->back().FriendAmountWhoSentGifts, 3);

    const auto collected = heard<SocialGiftCollectResponseEvent>();
    const double before = storage().Coins();
    client().CallCollectAllGifts();
    waitUntil("the collect", [&] { return !collected->empty(); });
    EXPECT_EQ(collected->at(0).Status, eStatus::Ok);
    EXPECT_EQ(collected->at(0).CoinsGotten, 150);
    EXPECT_EQ(storage().Coins(), before + 150);
    // A second collect still gets an answer, with 0 coins, so a screen that waits for it can go
    // on.
    client().CallCollectAllGifts();
    waitUntil("the second collect", [&] { return collected->size() == 2; });
    EXPECT_EQ(collected->at(1).CoinsGotten, 0);
    EXPECT_EQ(player().coins, qint64(before) + 150);
}

TEST_F(FriendJourneys, AnswersThatLackTheirCountsChangeNoBalanceAndReportAFailure)
{
    signInWithFacebook("Sam Small", 0.5);
    const double before = storage().Coins();
    const auto invites = heard<SocialInviteResponseEvent>();
    const auto invited = heard<SocialFriendInviteResponseEvent>();
    const auto collected = heard<SocialGiftCollectResponseEvent>();
    const auto found = heard<SocialCheckUserGiftsEvent>();

    // The reply holds a word where the client reads a number. The invite is then reported as
    // cancelled and nothing is paid.
    patchReplies("create_invite", {{"apprved_list", "two"}});
    client().CallInviteFriends(ask([] { client().CallGetFriendInviteList(); }));
    waitUntil("the invite's answer", [&] { return !invited->empty(); });
    EXPECT_EQ(invited->back().Status, eStatus::Cancelled);

    // A null count is treated as a failure too, but the collect reports it as Error where the
    // invite said Cancelled.
    patchReplies("accept_request", {{"accepted_requests", nullptr}});
    client().CallCollectAllGifts();
    waitUntil("the collect", [&] { return !collected->empty(); });
    EXPECT_EQ(collected->back().Status, eStatus::Error);
    // Checked after both broken replies, so it covers the invite as well as the collect.
    EXPECT_EQ(storage().Coins(), before);

    // Two gifts from one friend are one sender; a gift without its coins spoils the check.
    patchReplies("list_requests", {{"items",
                                    {{{"from", {{"id", "1"}}}, {"item", {{"coins", 20}}}},
                                     {{"from", {{"id", "1"}}}, {"item", {{"coins", 30}}}},
                                     {{"item", {{"coins", 5}}}}}}});
    client().CallCheckIfUserGotGifts();
    waitUntil("the gift check", [&] { return !found->empty(); });
    EXPECT_EQ(found->back().CoinsGotten, 55);
    EXPECT_EQ(found->back().FriendAmountWhoSentGifts, 1);
    // Coins that are not a number raise no event at all. The round trip gives the reply time to
    // arrive, after which the count must still be the one from before.
    patchReplies("list_requests", {{"items", {{{"from", {{"id", "1"}}}, {"item", {{"coins", "many"}}}}}}});
    client().CallCheckIfUserGotGifts();
    roundTrip();
    EXPECT_EQ(found->size(), 1u);

    // A failing Graph API is logged, and nothing answers.
    const size_t listsBefore = lists->size();
    // The two lists are made to fail in different ways: a scripted error on a single request for
    // the friends, and a setting that fails the Graph API for the invitable ones.
    fault("script graph/me/friends error 1 times");
    client().CallGetGiftSendList();
    roundTrip();
    config.setValue("desktop.facebookGraph", "fail");
    client().CallGetFriendInviteList();
    roundTrip();
    EXPECT_EQ(lists->size(), listsBefore);
    EXPECT_EQ(logged("The friends did not come"), 1);
    EXPECT_EQ(logged("The invitable friends did not come"), 1);
    // This event is not SocialFriendInviteResponseEvent, which did arrive above; nothing in the
    // test may raise it.
    EXPECT_TRUE(invites->empty());
}

/// What a provider without friends to offer answers, so that the screens that asked stop waiting.
struct NoFriendsAnswers {
    // Expected to hold exactly two lists, so the fixture's own listener fits as long as the
    // sign-in brought none.
    std::shared_ptr<List<SocialFriendListResponseEvent>> lists;
    std::shared_ptr<List<SocialFriendInviteResponseEvent>> invites;
    std::shared_ptr<List<SocialGiftInviteResponseEvent>> gifts;

    // The caller must have asked for the invite list first and the gift list second, and sent one
    // invite and one gift, since the answers are checked by position. A failed ASSERT here leaves
    // only this method, not the test that called it.
    void expectEachRefused() const
    {
        ASSERT_EQ(lists->count(), 2);
        EXPECT_EQ(lists->at(0).param["isGiftCenterFriendsList"], Value(false));
        EXPECT_EQ(lists->at(1).param["isGiftCenterFriendsList"], Value(true));
        // A refusal leaves the friendList out altogether, which differs from a list that came back
        // empty.
        for (const auto& list : *lists)
            EXPECT_FALSE(list.param.contains("friendList"));
        ASSERT_EQ(invites->count(), 1);
        EXPECT_EQ(invites->at(0).Status, eStatus::Cancelled);
        ASSERT_EQ(gifts->count(), 1);
        EXPECT_EQ(gifts->at(0).Status, eStatus::Cancelled);
    }
};

TEST_F(FriendJourneys, AGooglePlayerAsksOnlyForTheExcludedIdsAndCollectsTheBonusAsItComes)
{
    launch();
    tap("login_google");
    wait("Lobby");
    step(0.5);
    const int before = posts("cmd.php");
    const NoFriendsAnswers answers{lists, heard<SocialFriendInviteResponseEvent>(),
                                   heard<SocialGiftInviteResponseEvent>()};
    client().CallGetFriendInviteList();
    client().CallGetGiftSendList();
    client().CallInviteFriends({std::make_shared<Friend>("Ana", "1", "")});
    client().CallSendGifts({std::make_shared<Friend>("Ana", "1", "")});
    client().CallCheckIfUserGotGifts();
    roundTrip();
    // Five calls cause a single post, the one for the excluded ids. The gift list, the invite, the
    // gift and the gift check stay off the network.
    EXPECT_EQ(posts("cmd.php"), before + 1);
    EXPECT_EQ(posts("get_invite_excluded_ids"), 1);
    answers.expectEachRefused();
    EXPECT_TRUE(requests("graph/me/apprequests").empty());

    // With three requests accepted and a bonus of 50, the answer must say 50 and not 3 x 50 = 150:
    // the bonus is already the total.
    patchReplies("accept_request", {{"bonus_coins", 50}, {"accepted_requests", 3}});
    const auto collected = heard<SocialGiftCollectResponseEvent>();
    client().CallCollectAllGifts();
    waitUntil("the collect", [&] { return !collected->empty(); });
    EXPECT_EQ(collected->at(0).Status, eStatus::Ok);
    EXPECT_EQ(collected->at(0).CoinsGotten, 50);
    EXPECT_FALSE(collected->at(0).param.contains("balance_before"));
}

TEST_F(FriendJourneys, AGuestIsAnsweredAtOnceThatThereAreNoFriendsAndNoGiftsToCollect)
{
    signInAndStay(0.5);
    const int before = posts("cmd.php");
    const NoFriendsAnswers answers{lists, heard<SocialFriendInviteResponseEvent>(),
                                   heard<SocialGiftInviteResponseEvent>()};
    const auto collected = heard<SocialGiftCollectResponseEvent>();
    client().CallGetFriendInviteList();
    client().CallGetGiftSendList();
    client().CallInviteFriends({std::make_shared<Friend>("Ana", "1", "")});
    client().CallSendGifts({std::make_shared<Friend>("Ana", "1", "")});
    client().CallCollectAllGifts();
    // Checked before any round trip, which proves that the answers were raised within the calls
    // themselves. The round trip afterwards gives a stray post time to show up.
    answers.expectEachRefused();
    ASSERT_EQ(collected->count(), 1);
    EXPECT_EQ(collected->at(0).Status, eStatus::Error);
    roundTrip();
    EXPECT_EQ(posts("cmd.php"), before);
}

TEST(createExcludedIDList, OnlyNumberedEntriesWithIdAndNameAreExcludedAndTheListStopsPastTenThousandCharacters)
{
    // Nothing to exclude gives an empty text, not "[]".
    EXPECT_EQ(FacebookImpl::createExcludedIDList({}), "");
    // One entry for each way to fall out: a value that is no record, a key that is no number, and
    // a record without a name. The last entry stays and shows that quotes in an id are escaped.
    const Dict mixed{{"status", "ok"},
                     {"0", Dict{{"id", "11"}, {"name", "Ana"}}},
                     {"x", Dict{{"id", "12"}, {"name", "Bo"}}},
                     {"1", Dict{{"id", "13"}}},
                     {"2", Dict{{"id", "say \"hi\""}, {"name", "Cy"}}}};
    EXPECT_EQ(FacebookImpl::createExcludedIDList(mixed), R"(["11","say \"hi\""])");

    // Each id has 16 digits, which with two quotes and a comma makes 19 characters. Entry 526
    // brings the text to 9,995 characters and entry 527 to 10,014, so it ends there instead of at
    // about 19,000.
    const Dict many;
    for (int i = 0; i < 1000; ++i)
        many.set(QString::number(i), Dict{{"id", QString::number(1'000'000'000'000'000LL + i)}, {"name", "F"}});
    const QString text = FacebookImpl::createExcludedIDList(many);
    const std::optional<Value> parsed = Value::fromJson(text.toUtf8());
    // The text is cut between entries and still closed, so it parses as an array.
    ASSERT_TRUE(parsed && parsed->isArray());
    EXPECT_GT(text.size(), 10'000);
    EXPECT_LT(text.size(), 10'000 + 20);
    EXPECT_LT(parsed->asArray().count(), 1000);
}

} // namespace
