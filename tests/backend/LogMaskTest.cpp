#include "backend/LogMask.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMask, AddressesAreShortenedWhereverTheyStandAndCredentialsBlanked)
{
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
    EXPECT_EQ(LogMask::maskedAddress("ann.private"), "(11 characters)");
    EXPECT_EQ(LogMask::maskedAddress("@mail.example"), "***@mail.example");
    EXPECT_EQ(LogMask::maskedAddress(""), "");
}

} // namespace
