// Everything paid with coins or chips, asked for twice: by a double tap on one connection, and again on a new
// connection after the first was carried out and its answer lost. Each is charged once.
#include "tests/sandbox/clubs/ClubRules.h"

namespace sandbox {
namespace {

constexpr qint64 k_Coins = 100'000;
constexpr qint64 k_Chips = 50;

class ChargedOnce;

struct Spend {
    const char* name;
    const char* command;
    Object params;
    /// What it costs once.
    qint64 coins;
    qint64 chips;
    /// Connects as the player, and goes where the request is sent from; `room` is where to send it.
    std::function<std::unique_ptr<WatchedClient>(ChargedOnce&, smartfox::RoomPtr& room)> visit;
};

void PrintTo(const Spend& spend, std::ostream* out)
{
    *out << spend.name;
}

enum class Repeat { DoubleTap, ReplyLostAndSentAgain };

class ChargedOnce : public ClubRules, public testing::WithParamInterface<std::tuple<Spend, Repeat>> {
public:
    /// In the club zone, and in the player's club room when `inRoom`, joining Night Owls first if need be.
    std::unique_ptr<WatchedClient> visitClubs(bool inRoom, smartfox::RoomPtr& room)
    {
        auto client = connectClient();
        client->login(playerId, "", "VevAdez", {{"club_version", 1}});
        client->next(EventType::Login);
        QString roomName = client->response("onJoinZone").getString("roomName", {});
        if (inRoom && roomName.isEmpty())
            roomName =
                ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}}).getString("roomName");
        if (inRoom) {
            enterRoom(*client, roomName);
            room = client->lastJoinedRoom();
        }
        return client;
    }
    std::unique_ptr<WatchedClient> visitZone(const QString& zone, const QString& roomName, smartfox::RoomPtr& room)
    {
        auto client = enter(zone, playerId, roomName);
        if (!roomName.isEmpty())
            room = client->lastJoinedRoom();
        return client;
    }

protected:
    void SetUp() override
    {
        server->fixtures().patch("clubs", R"({"donation": {"baseCoins": 1000, "timesPerDay": 5}})");
        signIn();
        server->players().update(playerId, [](Player& player) {
            player.coins = k_Coins;
            player.chips = k_Chips;
        });
    }

    const Spend& spend() const { return std::get<0>(GetParam()); }
    void send(WatchedClient& client, const smartfox::RoomPtr& room) const
    {
        client.sendExtension(spend().command, spend().params, room);
    }
};

const Spend k_Spends[] = {
    {"ClassicCards",
     "buyCard",
     {{"amount", 2}, {"multiple", 3}},
     600,
     0,
     [](ChargedOnce& test, smartfox::RoomPtr& room) { return test.visitZone("MultiplayerZone", "Multi1", room); }},
    {"ClubCreation",
     "create_vip_club",
     {{"name", "Once Only"}, {"symbol_id", 1}, {"guard_days", 1}, {"type", 1}, {"describe", "Ours"}},
     50'000,
     0,
     [](ChargedOnce& test, smartfox::RoomPtr& room) { return test.visitClubs(false, room); }},
    {"ClubIcon",
     "purchase_icon",
     {{"icon_id", 5}, {"type", 1}},
     20'000,
     0,
     [](ChargedOnce& test, smartfox::RoomPtr& room) { return test.visitClubs(false, room); }},
    {"ChatEmotion",
     "purchase_icon",
     {{"icon_id", 7}, {"type", 2}},
     0,
     5,
     [](ChargedOnce& test, smartfox::RoomPtr& room) { return test.visitClubs(true, room); }},
    {"TournamentEntry",
     "pre_join_tournament",
     {{"tourId", 101}},
     1000,
     0,
     [](ChargedOnce& test, smartfox::RoomPtr& room) { return test.visitZone("Tournament", {}, room); }},
};

TEST_P(ChargedOnce, IsChargedOnce)
{
    smartfox::RoomPtr room;
    auto client = spend().visit(*this, room);
    if (std::get<1>(GetParam()) == Repeat::DoubleTap) {
        send(*client, room);
        send(*client, room);
        client->catchUp();
    } else {
        server->fault(QString("command %1 cut 1 times").arg(spend().command));
        send(*client, room);
        client->next(EventType::ConnectionLost);
        EXPECT_EQ(player().coins, k_Coins - spend().coins) << "the request was carried out";

        client = spend().visit(*this, room);
        send(*client, room);
        client->catchUp();
    }
    EXPECT_EQ(player().coins, k_Coins - spend().coins);
    EXPECT_EQ(player().chips, k_Chips - spend().chips);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Spend, Repeat>>& info)
{
    static const char* repeats[] = {"DoubleTap", "ReplyLostAndSentAgain"};
    return std::string(std::get<0>(info.param).name) + repeats[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Everything, ChargedOnce,
                         testing::Combine(testing::ValuesIn(k_Spends),
                                          testing::Values(Repeat::DoubleTap, Repeat::ReplyLostAndSentAgain)),
                         nameOf);

// A donation names only its steps, so one sent again is a donation more: the server charges each within the day's
// allowance and refuses the rest. That a tap sends one donation at a time is the donation page's to keep.
using Donations = ClubRules;

TEST_F(Donations, EachIsChargedUntilTheDaysAllowanceIsSpent)
{
    server->fixtures().patch("clubs", R"({"donation": {"baseCoins": 1000, "timesPerDay": 3}})");
    QString id;
    auto client = arrive(10'000, &id);
    enterRoom(*client,
              ask(*client, "direct_join_club", {{"club_id", clubNamed(*client, "Night Owls")}}).getString("roomName"));
    EXPECT_TRUE(ask(*client, "donation", {{"donation", 2}}, true).getBool("result"));
    EXPECT_TRUE(ask(*client, "donation", {{"donation", 1}}, true).getBool("result"));
    const Object beyond = ask(*client, "donation", {{"donation", 1}}, true);
    EXPECT_FALSE(beyond.getBool("result"));
    EXPECT_EQ(beyond.getString("message", {}), "clubDonationLimit");
    EXPECT_EQ(server->players().get(id).coins, 7'000);
}

} // namespace
} // namespace sandbox
