/*
 * Checks the privacy page, the deletion of an account and the saving of preference answers. The
 * page is fetched with a plain GET outside the command protocol, while the other two go through
 * scripts and are checked against the saved player or a later sign-in.
 */
#include "sandbox/Sandbox.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

struct AccountRulesTest : SandboxTest {
    Json answers() const { return player().state("preferences"); }
};

TEST_F(AccountRulesTest, ThePrivacyPageIsServedAsAPageAtTheRoot)
{
    // The base address already ends with a slash, so the file name is simply appended.
    const Transfer transfer(network.get(QNetworkRequest(QUrl(server->httpUrl() + "privacy-policy.htm"))));
    const QByteArray page = finish(transfer);
    EXPECT_EQ(statusOf(transfer), 200);
    EXPECT_TRUE(transfer->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html"));
    EXPECT_TRUE(page.contains("<h1>Privacy policy</h1>"));
}

TEST_F(AccountRulesTest, ADeletedGuestsTokenSignsInNoOneAndANewTokenMakesAnotherPlayer)
{
    const Json issued = post("get_guest_token.php", {{"device_id", "phone-1"}});
    const QString token = QString::fromStdString(issued.at("token"));
    const Json first = post("guest_connect.php", {{"token", token}});
    ASSERT_EQ(first.at("status"), "ok");
    const QString deleted = QString::fromStdString(first.at("user").at("id"));
    // Commands run under this session, so it must be set by hand before delete_user: this test
    // signs in itself and does not call signIn().
    sessionId = QString::fromStdString(first.at("sid"));

    EXPECT_EQ(command("delete_user").at("status"), "ok");
    EXPECT_FALSE(server->players().exists(deleted));
    // The token has to die with its player; otherwise it would lead to a player who no longer
    // exists.
    EXPECT_EQ(post("guest_connect.php", {{"token", token}}).at("status"), "error");

    // The same device asks again, so the new player shows that nothing ties the device to the
    // deleted one.
    const Json again = post("get_guest_token.php", {{"device_id", "phone-1"}});
    const Json second = post("guest_connect.php", {{"token", QString::fromStdString(again.at("token"))}});
    EXPECT_NE(QString::fromStdString(second.at("user").at("id")), deleted);
}

TEST_F(AccountRulesTest, PreferenceAnswersAreMergedByQuestion)
{
    signIn();
    command("save_user_info",
            {{"type", "preferences"}, {"answers", R"([{"preferences_id": 1, "option_id": [3], "answer_text": ""}])"}});
    const Json reply =
        command("save_user_info",
                {{"type", "preferences"}, {"answers", R"([{"preferences_id": 1, "option_id": [2], "answer_text": ""},
                                                   {"preferences_id": 3, "option_id": null, "answer_text": "7"}])"}});
    // Options are sent as a list or null but come back as text: [2] becomes "2" and null becomes
    // "".
    EXPECT_EQ(reply.at("preferences_answer"),
              Json::parse(R"([{"preferences_id": 1, "option_id": "2", "answer_text": ""},
                              {"preferences_id": 3, "option_id": "", "answer_text": "7"}])"));
    // Question 1 was answered twice and question 3 once: the later answer replaced the earlier,
    // leaving two entries, not three.
    EXPECT_EQ(answers().size(), 2);

    EXPECT_EQ(
        command("save_user_info", {{"type", "preferences"}, {"answers", R"([{"preferences_id": 9}])"}}).at("status"),
        "error");
    EXPECT_EQ(answers().size(), 2) << "a refused list keeps what was there";
}

} // namespace
} // namespace sandbox
