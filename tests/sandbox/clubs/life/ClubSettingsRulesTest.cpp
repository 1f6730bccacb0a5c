/*
 * Checks update_club_info: an owner's bad values are refused one by one, a good set reaches the
 * room's variables, and a plain member is turned away.
 */
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

using SettingsRules = ClubRules;

// The description is the same each time, so a case differs only in its three numbers.
Object settings(int symbolId, int guardDays, int joinType)
{
    return {
        {"symbol_id", symbolId}, {"guard_days", guardDays}, {"join_type", joinType}, {"describe", "Quiet evenings"}};
}

TEST_F(SettingsRules, OnlyTheOwnerChangesTheClubAndOnlyToWhatIsOffered)
{
    auto owner = arrive(60'000);
    const Object made = create(*owner, "Quiet Corner");
    ASSERT_TRUE(made.getBool("res"));
    enterRoom(*owner, made.getString("roomName"));

    // Refusals: a paid icon not bought, guard days not offered, an unknown join type.
    for (const auto& [values, key] :
         {std::pair(settings(6, 7, 2), "clubIconNotBought"), std::pair(settings(99, 7, 2), "clubIconNotExist"),
          std::pair(settings(2, 5, 2), "guardDaysInvalid"), std::pair(settings(2, 7, 3), "joinTypeInvalid")}) {
        // Each case spoils one value and keeps the others acceptable, so the message shows which
        // check refused it.
        const Object refused = ask(*owner, "update_club_info", values, true);
        EXPECT_FALSE(refused.getBool("result"));
        EXPECT_EQ(refused.getString("message"), key);
    }

    const Object saved = ask(*owner, "update_club_info", settings(3, 7, 2), true);
    EXPECT_TRUE(saved.getBool("result"));
    // The new values come to the client as room variables, separately from the reply, so they are
    // read after catching up.
    owner->catchUp();
    const Object& room = owner->lastJoinedRoom()->variables;
    EXPECT_EQ(room.getInt("join_type"), 2);
    EXPECT_EQ(room.getInt("guard_days"), 7);
    EXPECT_EQ(room.getInt("symbol_id"), 3);
    EXPECT_EQ(room.getString("describe"), "Quiet evenings");

    auto member = arrive();
    const Object joined = ask(*member, "direct_join_club", {{"club_id", clubNamed(*member, "Night Owls")}});
    enterRoom(*member, joined.getString("roomName"));
    // A member who is in the room is still refused, so it takes more than being there to change
    // the club.
    EXPECT_EQ(ask(*member, "update_club_info", settings(1, 1, 1), true).getString("message"), "clubNoPermission");
}

} // namespace
} // namespace sandbox
