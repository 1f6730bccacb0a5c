// A monkey plays the app while the sandbox misbehaves; afterwards, with the faults cleared, nothing may be stuck.
#include "sandbox/frame/Fixtures.h"
#include "tests/faults/Recovery.h"
#include "tests/support/PlayerTest.h"
#include "tools/harness/ItemQuery.h"

#include <QQuickItem>
#include <random>

namespace {

/// What the sandbox can do to the monkey; each is cleared again by a later "clear", "up" or its own count.
const QStringList k_Faults = {
    "script * delay 4",
    "script * stall",
    "script * error 3 times",
    "script * refuse 1 times",
    "script * drop 2 times",
    "script * cut 1 times",
    "script * malformed 1 times",
    "script * empty 1 times",
    "action * error 2 times",
    "action * delay 12",
    "file * error 3 times",
    "file * cut 1 times",
    "file * stall",
    "media * error",
    "connection * drop",
    "connection * kick",
    "connection * malformed",
    "connection * silence",
    "connection * refuse 2 times",
    "command * delay 3",
    "command * ignore 2 times",
    "command * drop 1 times",
    "down",
    "up",
    "clear",
    "clear",
    "clear",
};

int fromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

class Monkey : public PlayerTest {
protected:
    void TearDown() override
    {
        PlayerTest::TearDown();
        if (HasFailure())
            std::cout << "The monkey's seed was " << m_seed << "; rerun it with VANTRY_MONKEY_SEED=" << m_seed
                      << ". Its last actions:\n"
                      << m_trail.join('\n').toStdString() << '\n';
    }

    void note(const QString& action)
    {
        m_trail << QString("%1 %2").arg(m_done).arg(action);
        if (m_isVerbose)
            std::cout << m_trail.last().toStdString() << std::endl;
        if (m_trail.size() > 40)
            m_trail.removeFirst();
    }

    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(m_random); }

    /// One thing a restless player or a failing network does, and a moment for the app to answer.
    void act()
    {
        const int roll = below(100);
        if (roll < 78) {
            const List<QQuickItem*> items = reachableItems();
            if (!items.empty()) {
                QQuickItem* item = items[below(int(items.size()))];
                note("tap " + ItemQuery::pathOf(item));
                tryTap(item);
            }
        } else if (roll < 86) {
            note("back");
            back();
        } else if (roll < 89) {
            const double seconds = std::array{1.0, 8.0, 40.0, 330.0}[below(4)];
            note(QString("away %1").arg(seconds));
            away(seconds);
        } else if (roll < 95) {
            const QString line = k_Faults[below(int(k_Faults.size()))];
            note("fault " + line);
            fault(line);
        } else {
            const double seconds = 0.5 * (1 + below(8));
            note(QString("wait %1").arg(seconds));
            step(seconds);
            return;
        }
        frames(1 + below(8));
        if (comeBack(*this))
            note("come back");
    }

    /// The same walk on every run unless another seed is asked for, so that a failure can be told from a new path.
    unsigned m_seed = unsigned(fromEnvironment("VANTRY_MONKEY_SEED", 1));
    std::mt19937 m_random{m_seed};
    bool m_isVerbose = qEnvironmentVariableIsSet("VANTRY_MONKEY_VERBOSE");
    QStringList m_trail;
    int m_done = 0;
};

TEST_F(Monkey, PlaysThroughFaultsAndLeavesNothingStuck)
{
    const int actions = fromEnvironment("VANTRY_MONKEY_ACTIONS", 1500);
    std::cout << "The monkey's seed is " << m_seed << ", for " << actions << " actions\n";
    // Clubs open from the first level, so that the monkey finds its way into them too.
    Json tutorial = sandbox().fixtures().get("tutorial");
    for (Json& step : tutorial.at("steps")) {
        if (step.at("step_desc") == "club_system")
            step["trigger_level"] = 1;
    }
    sandbox().fixtures().patch("tutorial", QString::fromStdString(tutorial.dump()));
    playerId = signInAsGuest(*this);
    for (; m_done < actions; ++m_done)
        act();

    note("recovery");
    recover(*this);
    expectBalancesOfAFreshSignIn(*this);
}

} // namespace
