/*
 * Signs guests in through the sandbox server with and without a share link, then reads the invite
 * rewards held for the link's owner. The fixture remembers one token per device, so a repeated
 * sign-in comes from the same player. The reward is read from the saved player, not from a reply.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class ShareLinkRules : public SandboxTest {
protected:
    /// A guest on a new phone, signing in for the first time or again.
    Json connect(const QString& device, const Fields& query = {})
    {
        // A token is requested only on a device's first sign-in; with a fresh one each time, the
        // tests of returning players would depend on how the server treats a second token.
        if (!tokens.contains(device))
            tokens[device] = toText(post("get_guest_token.php", {{"device_id", device}}).at("token"));
        return post("guest_connect.php", {{"token", tokens[device]}}, query);
    }
    QString idOf(const Json& reply) { return toText(reply.at("user").at("id")); }
    Json invitesOf(const QString& id)
    {
        // Falls back to an empty object, so size() and empty() work for a player who was never
        // given an invite.
        return server->players().get(id).state("held").value("invites", Json::object());
    }

    QMap<QString, QString> tokens;
};

TEST_F(ShareLinkRules, ANewcomerByTheLinkEarnsItsOwnerOneRewardAtTheOwnersLevel)
{
    const QString owner = idOf(connect("owner"));
    server->players().update(owner, [](Player& player) { player.level = 11; });
    const Json reply = connect("owner");
    EXPECT_EQ(toText(reply.at("oneclick_server_host")), QUrl(server->httpUrl()).authority());

    const QString referrer = "utm_source=invite&utm_campaign=share&share_id=" + owner;
    const QString newcomer = idOf(connect("newcomer", {{"referrer", referrer}}));
    // The newcomer is known by now, so the same link must not add a second invite.
    connect("newcomer", {{"referrer", referrer}});
    const Json invites = invitesOf(owner);
    ASSERT_EQ(invites.size(), 1u);
    const Json& reward = invites.begin().value();
    EXPECT_EQ(reward.at("reward"), 3750);
    EXPECT_EQ(toText(reward.at("invitee_user_id")), newcomer);
    EXPECT_EQ(reward.at("invitee_platform"), "guest");
}

TEST_F(ShareLinkRules, TheInstallReferrerOfThePhoneServesAsWell)
{
    const QString owner = idOf(connect("owner"));
    // The referrer arrives before the first sign-in, tied to the device id that the sign-in then
    // repeats in its query.
    post("mobile_user_install_update.php",
         {{"device_id", "newcomer"}, {"type", "install"}, {"referrer", "utm_source=invite&share_id=" + owner}});
    connect("newcomer", {{"device_id", "newcomer"}});
    EXPECT_EQ(invitesOf(owner).size(), 1u);
}

TEST_F(ShareLinkRules, NoRewardForAPlayerWhoIsNotNewForOnesOwnLinkOrForNobody)
{
    const QString owner = idOf(connect("owner"));
    connect("owner", {{"referrer", "share_id=" + owner}});
    const QString older = idOf(connect("older"));
    // This player signed in once without a link, so the link comes too late.
    connect("older", {{"referrer", "share_id=" + owner}});
    connect("stranger", {{"referrer", "share_id=99999999"}});
    connect("plain", {{"referrer", "utm_source=poster"}});
    EXPECT_TRUE(invitesOf(owner).empty());
    EXPECT_TRUE(invitesOf(older).empty());
}

} // namespace
} // namespace sandbox
