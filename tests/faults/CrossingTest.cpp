// Answers that cross: a reward's answer is held while a server sets the balance whole, or an answer comes after the
// app stopped waiting for it and the request sent again is refused. Once every answer is in, the header shows the
// server's balances with no new sign-in, and a bonus that was paid shows as collected.
#include "backend/records/SettingsVO.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "smartfox/Variables.h"
#include "tests/faults/Recovery.h"
#include "tests/journeys/clubs/ClubJourney.h"
#include "tools/harness/ClassicPlay.h"
#include "ui/popups/PopupManager.h"

namespace {

using sandbox::Player;

class CrossingPlay;

struct Crossed {
    QString name;
    /// From a fresh start until the crossing answers are on their way, the sandbox's faults holding them.
    std::function<void(CrossingPlay&)> play;
    /// What else the player must see once the answers are in.
    std::function<void(CrossingPlay&)> afterwards = {};
};

void PrintTo(const Crossed& row, std::ostream* out)
{
    *out << row.name.toStdString();
}

class CrossingPlay : public ClubJourney {
public:
    using ClubJourney::arriveAs;
    using ClubJourney::arriveInLobby;
    using ClubJourney::enterNightOwls;
    using ClubJourney::openClubs;
    using ClubJourney::openDonationPage;
    using ClubJourney::returnToLobby;
    using ClubJourney::waitForLobby;

    /// A fault on the player's game-server lines, or "clear" to end them.
    void line(const QString& effect)
    {
        fault(effect == "clear" ? "clear connection " + playerId : "connection " + playerId + " " + effect);
    }

    std::array<qint64, 2> shown() const { return coinsAndChipsShown(*this); }
    std::array<qint64, 2> kept() { return coinsAndChipsKept(*this, playerId); }
};

class Crossing : public CrossingPlay, public testing::WithParamInterface<Crossed> {};

/// The hourly bonus counts down to the next collect, and offers no collect now.
void expectTheHourlyCollected(CrossingPlay& t)
{
    EXPECT_TRUE(t.find("hourly_timer")) << "the paid bonus is not shown as collected";
    EXPECT_FALSE(t.find("hourly_collect")) << "the paid bonus is offered again";
}

void expectTheDayCollected(CrossingPlay& t)
{
    t.returnToLobby();
    t.step(1);
    EXPECT_FALSE(t.find("popup_daily_bonus")) << "the collected day is offered again";
}

/// A game server whose figures lag the backend's: the next coins that it sends the player lack `amount`.
void lagTheRoomsNextCoins(CrossingPlay& t, qint64 amount)
{
    // The sandbox's lines may be served on threads of their own.
    auto isPending = std::make_shared<std::atomic<bool>>(true);
    t.sandbox().traffic().rewriteMessages([isPending, amount](const QString&, smartfox::Message& message) {
        if (!*isPending || message.action != smartfox::Action::UserVariables)
            return true;
        smartfox::Object changes = smartfox::variableChanges(message.params.getArray("vl"));
        if (!changes.contains("soft_money") || !isPending->exchange(false))
            return true;
        changes.put("soft_money", changes.getDouble("soft_money") - double(amount));
        message.params.put("vl", smartfox::variableRecords(changes, smartfox::VariableOwner::User, true));
        return true;
    });
}

/// In Night Owls, whose robots buy a package every four seconds, the first ones in the chat by now.
void enterNightOwlsWithPackages(CrossingPlay& t)
{
    t.sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 4}})");
    t.enterNightOwls();
    t.step(8);
}

const std::vector<Crossed> k_Crossings = {
    // A balance set whole by the game server while a reward's answer is held.
    {"lobby, a tournament joined while the hourly bonus is held",
     [](CrossingPlay& t) {
         t.arriveInLobby();
         t.fault("action collect_bonus delay 8");
         t.tap("hourly_collect");
         t.step(1);
         t.tap("tournament_join");
         t.step(12);
     }},
    {"room, cards bought while the hourly bonus is held",
     [](CrossingPlay& t) {
         t.arriveInLobby();
         t.fault("action collect_bonus delay 20");
         t.tap("hourly_collect");
         t.step(0.5);
         enterClassicRoom(t);
         t.tap("buy1");
         t.step(24);
     }},
    {"room, the hourly bonus answered while a purchase is out that the room answers without it",
     [](CrossingPlay& t) {
         t.arriveInLobby();
         const qint64 before = t.kept()[0];
         t.fault("action collect_bonus delay 25");
         t.tap("hourly_collect");
         t.step(0.5);
         enterClassicRoom(t);
         t.fault("command buyCard delay 25");
         lagTheRoomsNextCoins(t, t.kept()[0] - before);
         t.tap("buy1");
         t.step(30);
     }},
    {"club, a donation while a package is held",
     [](CrossingPlay& t) {
         enterNightOwlsWithPackages(t);
         t.fault("action update_user_bonus delay 8");
         t.tap("packageMessage#3/collect");
         t.step(0.5);
         t.openDonationPage();
         t.tap("donate");
         t.step(12);
     }},
    {"club, an emotion's answer held past a package collected meanwhile",
     [](CrossingPlay& t) {
         enterNightOwlsWithPackages(t);
         t.fault("command purchase_icon delay 1 1 times");
         t.tap("emotions");
         t.tap("paidEmotions/emotion#0");
         t.step(0.5);
         // Paid while the line holds its answer back, which then comes older than the package's.
         t.line("silence");
         t.step(1);
         t.tap("emotions");
         t.tap("packageMessage#3/collect");
         t.step(1);
         t.line("clear");
         t.step(1);
     }},
    // An answer after its time-out, and the refusal of the request sent again.
    {"lobby, the hourly bonus answered after its time-out",
     [](CrossingPlay& t) {
         t.arriveInLobby();
         t.fault("action collect_bonus delay 35 1 times");
         t.tap("hourly_collect");
         t.step(45);
     },
     expectTheHourlyCollected},
    {"lobby, the calendar answered after its time-out and left by back",
     [](CrossingPlay& t) {
         t.sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})");
         t.arriveAs([](Player& player) { player.coins = 5000; });
         t.wait("popup_daily_bonus/collect");
         t.step(1);
         t.fault("action collect_daily_bonus_multiple delay 35 1 times");
         t.tap("popup_daily_bonus/collect");
         t.step(1);
         t.back();
         t.step(45);
     },
     expectTheDayCollected},
    // A line cut while its request is out.
    {"club, the line cut during a donation and reconnected",
     [](CrossingPlay& t) {
         t.enterNightOwls();
         t.openDonationPage();
         t.fault("command donation cut 1 times");
         t.tap("donate");
         t.step(3);
         t.tap("PopupLayer/yes");
         t.step(10);
     }},
    {"club, a create paid, left unanswered past its time-out, and its line lost",
     [](CrossingPlay& t) {
         t.arriveInLobby();
         t.openClubs();
         t.tap("createTab");
         t.type("clubName", "Early Birds");
         t.fault("command create_vip_club delay 1 1 times");
         t.tap("create");
         t.step(0.5);
         t.line("silence");
         t.step(SettingsVO().APITimeout() + 2);
         t.line("drop");
         t.step(5);
     }},
    {"club, the line lost during a donation after a push",
     [](CrossingPlay& t) {
         t.sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 1}})");
         t.enterNightOwls();
         t.openDonationPage();
         t.fault("command donation delay 2 1 times");
         t.tap("donate");
         // The robots' packages come meanwhile; then the donation is paid, and its answer lost with the line.
         t.step(1.5);
         t.line("silence");
         t.step(1);
         t.line("drop");
         t.step(3);
         t.tap("PopupLayer/yes");
         t.step(10);
     }},
};

TEST_P(Crossing, OnceEveryAnswerIsInTheHeaderShowsTheServersBalances)
{
    GetParam().play(*this);
    fault("clear");
    step(3);
    try {
        waitUntil(
            "the server's balances", [&] { return shown() == kept(); }, 20);
    } catch (const std::exception&) {
        EXPECT_EQ(shown(), kept()) << "coins and chips. On the screen:\n" << tree().toStdString();
    }
    EXPECT_EQ(shownSpinners(), QStringList()) << "On the screen:\n" << tree().toStdString();
    if (GetParam().afterwards)
        GetParam().afterwards(*this);
}

// A backend that cannot say the balances alone, as one without that question: the header shows no payment twice and
// loses no charge meanwhile, and settles on the next balance set whole that nothing crossed.
struct Refused {
    QString name;
    std::function<void(CrossingPlay&)> play;
};

void PrintTo(const Refused& row, std::ostream* out)
{
    *out << row.name.toStdString();
}

class CrossingRefused : public CrossingPlay, public testing::WithParamInterface<Refused> {};

const std::vector<Refused> k_Refused = {
    {"the hourly bonus answered after a tournament's join",
     [](CrossingPlay& t) {
         t.fault("action collect_bonus delay 8");
         t.tap("hourly_collect");
         t.step(1);
         t.tap("tournament_join");
         t.step(12);
     }},
    {"a tournament's join answered after the hourly bonus",
     [](CrossingPlay& t) {
         t.fault("command pre_join_tournament delay 4");
         t.step(1);
         t.tap("tournament_join");
         t.step(0.5);
         t.tap("hourly_collect");
         t.step(8);
     }},
};

TEST_P(CrossingRefused, TheHeaderShowsNoPaymentTwiceAndSettlesOnABalanceSetWhole)
{
    arriveInLobby();
    fault("action get_balances refuse");
    GetParam().play(*this);
    EXPECT_EQ(sandbox().traffic().requests("get_balances").size(), 1);
    EXPECT_EQ(shown(), kept()) << "On the screen:\n" << tree().toStdString();

    // The room's balances, set whole as it sells a card.
    enterClassicRoom(*this);
    tap("buy1");
    step(5);
    EXPECT_TRUE(BalanceLedger::instance().isSettled());
    EXPECT_EQ(shown(), kept());
    EXPECT_EQ(qint64(Storage::GetInstance().Coins()), kept()[0]);
}

INSTANTIATE_TEST_SUITE_P(Faults, CrossingRefused, testing::ValuesIn(k_Refused), [](const auto& info) {
    QString name = info.param.name;
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return name.toStdString();
});

// Answers that come one at a time cross nothing: the header follows them, and the balances are not asked for.
TEST_F(Crossing, AnswersOneAtATimeLeaveNothingInDoubt)
{
    arriveInLobby();
    // Back in the lobby, the tournaments are asked for again.
    openClubs();
    tap("clubHome");
    waitForLobby();
    step(3);
    ASSERT_EQ(sandbox().traffic().extensionRequests("common.getTournamentArena").size(), 1);
    tap("hourly_collect");
    step(3);
    tap("tournament_join");
    step(3);
    EXPECT_EQ(sandbox().traffic().requests("get_balances").size(), 0);
    EXPECT_EQ(shown(), kept());
}

INSTANTIATE_TEST_SUITE_P(Faults, Crossing, testing::ValuesIn(k_Crossings), [](const auto& info) {
    QString name = info.param.name;
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return name.toStdString();
});

} // namespace
