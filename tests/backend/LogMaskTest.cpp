/*
 * Checks what is left of a reply once it has been masked for the log. Whole dictionaries go
 * through masked(), single addresses through maskedAddress(), and the raw text of a social network
 * through maskedNetworkAnswer(), which returns compact JSON or, for other text, just its length.
 * What is hidden has to stay recognisable enough to follow a problem, so results, domains and
 * counts are kept.
 */
#include "backend/LogMask.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMask, AddressesAreShortenedWhereverTheyStandAndCredentialsBlanked)
{
    // The second address sits in JSON that is itself a text value, so masking by key alone would
    // miss it.
    const Dict reply{{"token", "t0k3n"},
                     {"user_info", Dict{{"email", "ann.private@mail.example"}, {"name", "Ann"}}},
                     {"answer", R"({"requester": {"email": "bo@mail.example"}})"}};
    const Dict shown = LogMask::masked(reply);
    EXPECT_EQ(shown.get("token").text(), "masked");
    EXPECT_EQ(shown.get("user_info").get("email").text(), "a***@mail.example");
    EXPECT_EQ(shown.get("user_info").get("name").text(), "Ann");
    EXPECT_TRUE(shown.get("answer").text().contains("b***@mail.example")) << shown.get("answer").text().toStdString();
    EXPECT_EQ(reply.get("user_info").get("email").text(), "ann.private@mail.example") << "the reply itself is kept";
}

TEST(LogMask, AnAddressWithoutItsSignOrNameGivesNothingAway)
{
    // Without an @ there is no domain to keep, so just the length is told: "ann.private" has 11
    // characters.
    EXPECT_EQ(LogMask::maskedAddress("ann.private"), "(11 characters)");
    EXPECT_EQ(LogMask::maskedAddress("@mail.example"), "***@mail.example");
    EXPECT_EQ(LogMask::maskedAddress(""), "");
}

// What a real network may send beside its result: paging links that repeat the access token, the token itself, and
// the friends that a request went to.
TEST(LogMask, ANetworkAnswerKeepsItsResultAndLosesTheTokenTheLinksAndTheFriends)
{
    // The token occurs three times, once as a field and twice inside links, and `paging` stands
    // both at the top and within `friends`.
    const QString answer = R"({"request": "1000000007", "to": ["100001", "100002"], "access_token": "EAAB-secret",
        "friends": {"data": [], "paging": {"next": "https://graph.example/me?access_token=EAAB-secret&after=2"}},
        "paging": {"cursors": {"after": "Mg"}, "next": "https://graph.example/me?access_token=EAAB-secret"}})";
    const QString shown = LogMask::maskedNetworkAnswer(answer);
    EXPECT_TRUE(shown.startsWith(R"({"request":"1000000007","to":"2 friends")")) << shown.toStdString();
    for (const char* hidden : {"EAAB-secret", "100001", "paging"})
        EXPECT_FALSE(shown.contains(hidden)) << hidden;
    // The friends may also come as one text with commas; three ids must give the same kind of
    // count as a list does.
    EXPECT_EQ(LogMask::maskedNetworkAnswer(R"({"request": "7", "to": "100001,100002,100003"})"),
              R"({"request":"7","to":"3 friends"})");
    EXPECT_EQ(LogMask::maskedNetworkAnswer("access_token=EAAB-secret"), "(24 characters that are not a JSON object)");
    EXPECT_EQ(LogMask::maskedNetworkAnswer(""), "");
}

} // namespace
