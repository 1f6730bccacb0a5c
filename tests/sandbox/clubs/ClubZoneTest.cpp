/*
 * Signs clients in to the club zone of a sandbox server and checks its answers to login, search,
 * founding, joining, requests, kicks and packages. A test usually gets its client from arrive(),
 * sends commands through ask() or create(), and hands the roomName of a successful reply to
 * enterRoom(), because answering a join does not yet put the client in the room. Commands asked
 * with a final true come after that step. Time moves only where a test calls advance(), which
 * takes milliseconds. Results are read from the replies and, for coins, from the stored player
 * too.
 */
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

TEST_F(ClubRules, TheZoneAdmitsSignedInPlayersOfTheProtocolAndListsTheSeededClubs)
{
    // Each refusal has a single cause: the first login has the accepted version but a name no
    // player was created for, the second a real player with version 2.
    auto stranger = connectClient();
    stranger->login("nobody", "", "VevAdez", {{"club_version", 1}});
    stranger->next(EventType::LoginError);
    const QString player = createPlayer(*server);
    auto outdated = connectClient();
    outdated->login(player, "", "VevAdez", {{"club_version", 2}});
    outdated->next(EventType::LoginError);

    auto client = arrive();
    EXPECT_EQ(zone.getString("roomName"), "");
    EXPECT_EQ(zone.getInt("create_club_coins_required"), 50'000);
    EXPECT_FALSE(zone.getArray("club_level_setting").empty());

    const Array clubs = ask(*client, "get_club_list").getArray("club_list");
    ASSERT_EQ(clubs.size(), 3u);
    // Keyed by name, so the checks don't depend on the order of the list. A club that is absent
    // reads as {0, 0} and fails its comparison.
    std::map<QString, std::pair<int, int>> seats;
    for (const Data& club : clubs)
        seats[club.asObject().getString("name")] = {club.asObject().getInt("current_members"),
                                                    club.asObject().getInt("max_members")};
    // Other tests build on these seats: joining Night Owls gives five members, and Full House
    // Friends has no place left.
    EXPECT_EQ(seats["Night Owls"], std::pair(4, 30));
    EXPECT_EQ(seats["Full House Friends"], std::pair(30, 30));

    // The search ignores case, since "owl" finds Night Owls. A single letter gets an erro event
    // instead of an empty list.
    EXPECT_EQ(ask(*client, "search_club", {{"name", "owl"}}).getArray("club_list").size(), 1u);
    client->sendExtension("search_club", {{"name", "o"}});
    EXPECT_TRUE(client->response("erro").getString("mensagem").contains("short"));
    client->sendExtension("get_member_list", {{"club_id", "not a number"}});
    EXPECT_FALSE(client->response("erro").getString("mensagem").isEmpty());
}

TEST_F(ClubRules, CreatingCostsCoinsOnceAndNamesAreShortAndUnique)
{
    // One coin below the 50,000 that the zone announces; the request test founds a club with
    // exactly 50,000.
    auto poor = arrive(49'999);
    const Object refused = create(*poor, "Penny Club");
    EXPECT_FALSE(refused.getBool("res"));
    EXPECT_EQ(refused.getString("message"), "notEnoughCoins");

    QString id;
    auto client = arrive(60'000, &id);
    // One letter, sixteen characters, and the seeded Night Owls in other case. The default ""
    // makes a reply without a message fail here too.
    for (const char* name : {"A", "Sixteen letters!", "night OWLS"})
        EXPECT_NE(create(*client, name).getString("message", ""), "") << name;
    // Read from the stored player: three refusals have cost nothing, so the founding below leaves
    // 60,000 - 50,000 = 10,000.
    EXPECT_EQ(server->players().get(id).coins, 60'000);

    const Object made = create(*client, "Early Birds");
    ASSERT_TRUE(made.getBool("res"));
    EXPECT_EQ(made.getLong("balance"), 10'000);
    const Object welcome = enterRoom(*client, made.getString("roomName"));
    EXPECT_EQ(welcome.getArray("club_members").size(), 1u);
    // The founder's arrival opens the history, so that the room answers it with the club's description.
    const Array history = welcome.getArray("messages");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front().asObject().getInt("content_type"), 8);
    EXPECT_EQ(history.front().asObject().getString("from_user_id"), id);
    // The number of room variables is pinned, so adding or dropping one on the server changes this
    // line.
    EXPECT_EQ(client->lastJoinedRoom()->variables.size(), 19);
    EXPECT_EQ(client->lastJoinedRoom()->variables.getString("owner_Id"), id);
    // The 10,000 coins left would not pay for a second club either, so this reply also shows that
    // membership is checked before coins.
    EXPECT_EQ(create(*client, "Second Nest").getString("message"), "alreadyJoinedClub");

    // Closing it, alone, leaves the player free but not free to found another.
    EXPECT_TRUE(ask(*client, "exit_club", {}, true).getBool("result"));
    // Refills the purse, as notEnoughCoins could otherwise stand in for the refusal that is
    // tested.
    server->players().update(id, [](Player& player) { player.coins = 60'000; });
    EXPECT_EQ(create(*client, "Second Nest").getString("message"), "alreadyCreatedClub");
    // clubNamed() gives 0 for a name that is not listed: the club went when its only member left.
    EXPECT_EQ(clubNamed(*client, "Early Birds"), 0);
}

TEST_F(ClubRules, JoiningGivesTheHistoryWithTheJoinNoticeAndFullClubsAndRecentLeaversAreRefused)
{
    auto client = arrive();
    const qint64 full = clubNamed(*client, "Full House Friends");
    EXPECT_EQ(ask(*client, "direct_join_club", {{"club_id", full}}).getString("message"), "clubIsFull");
    EXPECT_EQ(ask(*client, "direct_join_club", {{"club_id", qint64(999)}}).getString("message"), "clubNotExist");

    const qint64 owls = clubNamed(*client, "Night Owls");
    const Object joined = ask(*client, "direct_join_club", {{"club_id", owls}});
    ASSERT_TRUE(joined.getBool("result"));
    const Object welcome = enterRoom(*client, joined.getString("roomName"));
    // Four seeded members and the newcomer.
    EXPECT_EQ(welcome.getArray("club_members").size(), 5u);
    const Array history = welcome.getArray("messages");
    ASSERT_EQ(history.size(), 121u);
    // The history runs from oldest to newest, and the arrival that has just happened is its last
    // entry, of the same content_type as the founder's arrival in the test above.
    EXPECT_EQ(history.back().asObject().getInt("content_type"), 8);
    // The text arrives with its placeholder still in it; the server does not fill in the name.
    EXPECT_TRUE(history.front().asObject().getString("en_message").contains("[name]"));

    client->sendPublicMessage("hello owls");
    // The line has to be taken in before the player leaves, since it is looked for in the history
    // a day later.
    client->catchUp();
    EXPECT_TRUE(ask(*client, "exit_club", {}, true).getBool("result"));
    EXPECT_EQ(ask(*client, "direct_join_club", {{"club_id", owls}}).getString("message"), "clubGuardDays");
    // A full day in milliseconds, which is enough for the guard days of Night Owls.
    advance(86'400'000);
    const Object again = ask(*client, "direct_join_club", {{"club_id", owls}});
    ASSERT_TRUE(again.getBool("result"));
    const Array later = enterRoom(*client, again.getString("roomName")).getArray("messages");
    // Searched by text, because the place of the line in the history is not fixed once a day has
    // gone by.
    const auto said = std::ranges::find_if(
        later, [](const Data& message) { return message.asObject().getString("message") == "hello owls"; });
    // Must stop the test when nothing was found, as the next line dereferences the iterator.
    ASSERT_NE(said, later.end());
    EXPECT_EQ(said->asObject().getInt("content_type"), 6);
}

TEST_F(ClubRules, ARobotOwnerAcceptsARequestAfterItsDelay)
{
    auto client = arrive();
    const qint64 daubers = clubNamed(*client, "Lucky Daubers");
    EXPECT_TRUE(ask(*client, "request_join_club", {{"club_id", daubers}}).getBool("result"));
    EXPECT_EQ(ask(*client, "request_join_club", {{"club_id", daubers}}).getString("message"), "alreadyRequested");
    // The delay is taken from the fixtures, so changing acceptSeconds there does not break the
    // test; the extra 100 ms carry the clock past the moment of acceptance.
    advance(server->fixtures().get("clubs").at("robots").at("acceptSeconds").get<qint64>() * 1000 + 100);
    const Object notice = client->response("notice_request_user");
    ASSERT_TRUE(notice.getBool("result"));
    EXPECT_EQ(enterRoom(*client, notice.getString("roomName")).getArray("club_members").size(), 13u);
}

TEST_F(ClubRules, TheOwnerDecidesRequestsAndKicksAndOthersOnlyHearOfIt)
{
    QString ownerId, guestId;
    auto owner = arrive(50'000, &ownerId);
    const Object made = create(*owner, "Quiet Corner", 2);
    enterRoom(*owner, made.getString("roomName"));
    auto guest = arrive(0, &guestId);
    const qint64 club = clubNamed(*guest, "Quiet Corner");

    // Refused first: the request is forgotten, so it may be made again.
    EXPECT_TRUE(ask(*guest, "request_join_club", {{"club_id", club}}).getBool("result"));
    // The owner is told of the request by a push, without asking.
    EXPECT_EQ(owner->response("timely_messages").getArray("timely_messages").at(0).asObject().getInt("content_type"),
              1);
    // The result repeats the decision and not whether the command worked: false for a refusal,
    // true for the agreement below, for owner and guest alike.
    EXPECT_FALSE(
        ask(*owner, "agree_request", {{"request_user_id", guestId}, {"is_agree", false}}, true).getBool("result"));
    EXPECT_FALSE(guest->response("notice_request_user").getBool("result"));
    EXPECT_TRUE(ask(*guest, "request_join_club", {{"club_id", club}}).getBool("result"));

    const Object agreed = ask(*owner, "agree_request", {{"request_user_id", guestId}, {"is_agree", true}}, true);
    EXPECT_TRUE(agreed.getBool("result"));
    EXPECT_EQ(agreed.getObject("requested_member").getString("user_id"), guestId);
    const Object notice = guest->response("notice_request_user");
    ASSERT_TRUE(notice.getBool("result"));
    enterRoom(*guest, notice.getString("roomName"));

    EXPECT_EQ(ask(*guest, "admin_kick_member", {{"kicked_player_id", ownerId}}, true).getString("message"),
              "clubNoPermission");
    // An owner can't leave while others are members; the founder who was alone in the earlier test
    // could, and that closed the club.
    EXPECT_EQ(ask(*owner, "exit_club", {}, true).getString("message"), "clubOwnerCannotLeave");
    EXPECT_EQ(ask(*guest, "comment", {{"comment", "Hello there"}}, true).getString("comment"), "Hello there");
    EXPECT_EQ(owner->response("comment").getString("userId"), guestId);

    EXPECT_TRUE(ask(*owner, "admin_kick_member", {{"kicked_player_id", guestId}}, true).getBool("result"));
    // The kicked player hears of it under the same command name that answers the owner.
    EXPECT_EQ(guest->response("admin_kick_member").getString("kicked_player_id"), guestId);
    // The client drops its room only when the server's message is processed, so this has to come
    // before the check for null.
    guest->catchUp();
    EXPECT_EQ(guest->lastJoinedRoom(), nullptr);
}

TEST_F(ClubRules, ARobotsPackageHoldsARewardForEachMemberThatIsPaidOnce)
{
    // Patched before anybody joins, so that the first package is due after 5 s; advance(5'100)
    // below goes just past it.
    server->fixtures().patch("clubs", R"({"robots": {"packageSeconds": 5}})");
    // The club client must be the same account that command() and player() use, hence signIn() and
    // playerId in place of arrive().
    signIn();
    server->players().update(playerId, [](Player& player) { player.coins = 1000; });
    auto client = connectClient();
    client->login(playerId, "", "VevAdez", {{"club_version", 1}});
    client->next(EventType::Login);
    const Object joined = ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}});
    enterRoom(*client, joined.getString("roomName"));

    advance(5'100);
    const Object package = client->response("timely_messages").getArray("timely_messages").at(0).asObject();
    ASSERT_EQ(package.getInt("content_type"), 2);
    EXPECT_FALSE(package.getBool("is_confirm"));
    const QString id = QString::number(package.getLong("id"));
    EXPECT_EQ(command("update_user_bonus", {{"bonus_type", "club_reward"}, {"message_id", id}}).at("status"), "ok");
    EXPECT_NE(command("update_user_bonus", {{"bonus_type", "club_reward"}, {"message_id", id}}).at("status"), "ok");
    // 1,000 + 500 paid once; a second payment would have given 2,000.
    EXPECT_EQ(player().coins, 1500);

    client->sendExtension("exit_club", {}, client->lastJoinedRoom());
    client->response("exit_club");
    advance(86'400'000);
    const Object again = ask(*client, "direct_join_club", {{"club_id", joined.getLong("club_id")}});
    const Array history = enterRoom(*client, again.getString("roomName")).getArray("messages");
    const auto shown = std::ranges::find_if(
        history, [&](const Data& message) { return message.asObject().getLong("id") == id.toLongLong(); });
    ASSERT_NE(shown, history.end());
    // The same package was unconfirmed when it was pushed. That it has been collected is
    // remembered for the player, even through leaving the club and coming back.
    EXPECT_TRUE(shown->asObject().getBool("is_confirm"));
}

} // namespace
} // namespace sandbox
