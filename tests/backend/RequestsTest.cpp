/*
 * Checks how the backend client sends its calls and ends them: what a request carries, which
 * callback hears the outcome, when a time-out retries or drops a request, and what logging out or
 * deleting the account leaves in storage. Tests sign in first and, where a failure is wanted, use
 * fault() to tell the sandboxed backend how to treat an action before that action is sent. They
 * then move time on with step() or roundTrip() and compare the posts the sandbox counted with the
 * callbacks and events heard.
 */
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/FriendEvents.h"
#include "tests/backend/BackendTest.h"
#include "ui/effects/EffectManager.h"

namespace {

class Requests : public BackendTest {
protected:
    /// Posts an action, and gives what its callbacks get: "reply:" or "error:" and the keys.
    std::shared_ptr<QStringList> post(const QString& action, int retries = -1)
    {
        // Shared by the callbacks and the test, so a callback that comes after post() has returned
        // still has a list to write to. A failure with the single key error is noted as
        // "error:error", and a reply without keys as "reply:".
        const auto outcomes = std::make_shared<QStringList>();
        const auto note = [outcomes](const QString& kind) {
            return [outcomes, kind](const Dict& reply) {
                const List<QString> keys = reply.keys();
                outcomes->append(kind + QStringList(keys.begin(), keys.end()).join(','));
            };
        };
        client().callAPI("cmd.php", {{"action", action}}, {}, note("reply:"), note("error:"), retries);
        return outcomes;
    }

    // With nothing added to the four seconds, a step of 4.1 is enough to get past a time-out.
    void shortenTimeOut()
    {
        SettingsVO().setAPITimeout(4);
        SettingsVO().setAPITimeoutIncrease(0);
    }
};

TEST_F(Requests, CarryTheDefaultsUnlessTheyHaveTheirOwnAndEscapeEverything)
{
    const QString awkward = "a&b=c +%é#?";
    // The value holds a separator and a sid of its own. Unescaped, it would reach the backend as a
    // second field and upset the comparison of the query below.
    config.setValue("device.id", "phone&sid=1");
    signIn();
    // The query is compared as a whole, so a default that the expected fields do not list has to
    // be taken out first.
    client().defaultGetParam.remove("advertiser_id");
    client().defaultPostParam = {{"kept", "default"}, {"replaced", "default"}};
    client().callAPI("cmd.php", {{"action", "echo"}, {"network", awkward}}, {{"replaced", awkward}});
    roundTrip();

    const sandbox::HttpRequest request = requests("echo").at(0);
    EXPECT_EQ(request.query, (sandbox::Fields{{"action", "echo"},
                                              {"network", awkward},
                                              {"token", Storage::GuestAccessToken()},
                                              {"sid", client().GetUserVO()->SessionID()},
                                              {"device_id", "phone&sid=1"},
                                              {"uid", playerId},
                                              {"platform", "Android"},
                                              {"ver", Storage::AppVersionNumber()}}));
    // The call's own value for replaced beats the default, while kept is sent although the call
    // does not name it.
    EXPECT_EQ(request.form, (sandbox::Fields{{"kept", "default"}, {"replaced", awkward}}));
    EXPECT_FALSE(requests("mobile/status.htm").at(0).query.contains("sid"));
}

TEST_F(Requests, ReachTheRightCallbackAndAreNotRetriedAfterAnAnswer)
{
    signIn();
    const auto responses = heard<SocialResponseEvent>();
    // A refusal is still a readable reply, so it reaches the reply callback, as does a reply with
    // no keys. The error callback is for the malformed answer and the error.
    const std::pair<QString, QStringList> cases[] = {{"refuse", {"reply:status,error"}},
                                                     {"empty", {"reply:"}},
                                                     {"malformed", {"error:error"}},
                                                     {"error", {"error:error"}}};
    for (const auto& [effect, expected] : cases) {
        fault("action echo " + effect);
        const auto outcomes = post("echo");
        roundTrip();
        EXPECT_EQ(*outcomes, expected) << effect.toStdString();
    }
    // One event and one post for each of the four cases: an answer ends the request even when it
    // cannot be read, although post() leaves the retries at their default.
    EXPECT_EQ(responses->count(), 4);
    EXPECT_EQ(posts("echo"), 4);
}

// A dropped request ends through its failure, so that whatever waits for it is freed; one that keeps the countdown is
// posted again instead.
TEST_F(Requests, ATimeOutDropsTheOtherRequestsButNoOtherTask)
{
    signIn();
    shortenTimeOut();
    // This answer is due after 5 seconds, past the time-out at 4 but within the 6.1 stepped below.
    // If it were still delivered, the list of the first request would hold a second entry.
    fault("action first delay 5");
    fault("action verdict stall 1 times");
    fault("action second stall 1 times");
    const auto first = post("first");
    const auto verdict = std::make_shared<QStringList>();
    client().callForVerdict(
        {{"action", "verdict"}}, {}, [verdict](const Dict&) { verdict->append("reply"); },
        [verdict](const Dict&) { verdict->append("error"); });
    const auto second = post("second");
    bool hasRun = false;
    // Due at 5 seconds, after the time-out has cleared the other requests, so its having run by
    // 6.1 shows that tasks of other kinds are left alone.
    SocialEngine::instance->RunLater(5, [&] { hasRun = true; });
    step(4.1);
    awaitPosts("second", 2);
    step(2);

    EXPECT_EQ(posts("first"), 1);
    EXPECT_EQ(*first, QStringList{"error:error"});
    // The verdict is posted a second time where the first request is not, and its caller hears the
    // reply alone, with no error before it.
    EXPECT_EQ(posts("verdict"), 2);
    EXPECT_EQ(*verdict, QStringList{"reply"});
    EXPECT_EQ(second->size(), 1);
    EXPECT_TRUE(hasRun);
}

TEST_F(Requests, AnyReplyEndsTheOneCountdown)
{
    signIn();
    shortenTimeOut();
    const auto lost = heard<ServerConnectionLostEvent>();
    fault("action second stall");
    post("first");
    // With no retries left, a time-out is reported as a lost connection. Here the answer to the
    // first request ends the countdown, so six seconds pass without that report although the
    // second is never answered.
    post("second", 0);
    step(6);
    EXPECT_TRUE(lost->empty());

    // Now no other request is out whose reply could end the countdown, and the loss is heard after
    // 4.1 seconds.
    post("second", 0);
    step(4.1);
    EXPECT_EQ(lost->count(), 1);
}

// The countdown went to an answered request: the one that lost it still ends at its own time-out, as a failure, and is
// not posted again.
TEST_F(Requests, ARequestWithoutTheCountdownEndsAtItsOwnTimeOut)
{
    signIn();
    shortenTimeOut();
    const auto lost = heard<ServerConnectionLostEvent>();
    fault("action stalled stall");
    const auto stalled = post("stalled");
    step(1);
    const auto answered = post("answered");
    roundTrip();
    EXPECT_EQ(answered->size(), 1);
    EXPECT_TRUE(stalled->empty());

    // The 1 second stepped before and these 3.5 make at least 4.5 since the stalled request was
    // posted, which is past its time-out of 4.
    step(3.5);
    EXPECT_EQ(*stalled, QStringList{"error:error"});
    EXPECT_EQ(posts("stalled"), 1);
    EXPECT_TRUE(lost->empty());
}

TEST_F(Requests, ASpinnerGoesWithItsRequestHoweverItEnds)
{
    signIn();
    shortenTimeOut();
    EffectManager& effects = *EffectManager::getInstance();
    // The caller puts the spinner up itself and says so with Shown. Taking it down is left to the
    // end of the request.
    const auto collect = [&] {
        effects.AddEffect("effect_wait");
        client().CallCollectMessage(1, SocialImpl::Spinner::Shown);
    };
    for (const QString effect : {"refuse", "error", "malformed", "empty"}) {
        fault("action update_user_bonus " + effect + " 1 times");
        collect();
        roundTrip();
        EXPECT_EQ(effects.WaitEffectCount, 0) << effect.toStdString();
        // A spinner left over from one ending would be counted against the next one too, so it is
        // cleared once the check has been made.
        while (effects.WaitEffectCount > 0)
            effects.removeByName("effect_wait");
    }

    // Another request's time-out drops it without an answer.
    fault("action update_user_bonus stall 1 times");
    fault("action other stall 1 times");
    collect();
    post("other");
    step(4.1);
    awaitPosts("other", 2);
    EXPECT_EQ(effects.WaitEffectCount, 0);
}

// A page that waits for a request's failure (the season's loading bar, a claim that may be made again) is told of a
// request that never got a readable answer, as of one refused.
TEST_F(Requests, ARequestEndedWithoutAnAnswerIsToldAsAFailure)
{
    signIn();
    shortenTimeOut();
    const auto seasons = heard<ServerUpdateSeasonInfo>();
    const auto claims = heard<SocialUserInviteRewardUpdateEvent>();
    const std::pair<QString, std::function<void()>> requests[] = {
        {"get_club_season", [] { client().CallGetClubSeasonData(); }},
        {"update_user_bonus", [] { client().CallClaimInviteReward("hash-1"); }},
    };
    // Posts are counted from the start of the test. Each round adds two, the stalled one and its
    // retry, so the rounds wait for 2 and then 4.
    int others = 0;
    for (const auto& [action, send] : requests) {
        fault("action " + action + " malformed 1 times");
        send();
        roundTrip();
        // Dropped when another request's time-out abandons every other one.
        fault("action " + action + " stall 1 times");
        fault("action other stall 1 times");
        send();
        post("other");
        step(4.1);
        awaitPosts("other", others += 2);
    }
    // Two for each action: one for the malformed answer and one for the dropped request.
    EXPECT_EQ(seasons->count(), 2);
    ASSERT_EQ(claims->count(), 2);
    EXPECT_FALSE(claims->back().param.contains("hash"));
    EXPECT_EQ(EffectManager::getInstance()->WaitEffectCount, 0);
}

TEST_F(Requests, ALevelUpIsAskedForOnceAtATimeAndAgainHoweverItEnded)
{
    signIn();
    shortenTimeOut();
    // The stall has to come last: the loop does not wait for its end, so that level-up is still
    // out when the loop is done.
    const QStringList endings{"refuse", "error", "malformed", "stall"};
    for (const QString& ending : endings) {
        fault("action update_user_bonus " + ending);
        client().CallLevelUp();
        client().CallLevelUp();
        roundTrip();
    }
    // Eight calls make four posts. The second call of each pair is swallowed while the first is
    // out, and an ending with an answer lets the next pair through.
    EXPECT_EQ(posts("update_user_bonus"), endings.size());

    // The stalled one goes down with another request's time-out.
    fault("action other stall 1 times");
    post("other");
    step(4.5);
    client().CallLevelUp();
    // The fault on this action still holds, so the test waits for the fifth post and not for an
    // answer to it.
    awaitPosts("update_user_bonus", int(endings.size()) + 1);
}

TEST_F(Requests, LeaveNoCredentialInTheLog)
{
    // The token handed out at sign-in is carried by later posts, as the form checked below shows,
    // so it could reach the log from either direction.
    patchReplies("guest_connect.php", {{"google_access_token", "secret-google"}});
    signIn();
    patchReplies("echo", {{"nested", Json::array({{{"apple_id", "secret-apple"}}})}});
    client().callAPI("cmd.php", {{"action", "echo"}, {"apple_id", "secret-apple"}},
                     {{"receipt", "secret-receipt"}, {"json", R"({"auth_code": "secret-code"})"}}, [](const Dict&) {});
    roundTrip();

    // These three checks show that the secret was really sent and that request and reply were both
    // logged. Without them the zero counts below would prove nothing.
    EXPECT_EQ(requests("echo").at(0).form["google_access_token"], "secret-google");
    EXPECT_GT(logged("action=echo"), 0);
    EXPECT_GT(logged("nested"), 0);
    // One prefix covers all the planted secrets, including the one inside a text of JSON and the
    // one nested in the reply.
    for (const QString& secret : {QString("secret-"), Storage::GuestAccessToken(), client().GetUserVO()->SessionID()})
        EXPECT_EQ(logged(secret), 0) << secret.toStdString();
}

TEST_F(Requests, LoggingOutEndsTheSessionAndKeepsTheGuestAccount)
{
    signIn();
    const QString session = client().GetUserVO()->SessionID();
    Storage::setMusicVolume(0);
    client().Logout();
    wait("login_guest");

    EXPECT_FALSE(sandbox().players().findBySession(session));
    // The volume is back from 0 to 1, so settings are reset, yet the guest sign-in leads to the
    // same player.
    EXPECT_EQ(Storage::MusicVolume(), 1);
    EXPECT_EQ(signInAsGuest(*this), playerId);
}

TEST_F(Requests, DeletingTheAccountForgetsTheTokenOnlyOnceTheBackendHas)
{
    signIn();
    const auto deletions = heard<OnServerDeleteUser>();
    // Each fault lasts for one call, so the call after the loop gets through.
    for (const char* effect : {"error", "refuse"}) {
        fault(QString("action delete_user %1 1 times").arg(effect));
        client().CallDeleteUser();
        roundTrip();
    }
    // The two failed attempts raise one event between them. The test must stop here if there is
    // none, since back() is read next and again in the wait below.
    ASSERT_EQ(deletions->count(), 1);
    EXPECT_FALSE(deletions->back().m_DeleteUserStatus);
    EXPECT_FALSE(Storage::GuestAccessToken().isEmpty());

    client().CallDeleteUser();
    waitUntil("the deletion", [&] { return deletions->back().m_DeleteUserStatus; });
    EXPECT_EQ(Storage::GuestAccessToken(), "");
    EXPECT_FALSE(sandbox().players().exists(playerId));
}

} // namespace
