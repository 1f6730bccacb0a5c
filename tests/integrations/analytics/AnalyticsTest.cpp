/*
 * Raises game events and calls the managers directly, then reads back which records reached
 * firebase, singular, pushwoosh and kinesis. recordsOf compares the event list before and after
 * one raise, so a test sees just what that event added. AnalyticsTest loads the two managers
 * alone, while AnalyticsInTheAppTest signs in to the app and can also look at backend requests and
 * log lines. State carries over inside a test, so the order of the raises matters: the same event
 * raised again often gives a shorter list.
 */
#include "backend/contents/ProductVO.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "integrations/analytics/AmazonManager.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "platform/StoreProduct.h"
#include "tests/support/Models.h"

#include <QFile>

namespace {

/// The analytics events that raising `event` causes.
QString recordsOf(const GameEvent& event)
{
    // The list only grows here, so its old size marks where the new records start. Records written
    // after Raise has returned are not in the result.
    const auto before = analyticsEvents().size();
    Events::instance().Raise(event);
    return analyticsEvents().mid(before).join(", ");
}

class AnalyticsTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        show(R"(Item {
            Item { AmazonManager { actionFile: ":/data/user_actions.csv" } }
            Item { AnalyticsManager {} }
        })");
        frames(2);
    }
};

using AnalyticsInTheAppTest = ModelTest;

TEST_F(AnalyticsTest, OnlyLowLevelsHaveAnEventOfTheirOwn)
{
    // 15 and 16 lie on either side of the limit: 15 gets level_15 beside level_up, 16 only
    // level_up. The level comes as text here and as a number below, and both are understood.
    EXPECT_EQ(recordsOf(SocialLevelUpEvent{{"level", "15"}}),
              "firebase level_up, singular level_15, singular level_up, pushwoosh level_up");
    EXPECT_EQ(recordsOf(SocialLevelUpEvent{{"level", 16}}), "firebase level_up, singular level_up, pushwoosh level_up");
    // 17 adds convertion_level at firebase, while singular still sends no level_17.
    EXPECT_EQ(recordsOf(SocialLevelUpEvent{{"level", 17}}),
              "firebase level_up, firebase convertion_level, singular level_up, pushwoosh level_up");
}

TEST_F(AnalyticsTest, TheFirstAndThe75thSessionEndAreReported)
{
    EXPECT_EQ(recordsOf(ServerDisconnectEvent()), "firebase first_session_end");
    EXPECT_EQ(recordsOf(ServerDisconnectEvent()), "");
    // Puts the stored counter at 74, so that the next session end is the 75th. The one after it,
    // the 76th, reports nothing again.
    Storage::SetVar("SessionEndCount", 74);
    EXPECT_EQ(recordsOf(ServerDisconnectEvent()), "firebase convertion_session");
    EXPECT_EQ(recordsOf(ServerDisconnectEvent()), "");
}

TEST_F(AnalyticsTest, EveryPurchaseIsReportedWithItsPriceAndTheFirstAsSuch)
{
    const auto priced = std::make_shared<StoreProduct>(StoreProduct{.localizedPrice = 4.99, .isoCurrencyCode = "EUR"});
    const onShopPurchaseComplete purchase("order", std::make_shared<ProductVO>(), priced);
    EXPECT_EQ(recordsOf(purchase), "firebase purchase, singular onShopPurchaseComplete, pushwoosh first_purchase");
    EXPECT_EQ(recordsOf(purchase), "firebase purchase, singular onShopPurchaseComplete");
    const auto journal = AnalyticsJournal::read();
    // The second purchase wrote two records, firebase's and then singular's, so the last but one
    // is firebase's and holds the price.
    EXPECT_EQ(journal[journal.count() - 2]["data"].text(), R"({"currency":"EUR","price":4.99,"value":4.99})");
}

TEST_F(AnalyticsTest, ALowBalanceIsReportedOnlyWithItsDetails)
{
    // An event built from the currency alone carries no details and gives no record; the same
    // event with a "type" entry does.
    EXPECT_EQ(recordsOf(UILowBalanceEvent(ECurrencyType::Coins)), "");
    EXPECT_EQ(recordsOf(UILowBalanceEvent{{"type", "coin"}}), "pushwoosh low_balance");
}

TEST_F(AnalyticsTest, ActionsWaitWhileTheBackendsSwitchIsOffAndThenGoInOrder)
{
    // Reads all kinesis records of the test so far, not just the newest, so the expected text
    // grows from check to check.
    const auto sent = [] { return analyticsEvents().filter("kinesis").join(", "); };
    AnalyticsManager::SendEvent("signup");
    AnalyticsManager::SendEvent("not in the table");
    Events::instance().Raise(SocialStatusEvent{{"send_kinesis_flag", true}});
    // A status without the flag leaves the switch as it was, since the tap below still sends. The
    // status events by themselves send nothing yet: signup goes out by the time logout does, and
    // the name without a table row never shows up.
    Events::instance().Raise(SocialStatusEvent());
    EXPECT_EQ(sent(), "");

    show(R"(Button { objectName: "door"; width: 200; height: 200; AnalyticsActionTracker { m_EventName: "logout" } })");
    tap("door");
    EXPECT_EQ(sent(), "kinesis signup, kinesis logout");
    const Value record = AnalyticsJournal::read().back()["data"];
    EXPECT_EQ(record["user_id"], "12345678");
    EXPECT_EQ(record["utc_time"], "2027/01/15 08:00:00");

    // With the switch off again, signin is held back and the list stays as it was.
    Events::instance().Raise(SocialStatusEvent{{"send_kinesis_flag", false}});
    AnalyticsManager::SendEvent("signin");
    EXPECT_EQ(sent(), "kinesis signup, kinesis logout");
}

TEST(ActionEventDataTest, TheFirstRowOfAKeyDecidesAndOnlyA1IsActive)
{
    // The first line is skipped although it looks like a row. Of the two signin rows the earlier
    // one counts, and its fourth column is the action name. A row with only two columns still
    // loads, and neither "true" nor a blank counts as active.
    const ActionEventData rows("header,1\nsignin,1,account,login\nsignin,0\nshort,1\noff,true,a,b\nblank,,a,b\n");
    EXPECT_EQ(rows.GetEventData("header"), nullptr);
    EXPECT_EQ(rows.GetEventData("signin")->ActionName, "login");
    EXPECT_TRUE(rows.GetEventData("short")->IsActive);
    EXPECT_FALSE(rows.GetEventData("off")->IsActive || rows.GetEventData("blank")->IsActive);
}

TEST_F(AnalyticsTest, TheJournalStaysBoundedAndKeepsTheLatest)
{
    // A hundred names of over 10,000 characters come to more than a million, which has to be
    // shared out between the journal and its ".old" neighbour without either passing the limit.
    for (int i = 0; i < 100; ++i)
        AnalyticsManager::SingularEvent(QString(10'000, 'x') + QString::number(i));
    EXPECT_LE(QFile(AnalyticsJournal::path()).size(), AnalyticsJournal::k_MaxBytes);
    EXPECT_LE(QFile(AnalyticsJournal::path() + ".old").size(), AnalyticsJournal::k_MaxBytes);
    EXPECT_TRUE(analyticsEvents().last().endsWith("x99"));
}

TEST_F(AnalyticsInTheAppTest, TheAdvertisingIdReachesTheBackendButNoLog)
{
    config.setValue("desktop.advertisingId", "38400000-8cf0");
    signIn();
    EXPECT_EQ(requests("guest_connect.php").front().query["advertiser_id"], "38400000-8cf0");
    // The log names the field once, but no line may contain the id itself.
    EXPECT_EQ(logged("advertisingId"), 1);
    EXPECT_EQ(logged("38400000"), 0);
}

TEST_F(AnalyticsInTheAppTest, ANewPlayersGameChoiceIsLoggedUntilTheFirstGameServerLogin)
{
    signIn();
    const UILobbyButtonClicked choice{{"id", 50}, {"type", 2}};
    EXPECT_EQ(recordsOf(choice), "firebase game_selected, singular enter_room, pushwoosh first_select_game");
    // The last record is pushwoosh's, the third in the list above; type 2 is written there as
    // "MultiPlayer".
    EXPECT_EQ(AnalyticsJournal::read().back()["data"]["game_type"], "MultiPlayer");
    Events::instance().Raise(ServerLoginEvent());
    EXPECT_EQ(recordsOf(choice), "firebase game_selected, singular enter_room");
    step(1);
    // Two choices were raised, yet only one request went to the backend.
    EXPECT_EQ(requests("save_action_log").size(), 1u);
}

TEST_F(AnalyticsInTheAppTest, PushRegistrationFollowsThePlayersSwitch)
{
    const auto lastCall = [] {
        auto calls = AnalyticsJournal::read();
        // "unregister" ends with "register" too, so this keeps both calls and drops the rest. At
        // least one must be left, as back() needs an element.
        calls.removeIf([](const Dict& line) { return !line["call"].text().endsWith("register"); });
        return calls.back()["call"];
    };
    signIn();
    EXPECT_EQ(lastCall(), "register");
    Storage::setNotifications(0);
    SocialEngine::instance->ApplySettings();
    EXPECT_EQ(lastCall(), "unregister");
}

} // namespace
