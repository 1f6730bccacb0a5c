// Each key of each message that the lobby hears while a player joins a tournament and follows it to its end is in turn
// removed, made null or given a wrong type, in every message that has it. The tournament may go wrong, but the app
// neither crashes nor lets an exception out, nothing is left stuck, and the balances are what they were or the
// server's.
//
// A short run (the default) breaks every key once, in one of the three ways, which the seed picks;
// VANTRY_REPLY_FAULTS=all breaks every key in every way. VANTRY_REPLY_SEED repeats a short run.
#include "core/events/ProgressionEvents.h"
#include "core/storage/Storage.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/faults/Mutations.h"
#include "tests/faults/Recovery.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/EventRecorder.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int k_Depth = 2;
/// The keys are shared out among this many tests, which run side by side.
constexpr int k_Slices = 3;
constexpr int k_TournamentId = 101;
constexpr double k_StartSeconds = 4;
constexpr double k_RaceSeconds = 12;

class BrokenTournamentMessage : public LobbyTest, public testing::WithParamInterface<int> {
protected:
    BrokenTournamentMessage()
    {
        sandbox().fixtures().patch("account", R"({"starting_coins": 5000})");
        Json rules = sandbox().fixtures().get("tournaments");
        rules.update({{"update_seconds", 2}, {"robot_join_seconds", 1}});
        rules.at("tournaments")
            .at(0)
            .update(
                {{"id", k_TournamentId}, {"starts_in_seconds", k_StartSeconds}, {"duration_seconds", k_RaceSeconds}});
        sandbox().fixtures().patch("tournaments", QString::fromStdString(rules.dump()));
        sandbox().traffic().rewriteMessages([this](const QString&, smartfox::Message& message) {
            m_mutated += learnOrBreak(message, k_Depth, m_seen, m_broken);
            return true;
        });
        events.watch<ServerTournamentPreEvent>();
    }

    void TearDown() override
    {
        LobbyTest::TearDown();
        if (HasFailure())
            std::cout << m_plan.howToRepeat() << '\n';
    }

    /// Starts the race anew, signs in again to hear of it, joins it and follows it to its end.
    void followARace()
    {
        sandbox().players().transaction([this] {
            sandbox().players().shared("tournaments")[std::to_string(k_TournamentId)] = {
                {"start_ms", sandbox().nowMs() + qint64(k_StartSeconds * 1000)}, {"entrants", Json::object()}};
        });
        // Enough for the entry, whatever the last race did with the coins.
        changePlayer([](sandbox::Player& player) { player.coins = 5000; });
        const int heard = events.count<ServerTournamentPreEvent>();
        arriveAgain();
        m_before = shown();
        try {
            waitUntil(
                "the coming tournament", [&] { return events.count<ServerTournamentPreEvent>() > heard; }, 2);
            const Value tournament = events.last<ServerTournamentPreEvent>()["tournamentData"];
            Events::instance().Raise(UIClickJoinTournament{{"data", tournament}});
        } catch (const std::exception&) {
            // A broken message may keep the lobby from hearing of it.
        }
        step(k_StartSeconds + k_RaceSeconds + 4);
    }

    std::array<qint64, 2> shown() const
    {
        return {qint64(Storage::GetInstance().Coins()), qint64(Storage::GetInstance().Chips())};
    }
    std::array<qint64, 2> kept() { return {player().coins, player().chips}; }

    EventRecorder events;
    BreakingPlan m_plan = BreakingPlan::fromEnvironment();
    QList<KeyPath> m_seen;
    std::optional<BrokenKey> m_broken;
    int m_mutated = 0;
    /// The balances that the race's sign-in showed.
    std::array<qint64, 2> m_before{};
};

TEST_P(BrokenTournamentMessage, NeitherCrashesNorShowsAWrongBalance)
{
    playerId = signInAsGuest(*this);
    followARace();
    recover(*this, 2);
    ASSERT_TRUE(std::ranges::any_of(m_seen, [](const KeyPath& path) { return path.front() == "trm.end"; }))
        << "The race did not end";
    EXPECT_EQ(shown(), kept());

    const QList<KeyPath> paths = m_seen;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        if (index % k_Slices != GetParam())
            continue;
        for (const Mutation mutation : m_plan.mutationsOf(index)) {
            SCOPED_TRACE("the key " + paths[index].join('/').toStdString() + ", " + nameOf(mutation));
            m_broken = std::pair(paths[index], mutation);
            const int mutated = m_mutated;
            followARace();
            m_broken.reset();
            EXPECT_GT(m_mutated, mutated) << "No message had that key";
            recover(*this, 2);
            const auto before = m_before;
            EXPECT_TRUE(shown() == kept() || shown() == before)
                << "coins and chips shown " << shown()[0] << ", " << shown()[1] << "; kept " << kept()[0] << ", "
                << kept()[1] << "; before " << before[0] << ", " << before[1];
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenTournamentMessage, testing::Range(0, k_Slices), [](const auto& info) {
    return std::to_string(info.param + 1) + "of" + std::to_string(k_Slices);
});

} // namespace
