// Everything sold for money, bought in an app that is then killed (a real kill of its process) at each moment of the
// purchase, and credited at the next start on the same phone: once on the server, the same in the header, and the
// store's transaction finished only after the backend has credited it.
#include "core/scene/SceneUtils.h"
#include "core/util/Utils.h"
#include "tests/economy/shop/ShopFixture.h"
#include "tools/harness/OtherProcess.h"

#include <QFile>

namespace {

/// What the server holds of the things sold for money.
struct Holdings {
    qint64 coins = 0;
    qint64 chips = 0;
    size_t wheels = 0;

    bool operator==(const Holdings&) const = default;
    Holdings operator+(const Holdings& more) const
    {
        return {coins + more.coins, chips + more.chips, wheels + more.wheels};
    }
};

void PrintTo(const Holdings& holdings, std::ostream* out)
{
    *out << holdings.coins << " coins, " << holdings.chips << " chips, " << holdings.wheels << " wheels";
}

struct PaidThing {
    const char* name;
    const char* storeId;
    /// What one purchase adds.
    Holdings gain;
};

void PrintTo(const PaidThing& thing, std::ostream* out)
{
    *out << thing.storeId;
}

/// The pig holds this many coins when it is bought, and gives 500 more.
constexpr qint64 k_PigCoins = 10000;

const PaidThing k_Things[] = {
    {"CoinPackage", "vantry.tier1", {.coins = 10000}},
    {"Offer", "vantry.starter", {.coins = 30000, .chips = 50}},
    {"RollingOffer", "vantry.trail_2", {.coins = 45000}},
    {"ThreeOffer", "vantry.triple_2", {.coins = 75000, .chips = 20}},
    {"PiggyBank", "vantry.piggy", {.coins = k_PigCoins + 500}},
    {"PaidWheel", "vantry.golden_spin", {.wheels = 1}},
};

/// The other purchase that waits beside it.
const PaidThing k_Second = {"CoinPackage", "vantry.tier2", {.coins = 33000}};

enum class Moment { BeforeVerification, AfterVerification, TwoPending };

struct PaidOnce : ShopFixture, testing::WithParamInterface<std::tuple<PaidThing, Moment>> {
    const PaidThing& thing() const { return std::get<0>(GetParam()); }
    Moment moment() const { return std::get<1>(GetParam()); }

    Holdings holdings()
    {
        sandbox::Player held = player();
        return {held.coins, held.chips, held.state("wheels").value("owned", Json::array()).size()};
    }

    /// The store's unconfirmed purchases, read from the phone as the store finds them at its next start.
    int unconfirmed() const
    {
        QFile ledger(config.dataDir + "/store-ledger.json");
        if (!ledger.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(Value::fromJson(ledger.readAll()).value_or(Value()).tryDict().value_or(Dict()).count());
    }

    /// Pays for the thing (and, for two pending, a coin package after it) in an app of its own, and kills that app.
    void payAndGetKilled()
    {
        OtherProcess& app = launchAnother(config.dataDir, {"--set", "desktop.storeAnswer=pay"});
        playerId = signInAsGuest(*this, app);
        changePlayer([](sandbox::Player& player) { player.state("piggy_bank")["coins"] = k_PigCoins; });
        start = holdings();

        // A stalled verification is never carried out, a cut one is credited and its verdict lost, and one that fails
        // lets the second purchase be verified (and fail) too.
        static const char* effects[] = {"stall", "cut", "error"};
        failVerification(effects[static_cast<int>(moment())]);
        List<QString> storeIds{thing().storeId};
        if (moment() == Moment::TwoPending)
            storeIds.push_back(k_Second.storeId);
        for (int bought = 1; bought <= storeIds.count(); ++bought) {
            app.run("buy " + storeIds[bought - 1]);
            waitUntil("the payment", [&] { return unconfirmed() == bought; });
            waitUntil("the verification", [&] { return verifications() >= bought; });
        }
        step(1);
        app.kill();
        // Until the sandbox has seen the connection close, a stalled request would still be carried out.
        step(1);
        fault("clear");
    }

    Holdings once() const
    {
        return moment() == Moment::TwoPending ? start + thing().gain + k_Second.gain : start + thing().gain;
    }

    /// Starts the app again on the phone, and takes whatever the purchase shows down.
    void startAgain()
    {
        enterLobby();
        waitUntil("the store's confirmation", [&] { return unconfirmed() == 0; });
        // A bought wheel waits to be spun in front of the other purchase's page; going back keeps it for later.
        for (int shown = 0; shown < 4 && popups().HasPopup(); ++shown) {
            if (!tryTap(find(k_CompletedPopup + "/ok")) && find("popup_prize_paid_wheel"))
                back();
            step(1);
        }
        step(1);
    }

    Holdings start;
};

TEST_P(PaidOnce, IsCreditedOnceAndFinishedOnlyAfterTheBackendCreditedIt)
{
    payAndGetKilled();
    const int expectedPending = moment() == Moment::TwoPending ? 2 : 1;
    ASSERT_EQ(unconfirmed(), expectedPending) << "the store finished a purchase that the app never heard credited";
    if (moment() == Moment::AfterVerification)
        EXPECT_EQ(holdings(), once());
    else
        EXPECT_EQ(holdings(), start);

    startAgain();
    EXPECT_EQ(holdings(), once());
    EXPECT_EQ(Storage::GetInstance().Coins(), once().coins);
    EXPECT_EQ(Storage::GetInstance().Chips(), once().chips);
    waitForText("coins", Utils::FormatBalance(static_cast<double>(once().coins)));
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);

    // A later start finds nothing more to credit.
    const int sent = verifications();
    SceneUtils::LoadScene(0);
    enterLobby();
    step(2);
    EXPECT_EQ(verifications(), sent);
    EXPECT_EQ(holdings(), once());
}

std::string nameOf(const testing::TestParamInfo<std::tuple<PaidThing, Moment>>& info)
{
    static const char* moments[] = {"KilledBeforeVerification", "KilledAfterVerification", "KilledWithTwoPending"};
    return std::string(std::get<0>(info.param).name) + moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Everything, PaidOnce,
                         testing::Combine(testing::ValuesIn(k_Things),
                                          testing::Values(Moment::BeforeVerification, Moment::AfterVerification,
                                                          Moment::TwoPending)),
                         nameOf);

} // namespace
