/*
 * Plays the server's side of a room against the real connection class and checks which events come
 * out and what state is left. SetUp signs in, creates the room and connects; after that the tests
 * send commands through user and variables through room or user. heard and replied collect the
 * events that follow, while Update runs on a frame timer. The last part of the path, from an error
 * to the lobby, is checked on the screen.
 */
#include "bingo/powerups/PowerupVO.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/RoomEvents.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "rooms/connection/SFSMultiplayerServer.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/SignIn.h"

namespace {

using smartfox::Object;

/// A connection in the room of a zone without rules, whose server side the test plays.
class RoomConnection : public JourneyTest, public Tracked {
protected:
    void SetUp() override
    {
        id = signInAsGuest(*this);
        zone = sandbox().game().zone("Practice");
        // The room has to exist before the connection looks for one, and it starts idle so that no
        // round is running when a test begins.
        room = &zone->createRoom({.name = "Multi7", .variables = {{"gameState", "idle"}}});
        server.emplace(id, 7);
        // The connection is driven from outside. The timer must be running before the wait below,
        // which counts on Update being called as time passes.
        Timer::every(this, k_Frame, [this] { server->Update(); });
        server->ConnectToZone("Practice");
        waitUntil("the room", [this] { return server->GetRoom() != nullptr; });
        // The zone can name this user once the connection has joined, so the lookup comes last.
        user = zone->findUser(id);
    }

    /// The events of one class that `act` causes.
    template <class Event> List<Event> heard(const Action& act)
    {
        // The listener is tied to this local object and ends with it, so a later event cannot
        // write into a list that is gone.
        struct Ear : Tracked {
            List<Event> events;
        } ear;
        Events::instance().AddListener<Event>(&ear, [&](const Event& event) { ear.events.push_back(event); });
        act();
        // Messages are not handled within act itself. An event that needs more than these 0.2
        // seconds would be missed.
        step(0.2);
        return ear.events;
    }
    // Sends one command from the server to this user and returns the events of the class that it
    // caused. An empty list means that the reply was ignored.
    template <class Event> List<Event> replied(const QString& command, const Object& reply)
    {
        return heard<Event>([&] { user->send(command, reply); });
    }

    QString id;
    sandbox::Zone* zone = nullptr;
    sandbox::Room* room = nullptr;
    sandbox::User* user = nullptr;
    // Optional because it can be built only once the id is known, and because a test may put a new
    // connection in its place with emplace.
    std::optional<SFSMultiplayerServer> server;
};

TEST_F(RoomConnection, PricesAreNumberedByGroupAndMatchedWithAwards)
{
    const auto prices = replied<CardPricesUpdateEvent>("afterJoinZone", Object::fromJson(R"({
        "card_price_by_group": [[{"coinsType": 1, "cardPrice": 100}], [{"coinsType": 1, "cardPrice": 200}, {"coinsType": 2, "cardPrice": 5}]],
        "award_by_group": [[{"coinsType": 1, "award": 300}, {"coinsType": 1, "award": 9}], [{"coinsType": 1, "award": 600}]]})"));
    QStringList lines;
    for (const CardPrice& price : prices.front().param["cardPrices"].as<List<CardPrice>>())
        lines.append(QString("%1/%2 %3>%4").arg(price.Level).arg(price.CardAmount).arg(price.Price).arg(price.Award));
    // Each line reads level/amount price>award. The level is the group's place and the amount the
    // place within it, both from 1. The surplus award 9 is left out, and the price 5 without an
    // award gets 0.
    EXPECT_EQ(lines.join(", "), "1/1 100>300, 2/1 200>600, 2/2 5>0");

    // Awards without any prices raise no event, so listeners are not handed an empty price list.
    EXPECT_TRUE(replied<CardPricesUpdateEvent>("afterJoinZone", {{"award_by_group", smartfox::Array()}}).empty());
}

TEST_F(RoomConnection, ABingoNamesItsWinnerAsTheRoomKnowsThem)
{
    const smartfox::Array cards{Object{{"uuid", "c1"}, {"patterns", QStringList{"11111"}}}};
    const Object reply{{"userId", id}, {"patternsByUUID", cards}, {"points", 900}, {"current_points", 500}};
    const auto bingos = replied<MultiplayerResponseBingo>("bingo", reply);
    EXPECT_TRUE(bingos.front().m_UserInfo.m_ItIsMe);
    EXPECT_EQ(bingos.front().m_UserInfo.m_Id, user->id());
    // The patterns are filed under the card's own uuid, next to fixed keys such as currentPoints.
    EXPECT_EQ(bingos.front().param["c1"].as<QStringList>(), QStringList{"11111"});
    // This comes from current_points (500), not from points (900).
    EXPECT_EQ(bingos.front().param["currentPoints"], 500);

    // A bingo reply that has nothing but the user's id is dropped.
    EXPECT_TRUE(replied<MultiplayerResponseBingo>("bingo", {{"userId", id}}).empty());
}

TEST_F(RoomConnection, OnlyKnownPowerUpsReachTheRoom)
{
    Object daub{{"uuid", "c1"}, {"numberIdx", 3}, {"energy", 0.5}, {"type", "coinsBox"}, {"statusCode", 0}};
    EXPECT_EQ(replied<MultiplayerResponseSelectNumber>("numberSelect", daub).front().param["powerupType"],
              Value(PowerupType::coinsBox));
    // Any type in a reply counts only with the status 0. With 1 the event still comes, but without
    // powerupType.
    daub.put("statusCode", 1);
    EXPECT_FALSE(replied<MultiplayerResponseSelectNumber>("numberSelect", daub).front().param.contains("powerupType"));
    // Without a status the charge is unconfirmed, but the cell, the score and the energy still count.
    daub.remove("statusCode");
    daub.put("points", 40);
    const auto unconfirmed = replied<MultiplayerResponseSelectNumber>("numberSelect", daub);
    ASSERT_EQ(unconfirmed.count(), 1);
    EXPECT_FALSE(unconfirmed.front().param.contains("powerupType"));
    EXPECT_EQ(unconfirmed.front().param["numberIndex"], 3);
    EXPECT_EQ(unconfirmed.front().param["energy"], 0.5);
    EXPECT_EQ(unconfirmed.front().param["points"], 40);

    // The spelling matters: "manualMark" yields a powerup record and "ManualMark" none. "coinsBox"
    // yields none either, although it is a known type, and the use is reported as successful in
    // all three cases.
    for (const auto& [type, makesRecord] :
         {std::pair{"manualMark", true}, {"ManualMark", false}, {"coinsBox", false}}) {
        const auto uses =
            replied<MultiplayerResponsePowerUp>("usePowerUp", {{"powerUpType", type}, {"powerup_id", "p"}});
        EXPECT_EQ(uses.front().param["result"], true);
        EXPECT_EQ(uses.front().param.contains("powerup"), makesRecord) << type;
    }
}

TEST_F(RoomConnection, VariablesDriveTheRoundAndTheBalances)
{
    EXPECT_EQ(heard<MultiplayerRoundStart>([&] { room->setVariables({{"gameState", "PLAYING"}}); }).count(), 1);
    // A state other than playing does not by itself end the round, so "paused" raises no event and
    // leaves IsPlaying true.
    EXPECT_TRUE(heard<MultiplayerRoundOver>([&] { room->setVariables({{"gameState", "paused"}}); }).empty());
    EXPECT_TRUE(server->IsPlaying());

    // Two variables set together must give one update, not one for each.
    EXPECT_EQ(heard<ServerUserUpdateEvent>([&] {
                  user->setVariables({{"soft_money", 77.0}, {"xp", 5.0}});
              }).count(),
              1);
    EXPECT_EQ(server->GetUserVO().Coins(), 77);
    // A balance equal to the price is enough: 77 covers 77 but not 77.5.
    EXPECT_FALSE(server->GetUserVO().LowBalance(77));
    EXPECT_TRUE(server->GetUserVO().LowBalance(77.5));

    const Object plan{{"isLocked", true}, {"currentTime", "1"}, {"startTime", "2"}, {"endTime", "3"}};
    // The locked plan and the timeOver command tell of the same closing, and listeners must hear
    // of it once.
    const auto closings = heard<MultiplayerLocked>([&] {
        room->setVariables({{"timePlan", plan}});
        user->send("timeOver");
    });
    EXPECT_EQ(closings.count(), 1);
}

// A claim or a trigger out pays a prize, whose balance the room pushes before its answer. A reward paid elsewhere
// meanwhile may or may not be in that balance: it stays in doubt, with a backend that cannot say the balances alone,
// until a balance set whole that nothing crossed. Another winner's bingo answers no claim of the player's.
TEST_F(RoomConnection, APrizesBalanceIsWatchedUntilItsOwnAnswer)
{
    BalanceLedger& ledger = BalanceLedger::instance();
    Storage& storage = Storage::GetInstance();
    fault("action get_balances refuse");
    // The test answers for the room.
    fault("command bingo ignore");
    fault("command triggerPowerUp ignore");
    const std::vector<std::pair<QString, std::function<void()>>> requests{
        {"bingo", [&] { server->Bingo(); }},
        {"triggerPowerUp",
         [&] {
             server->TriggerPowerUp({{"sfs", Value::record(Object{{"type", "coinsBall"}})}});
         }},
    };
    for (const auto& [command, send] : requests) {
        SCOPED_TRACE(command.toStdString());
        send();
        user->send("bingo", {{"userId", "someone else"}});
        step(0.2);
        {
            // Plays a reward paid outside the room while the request is still waiting for its
            // answer. addCoins runs within the scope of answering, which ties the 100 coins to
            // this exchange.
            BalanceLedger::Exchange reward = BalanceLedger::Exchange::open(true);
            const BalanceLedger::Answering answering(reward);
            storage.addCoins(100);
            reward.close();
        }
        // Read after the reward, so it already contains the 100. From 1000 coins it would be 1100,
        // and the room then pushes 1600 and later 1800.
        const double shown = storage.Coins();
        user->setVariables({{"soft_money", shown + 500}});
        step(0.5);
        user->send(command, {{"userId", id}});
        step(0.5);
        EXPECT_FALSE(ledger.isSettled()) << "the prize's balance was taken as newer than the reward";
        EXPECT_EQ(ledger.shownCoins(storage.Coins()), shown + 500) << "a balance set whole is shown meanwhile";

        // The answer has arrived and no exchange is open, so nothing can cross this push. It also
        // settles the ledger for the next pass of the loop, which uses the same one.
        user->setVariables({{"soft_money", shown + 700}, {"hard_currency", storage.Chips()}});
        step(0.5);
        EXPECT_TRUE(ledger.isSettled()) << "a balance that nothing crossed ends the doubt";
        EXPECT_EQ(ledger.shownCoins(storage.Coins()), shown + 700);
    }
}

TEST_F(RoomConnection, AnUnreadableTimePlanIsToldAndLeadsToTheLobbyWhicheverWayItCame)
{
    for (const bool isTimeOver : {false, true}) {
        SCOPED_TRACE(isTimeOver ? "timeOver" : "variable");
        // The reference becomes empty when this lobby is destroyed, which is how the wait below
        // recognises that another has taken its place.
        const Ref<QQuickItem> lobby = find("Lobby");
        const Object broken{{"isLocked", true}, {"startTime", 2}};
        const auto closings = heard<MultiplayerLocked>([&] {
            // For timeOver the variable itself is unlocked, so the trouble has to come from the
            // command. In the other pass the locked plan, without currentTime and endTime, is
            // enough.
            room->setVariables({{"timePlan", isTimeOver ? Object{{"isLocked", false}, {"startTime", 2}} : broken}});
            if (isTimeOver)
                user->send("timeOver");
        });
        EXPECT_TRUE(closings.empty());
        EXPECT_THAT(text("popup_text_dialogue/message").toStdString(), testing::HasSubstr("Something went wrong"));
        tap("popup_text_dialogue/yes");
        waitUntil("a new lobby", [&] { return !lobby; });
        // Replaces the broken plan before the next pass, so that its dialogue cannot be a leftover
        // of this one.
        room->setVariables({{"timePlan", Object{{"isLocked", false}}}});
        waitGone("popup_text_dialogue");
    }
}

TEST_F(RoomConnection, PatternsGoByWeightAndEqualWeightsKeepTheServersOrder)
{
    smartfox::Array patterns;
    // The names arrive out of order on purpose: bingo comes first and has to end last. Where
    // weights are equal the sorting must be stable, or the expected line would not be certain.
    for (const char* name : {"bingo", "one_row", "corners", "double_row", "any_row_pattern", "one_row_match_3",
                             "slash_pattern", "one_row_match_4"})
        patterns.emplace_back(Object{{"patternName", name}, {"prize", 1}});
    room->setVariables({{"gamePattern", patterns}});
    step(0.2);
    QStringList order;
    for (const PatternVO& pattern : server->InitGamePatterns())
        order.append(pattern.patternName);
    EXPECT_EQ(order.join(' '), "corners any_row_pattern slash_pattern one_row_match_3 one_row_match_4 one_row "
                               "double_row bingo");
}

TEST_F(RoomConnection, PlayersAreHeardOnceAndNamedIfNameless)
{
    sandbox::User& robot = zone->addRobot("1234567", {{"external_uid", "987654321"}});
    zone->join(robot, *room);
    const auto lines = heard<ReceiveChatMessage>([&] {
        server->SendMessage("mine");
        room->say(robot, "theirs");
    });
    // One own line and one from the robot make two events. A third would mean that the player's
    // own message was heard twice.
    ASSERT_EQ(lines.count(), 2);
    EXPECT_FALSE(lines[0].m_UserInfo.m_IsRobotUser);
    EXPECT_TRUE(lines[1].m_UserInfo.m_IsRobotUser);
    // The name is made from the last four digits of external_uid, not from the id, which would
    // give 4567.
    EXPECT_EQ(lines[1].m_UserInfo.m_Name, "Guest4321");

    EXPECT_EQ(replied<MultiplayerUserEnterGame>("onJoinRoom", {{"user_id", robot.name()}}).count(), 1);
    // The player's own entry is not announced to them, unlike the robot's.
    EXPECT_TRUE(replied<MultiplayerUserEnterGame>("onJoinRoom", {{"user_id", id}}).empty());
}

TEST_F(RoomConnection, AFailedConnectionLeadsToTheLobbyWithoutALoss)
{
    const Ref<QQuickItem> lobby = find("Lobby");
    fault("down");
    const auto losses = heard<ServerConnectionLostEvent>([&] {
        // The fault is set before this connection is built, so the very first attempt meets it.
        // The emplace also destroys the working connection from SetUp.
        server.emplace(id, 7);
        server->ConnectToZone("Practice");
        waitUntil("a new lobby", [&] { return !lobby; });
    });
    // Each holds for an empty list too, so hearing no loss at all passes. What fails is a loss
    // that names a machine_type.
    EXPECT_THAT(losses, testing::Each(testing::Truly([](auto& loss) { return !loss.param.contains("machine_type"); })));
}

} // namespace
