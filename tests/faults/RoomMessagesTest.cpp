// Each key of each message that a room sends is in turn removed, made null or given a wrong type, in every message
// that has it, for a whole round. The round may go wrong, but the app neither crashes nor lets an exception out of
// the room's reader, and once the messages are whole again the lobby is a few taps away.
#include "core/root/SocialEngine.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Traffic.h"
#include "tests/faults/Mutations.h"
#include "tests/faults/Recovery.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/BlackoutPlay.h"
#include "tools/harness/ClassicPlay.h"
#include "tools/harness/SignIn.h"

namespace {

/// As deep as the keys go that the rooms' readers look at.
constexpr int k_Depth = 2;
constexpr double k_RoundSeconds = 45;
/// The keys are shared out among this many tests, which run side by side.
constexpr int k_Slices = 4;

struct Room {
    const char* name;
    std::function<void(Journey&)> enter;
    std::function<QString()> nextTap;
    double seconds = k_RoundSeconds;
};

void PrintTo(const Room& room, std::ostream* out)
{
    *out << room.name;
}

const Room k_Blackout{"Blackout", [](Journey& journey) { enterBlackout(journey); }, nextBlackoutTap};
const Room k_Classic{"Classic",
                     [](Journey& journey) {
                         enterClassicRoom(journey);
                         journey.tap("buy1");
                     },
                     nextClassicTap};

/// The club has no rounds: the player goes through its screens for a while.
const Room k_Club{"Club",
                  [](Journey& journey) {
                      if (SocialEngine::instance->getCurrentViewName() != "club_system_2")
                          SocialEngine::instance->LoadClubView("");
                      journey.step(1.5);
                  },
                  [] {
                      static const QStringList k_Taps = {"welcomeOk", "clubRow", "join",     "greetings", "collect",
                                                         "memberRow", "kick",    "fold",     "openChat",  "clubInfo",
                                                         "congrats",  "back",    "exitClub", "yes"};
                      static int next = 0;
                      return k_Taps[next++ % k_Taps.size()];
                  },
                  8};

class BrokenRoomMessage : public JourneyTest, public testing::WithParamInterface<std::tuple<Room, Mutation, int>> {
protected:
    BrokenRoomMessage()
    {
        sandbox().fixtures().patch("account", R"({"starting_coins": 10000})");
        sandbox().fixtures().patch("blackout", R"({"roundSeconds": 30, "ballSeconds": 1})");
        sandbox().fixtures().patch("classic", R"({"countDown": 9, "ballSeconds": 0.4, "lastCheerMs": 500,
            "bingos": {"fewest": 1, "percentOfCards": 0}, "robots": {"missPercent": 100}})");
        sandbox().traffic().rewriteMessages([this](const QString&, smartfox::Message& message) {
            const auto content = contentOf(message);
            if (!content)
                return true;
            if (m_broken.isEmpty()) {
                for (const KeyPath& path : keyPathsOf(content->second, k_Depth)) {
                    if (const KeyPath full = KeyPath{content->first} + path; !m_seen.contains(full))
                        m_seen.push_back(full);
                }
            } else if (m_broken.front() == content->first) {
                rewrite(message, m_broken.mid(1), std::get<Mutation>(GetParam()));
            }
            return true;
        });
    }

    /// Enters the room and plays until the result; a mutation may stop either anywhere.
    void playARound()
    {
        const Room& room = std::get<Room>(GetParam());
        try {
            room.enter(*this);
        } catch (const std::exception&) {
        }
        for (const double end = clock.uptime() + room.seconds; clock.uptime() < end && !find("result"); frames(15)) {
            // The player's picks rely on the room's records, which the mutation may have left short.
            try {
                if (const QString name = room.nextTap(); !name.isEmpty())
                    tryTap(find(name));
            } catch (const Error&) {
            }
        }
    }

    QList<KeyPath> m_seen;
    KeyPath m_broken;
};

TEST_P(BrokenRoomMessage, NeitherCrashesNorLetsAnExceptionOut)
{
    signInAsGuest(*this);
    playARound();
    recover(*this, 2);
    ASSERT_GT(m_seen.size(), 10);

    const int slice = std::get<int>(GetParam());
    for (qsizetype index = slice; index < m_seen.size(); index += k_Slices) {
        const KeyPath path = m_seen[index];
        SCOPED_TRACE("the key " + path.join('/').toStdString());
        m_broken = path;
        const size_t logStart = log().size();
        playARound();
        m_broken.clear();
        for (size_t i = logStart; i < log().size(); ++i) {
            if (const Log::Entry& entry = log()[i]; entry.level == Log::Level::Exception)
                ADD_FAILURE() << entry.text.toStdString() << '\n' << entry.trace.toStdString();
        }
        recover(*this, 2);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenRoomMessage,
                         testing::Combine(testing::Values(k_Blackout, k_Classic, k_Club),
                                          testing::Values(Mutation::Removed, Mutation::Null, Mutation::WrongType),
                                          testing::Range(0, k_Slices)),
                         [](const auto& info) {
                             return std::string(std::get<Room>(info.param).name) +
                                    nameOf(std::get<Mutation>(info.param)) +
                                    std::to_string(std::get<int>(info.param) + 1) + "of" + std::to_string(k_Slices);
                         });

} // namespace
