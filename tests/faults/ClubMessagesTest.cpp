// A visit to the clubs sends every request of the club server, one line of the table each, and hears its replies and
// the room's pushes. Each key of each of those messages is in turn removed, made null or given a wrong type, in every
// message that has it, on a visit of its own from the same start. The visit may go wrong, but the app neither
// crashes nor lets an exception out, nothing is left stuck, and the balances are the server's or what they were
// before a broken message came.
//
// A short run (the default) breaks every key once, in one of the three ways, which the seed picks;
// VANTRY_REPLY_FAULTS=all breaks every key in every way. VANTRY_REPLY_SEED repeats a short run.
#include "clubs/connection/SFSClub.h"
#include "clubs/model/ClubVO.h"
#include "clubs/scene/ClubSystem.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/scene/Scene.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "tests/faults/Mutations.h"
#include "tests/faults/Recovery.h"
#include "tests/lobby/LobbyTest.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int k_Depth = 2;
/// The keys are shared out among this many tests, which run side by side.
constexpr int k_Slices = 30;
constexpr auto k_NewClub = "Fault Finders";

class ClubVisit;

/// One request of the club server, and how the visit sends it. A request that needs another first comes after it.
struct ClubRequest {
    const char* command;
    std::function<void(ClubVisit&)> send;
};

class ClubVisit : public LobbyTest {
public:
    SFSClub& server() const
    {
        const Ref<ClubSystem> system = Scene::findInChildren<ClubSystem>(Scene::root());
        if (!system || !system->server())
            throw Error("The club scene has no connection");
        return *system->server();
    }

    /// The club of that name as the sandbox keeps it; null when there is none.
    Json clubNamed(const QString& name)
    {
        Json found;
        sandbox().players().transaction([&] {
            for (const Json& club : sandbox().players().shared("clubs").value("clubs", Json::array())) {
                if (club.value("name", "") == name.toStdString())
                    found = club;
            }
        });
        return found;
    }

    ClubVO clubVO(const QString& name, int type)
    {
        ClubVO club;
        club.id = clubNamed(name).value("id", qint64(0));
        club.type = type;
        return club;
    }

    /// The ids in a list of the player's own club, such as "members" or "requests", less the player.
    QStringList idsIn(const char* list)
    {
        QStringList ids;
        for (const Json& entry : clubNamed(k_NewClub).value(list, Json::array())) {
            const Json& id = entry.is_object() ? entry.at("user_id") : entry;
            const QString text = QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
            if (text != playerId)
                ids << text;
        }
        return ids;
    }
};

// Club events, seasons and emotions add theirs here, a line each.
const std::vector<ClubRequest> k_Requests = {
    {SFSClub::GET_CLUB_LIST, [](ClubVisit& visit) { visit.server().CallGetClubList(); }},
    {SFSClub::SEARCH_CLUB,
     [](ClubVisit& visit) {
         visit.server().SearchClub({{"name", "Night"}});
     }},
    {SFSClub::GET_MEMBER_LIST,
     [](ClubVisit& visit) { visit.server().CallGetMembers(visit.clubVO("Night Owls", 1).id); }},
    {SFSClub::REQUEST_JOIN_CLUB, [](ClubVisit& visit) { visit.server().JoinClub(visit.clubVO("Lucky Daubers", 2)); }},
    {SFSClub::JOIN_CLUB, [](ClubVisit& visit) { visit.server().JoinClub(visit.clubVO("Night Owls", 1)); }},
    {SFSClub::DONATION, [](ClubVisit& visit) { visit.server().Donation(2); }},
    {SFSClub::PURCHASE_ICON, [](ClubVisit& visit) { visit.server().BuyClubEmotion(8); }},
    {"chat",
     [](ClubVisit& visit) { visit.server().SendMessage(R"({"id":"3","key":"[@#Emotion]","group":"vantry"})"); }},
    {SFSClub::CHANGE_MIND, [](ClubVisit& visit) { visit.server().CallChangeMind("Up late again"); }},
    {"chat", [](ClubVisit& visit) { visit.server().SendMessage("Good luck, owls"); }},
    {SFSClub::EXIT_CLUB, [](ClubVisit& visit) { visit.server().ExitClub(); }},
    {SFSClub::CREATE_CLUB,
     [](ClubVisit& visit) {
         visit.server().CreateClub(
             {{"name", k_NewClub}, {"symbol_id", 1}, {"guard_days", 3}, {"type", 1}, {"describe", "We test"}});
     }},
    {SFSClub::UPDATE_CLUB,
     [](ClubVisit& visit) {
         visit.server().CallUpdateClub({{"symbol_id", 2}, {"guard_days", 3}, {"describe", "Still"}, {"join_type", 2}});
     }},
    {SFSClub::PURCHASE_ICON, [](ClubVisit& visit) { visit.server().BuyClubIcon(5, true); }},
    {SFSClub::CHECK_REQUEST,
     [](ClubVisit& visit) {
         // The robots ask to join the new club while the player waits.
         visit.step(3);
         for (const QString& id : visit.idsIn("requests"))
             visit.server().CheckRequest(id, true);
     }},
    {SFSClub::KICK_MEMBER,
     [](ClubVisit& visit) {
         for (const QString& id : visit.idsIn("members"))
             visit.server().KickMemeber(id);
     }},
};

class BrokenClubMessage : public ClubVisit, public testing::WithParamInterface<int> {
protected:
    BrokenClubMessage()
    {
        sandbox().fixtures().patch("account", R"({"starting_coins": 200000, "starting_chips": 100})");
        // The robots score for the club's event while the player is in the room.
        sandbox().fixtures().patch("clubs",
                                   R"({"robots": {"applySeconds": 1, "acceptSeconds": 100000, "eventSeconds": 1}})");
        // Clubs open from the first level.
        Json tutorial = sandbox().fixtures().get("tutorial");
        for (Json& step : tutorial.at("steps")) {
            if (step.at("step_desc") == "club_system")
                step["trigger_level"] = 1;
        }
        sandbox().fixtures().patch("tutorial", QString::fromStdString(tutorial.dump()));
        sandbox().traffic().rewriteMessages([this](const QString& user, smartfox::Message& message) {
            const auto content = contentOf(message);
            // The tournament's messages reach the club scene too, and have a test of their own.
            if (!content || user != playerId || content->first.startsWith("trm.") ||
                content->first.contains("ournament"))
                return true;
            if (learnOrBreak(message, k_Depth, m_seen, m_broken)) {
                ++m_mutated;
                m_shownWhenBroken.push_back(shown());
            }
            return true;
        });
    }

    void TearDown() override
    {
        ClubVisit::TearDown();
        if (HasFailure())
            std::cout << m_plan.howToRepeat() << '\n';
    }

    /// The club scene from the lobby, past its welcome.
    void enterClubs()
    {
        SocialEngine::instance->LoadClubView("");
        waitUntil("the club scene", [] { return SocialEngine::instance->getCurrentViewName() == "club_system_2"; });
        step(1.5);
        if (QQuickItem* welcome = find("welcomeOk"); welcome && isReachable(welcome))
            tap(welcome);
    }

    /// From the same start each time: the player and the clubs as they were at the first sign-in.
    void visit()
    {
        sandbox().players().update(playerId, [this](sandbox::Player& player) { player = m_start; });
        sandbox().players().transaction([this] {
            sandbox().players().shared("clubs") = m_clubs;
            // The season ends during the visit, which hears its places, moves and rewards.
            sandbox().players().shared("club_season")["end"] = sandbox().now() + 3;
        });
        arriveAgain();
        for (const ClubRequest& request : k_Requests) {
            try {
                // Leaving a club goes back to the lobby.
                if (SocialEngine::instance->getCurrentViewName() != "club_system_2")
                    enterClubs();
                request.send(*this);
                step(0.5);
            } catch (const std::exception& failure) {
                // A broken message may leave the scene without what a request needs.
                if (!m_broken)
                    ADD_FAILURE() << request.command << ": " << failure.what();
            }
        }
    }

    std::array<qint64, 2> shown() const
    {
        return {qint64(Storage::GetInstance().Coins()), qint64(Storage::GetInstance().Chips())};
    }
    std::array<qint64, 2> kept() { return {player().coins, player().chips}; }

    BreakingPlan m_plan = BreakingPlan::fromEnvironment();
    sandbox::Player m_start;
    Json m_clubs;
    QList<KeyPath> m_seen;
    std::optional<BrokenKey> m_broken;
    int m_mutated = 0;
    QList<std::array<qint64, 2>> m_shownWhenBroken;
};

TEST_P(BrokenClubMessage, NeitherCrashesNorShowsAWrongBalance)
{
    playerId = signInAsGuest(*this);
    m_start = player();
    sandbox().players().transaction([this] { m_clubs = sandbox().players().shared("clubs"); });
    visit();
    recover(*this, 2);
    const auto sent = sandbox().traffic().extensionRequests();
    for (const ClubRequest& request : k_Requests) {
        EXPECT_TRUE(request.command == QString("chat") ||
                    std::ranges::any_of(sent, [&](const auto& each) { return each.command == request.command; }))
            << request.command << " was not sent";
    }
    EXPECT_FALSE(clubNamed(k_NewClub).is_null()) << "The visit founded no club";
    EXPECT_EQ(shown(), kept());
    ASSERT_FALSE(HasFailure());

    const QList<KeyPath> paths = m_seen;
    QStringList missed;
    int tried = 0;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        if (index % k_Slices != GetParam())
            continue;
        for (const Mutation mutation : m_plan.mutationsOf(index)) {
            SCOPED_TRACE("the key " + paths[index].join('/').toStdString() + ", " + nameOf(mutation));
            m_broken = std::pair(paths[index], mutation);
            m_shownWhenBroken.clear();
            const int mutated = m_mutated;
            visit();
            m_broken.reset();
            // The robots' chat, comings and goings are left to chance, so a visit may miss what they sent before.
            if (m_mutated == mutated)
                missed << paths[index].join('/');
            ++tried;
            recover(*this, 2);
            // The server's, or what the client showed before one of the broken messages came.
            EXPECT_TRUE(shown() == kept() || m_shownWhenBroken.contains(shown()))
                << "coins and chips shown " << shown()[0] << ", " << shown()[1] << "; kept " << kept()[0] << ", "
                << kept()[1];
            if (HasFailure())
                return;
        }
    }
    std::cout << tried << " keys broken, " << missed.size()
              << " of them in no message: " << missed.join(", ").toStdString() << '\n';
    EXPECT_LT(missed.size() * 4, tried) << "Most visits went otherwise than the first";
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenClubMessage, testing::Range(0, k_Slices), [](const auto& info) {
    return std::to_string(info.param + 1) + "of" + std::to_string(k_Slices);
});

using ClubRequests = JourneyTest;

TEST_F(ClubRequests, EveryRequestOfTheClubServerHasALine)
{
    QStringList missing;
    for (const QString& command : sandbox().game().zone(SFSClub::ZONE)->commands()) {
        if (std::ranges::none_of(k_Requests, [&](const ClubRequest& request) { return command == request.command; }))
            missing << command;
    }
    EXPECT_EQ(missing, QStringList());
}

} // namespace
