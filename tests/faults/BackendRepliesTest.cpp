// Each key of the reply to each backend action is in turn removed, made null or given a wrong type. The reader of the
// reply may give up on it, but it neither crashes nor lets an exception out, leaves no spinner or stuck popup behind,
// and the balances are then either what they were or the server's; when they lag behind the server's because of a value
// that the reader could not use, a dialog or a line in the log says so.
//
// A short run (the default) breaks every key once, in one of the three ways, which the seed picks;
// VANTRY_REPLY_FAULTS=all breaks every key in every way, one level deeper. VANTRY_REPLY_SEED repeats a short run.
#include "backend/SocialImpl.h"
#include "clubs/friends/Friend.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/daily/DailyBonusModel.h"
#include "economy/offers/SuperOfferVo.h"
#include "integrations/links/DeepLinkManager.h"
#include "platform/FacebookSdk.h"
#include "sandbox/account/Networks.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Backend.h"
#include "sandbox/progression/Levels.h"
#include "tests/faults/Mutations.h"
#include "tests/faults/Recovery.h"
#include "tests/support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace {

/// What a line of the table may use to set up the player.
struct Setting {
    PlayerTest& test;
    sandbox::Player& player;
};

/// One action of the backend: how the client asks for it, and what the sandbox needs in order to answer it in full.
struct Routine {
    /// The action, and the value of its selector where the sandbox has several handlers for it.
    QString action;
    QString selector;
    std::function<void(PlayerTest&)> call;
    /// Run before every request, on the player as they were at sign-in, so that each request is answered alike.
    std::function<void(Setting)> prepare = {};
    /// Before the sign-in.
    std::function<void(PlayerTest&)> setUp = {};
    /// Tells apart two ways of asking for one action.
    QString variant = {};
    QString handler() const { return selector.isEmpty() ? action : action + ':' + selector; }
    QString name() const { return variant.isEmpty() ? handler() : handler() + ':' + variant; }
};

void PrintTo(const Routine& routine, std::ostream* out)
{
    *out << routine.name().toStdString();
}

SocialImpl& client()
{
    return SocialEngine::backend();
}

/// The ids that the sign-in hands out for the held rewards, kept for the requests that collect them.
QMap<QString, QString> g_heldIds;

const std::vector<Routine> k_Routines = {
    {"collect_bonus", "", [](PlayerTest&) { client().CallCollectHourly(); }},
    {"collect_bonus",
     "",
     [](PlayerTest&) { client().CallWheelSpin(); },
     [](Setting s) {
         s.player.state("hourly")["hourly_bonus_count"] =
             s.test.sandbox().fixtures().get("bonuses").at("hourly").at("collects_before_wheel");
     },
     {},
     "wheel"},
    {"collect_purchased_wheel", "", [](PlayerTest&) { client().CallPurchasedWheelSpin(); },
     [](Setting s) {
         sandbox::grant(s.test.sandbox(), s.player, nlohmann::json::parse(R"([{"type": "wheel_purchased", "data":
            {"products": [{"googlePlayID": "w", "hash": "h", "items": [{"type": "wheel", "coins": [777]}]}]}}])"));
     }},
    {"update_user_bonus",
     "daily_bonus",
     [](PlayerTest&) { client().CallCollectDaily(); },
     {},
     [](PlayerTest& test) { test.sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})"); }},
    {"collect_daily_bonus_multiple",
     "",
     [](PlayerTest&) {
         static std::shared_ptr<DailyBonusModel> calendar;
         calendar = std::make_shared<DailyBonusModel>(Storage::GetInstance().UserData());
         calendar->CallCollectBonus();
     },
     {},
     [](PlayerTest& test) { test.sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})"); }},
    {"update_user_bonus", "level_up", [](PlayerTest&) { client().CallLevelUp(); },
     [](Setting s) { s.player.xp = sandbox::experienceOfLevel(s.test.sandbox(), s.player.level + 2) + 1; }},
    {"get_machine_settings", "", [](PlayerTest&) { client().CallGetMachineBetSteps(10); }},
    {"get_balances", "", [](PlayerTest&) { client().CallGetBalances(); }},
    {"get_claim_bonuses", "",
     [](PlayerTest&) {
         client().HasRoundPending = true;
         client().CallGetClaimBonuses();
     },
     [](Setting s) { sandbox::holdRound(s.player, sandbox::RoundKind::TournamentPrize, 50, 1000); }},
    {"collect_pending_bonus", "", [](PlayerTest&) { client().CallCollectPendingBonus(g_heldIds["round"]); },
     [](Setting s) {
         g_heldIds["round"] = sandbox::holdRound(s.player, sandbox::RoundKind::TournamentPrize, 50, 1000);
     }},
    {"update_user_bonus", "share_invite_bonus",
     [](PlayerTest&) { client().CallClaimInviteReward(g_heldIds["invite"]); },
     [](Setting s) { g_heldIds["invite"] = sandbox::holdInviteReward(s.player, s.player, 2000); }},
    {"update_user_bonus", "club_reward", [](PlayerTest&) { client().CallCollectMessage(5'000'000'000); },
     [](Setting s) { sandbox::holdClubReward(s.player, 5'000'000'000, 300); }},
    {"vip_club", "",
     [](PlayerTest&) {
         client().CallConfirmVIPMessage({{"id", g_heldIds["vip"]}, {"action", "vip_club"}, {"type", "collect"}});
     },
     [](Setting s) {
         g_heldIds["vip"] = sandbox::holdVipMessage(s.player, "Thanks", "For you", sandbox::coinReward(50'000));
     }},
    {"mobile_ad_reward", "", [](PlayerTest&) { client().CallClaimRewardAdBonus(); }},
    {"get_club_season", "", [](PlayerTest&) { client().CallGetClubSeasonData(); }},
    {"get_tournament_history", "", [](PlayerTest&) { client().CallTournamentHistory(); }},
    {"save_user_experience", "", [](PlayerTest&) { client().CallSaveTutorial(1, [](const Dict&) {}); }},
    {"settings", "", [](PlayerTest&) { client().SaveLanguage("en"); }},
    {"save_feedback", "", [](PlayerTest&) { client().CallSendSuggestion("ann@mail.example", "More hats"); }},
    {"save_user_age_for_android", "", [](PlayerTest&) { client().CallConfirmAge(30); }},
    {"save_questioner", "",
     [](PlayerTest&) {
         client().CallSubmitSurvey(
             {{"answers", R"([{"question_id": "2", "option_id": null, "answer_text": "Hats"}])"}});
     }},
    {"save_user_info", "preferences",
     [](PlayerTest&) {
         client().CallSaveUserPreference(
             {{"answers", R"([{"preferences_id": 2, "option_id": [4, 6], "answer_text": ""}])"}});
     }},
    {"save_user_info", "email", [](PlayerTest&) { client().CallSubmitEmail("ann@mail.example"); }},
    {"save_user_info", "telephone", [](PlayerTest&) { client().CallSubmitPhone("+1 555 0100 000"); }},
    {"save_user_info", "is_allow_send_message", [](PlayerTest&) { client().CallUpdateSMSSetting(1); }},
    {"save_user_info", "verify_code", [](PlayerTest&) { client().CallVerifyPersonalInfo("123456", "email"); },
     [](Setting s) { s.player.state("verification")["email"]["value"] = "ann@mail.example"; }},
    {"save_user_info", "collect", [](PlayerTest&) { client().CallCollectInfoBonus("email"); },
     [](Setting s) { s.player.state("contact")["email_is_collected"] = 1; }},
    {"update_user_bonus", "ladder_trophy_bonus", [](PlayerTest&) { client().CallCollectRankBonus("25"); },
     [](Setting s) { s.player.trophies = 30; }},
    {"get_po_timer", "", [](PlayerTest&) { client().CallGetSuperOfferPOTimer(client().SuperOfferVo().at(0)->ID); }},
    {"collect_free_bonus",
     "",
     [](PlayerTest&) { client().CallCollectBonusLink("welcome"); },
     {},
     [](PlayerTest& test) {
         test.launch();
         DeepLinkManager::setBonus_id("welcome");
     }},
    {"mission", "task_score", [](PlayerTest&) { client().CallRefreshMissions(); }},
    {"mission", "refresh",
     [](PlayerTest& test) {
         client().CallRefreshMission(test.sandbox().fixtures().get("missions").at("tasks").at(0).at("id").get<int>());
     },
     [](Setting s) { sandbox::addLoyaltyPoints(s.test.sandbox(), s.player, 1'000'000); }},
    {"mission", "collect_tournament_reward", [](PlayerTest&) { client().CallCollectMissionTournamentReward(1); },
     [](Setting s) {
         s.player.state("missions_last_week") = {{"end", 1}, {"score", 100}, {"is_in_race", true}};
     }},

    {"mission", "collect_task_bonus",
     [](PlayerTest& test) {
         client().CallCollectMission(test.sandbox().fixtures().get("missions").at("tasks").at(0).at("id").get<int>());
     },
     [](Setting s) { s.player.state("missions_today")["progress"] = 1'000'000; }},
    {"mission", "collect_score_bonus", [](PlayerTest&) { client().CallCollectWeekMission(); },
     [](Setting s) { s.player.state("missions_this_week")["score"] = 1'000'000; }},
    {"mission", "get_tournament_list", [](PlayerTest&) { client().CallGetMissionTournament(); }},
    {"mission", "get_tournament_reward", [](PlayerTest&) { client().CallGetMissionTournamentReward(); }},
};

/// Signs in with Facebook as the fixture's player who has friends and gifts waiting.
void signInWithFacebook(PlayerTest& test)
{
    test.config.setValue("desktop.facebookAnswer", "continue");
    test.config.setValue("desktop.facebookAccount", "Gail Gifted");
    test.launch();
    Platform::get<FacebookSdk>().logOut();
    test.tap("login_facebook");
    test.wait("Lobby");
}

/// A friend of that player's, as the friend lists make them.
SocialImpl::Records<Friend> friendNamed(PlayerTest& test, const QString& name)
{
    const QString id = sandbox::toText(sandbox::facebookAccountNamed(test.sandbox(), name).at("id"));
    return {std::make_shared<Friend>(name, id, QString())};
}

const std::vector<Routine> k_FacebookRoutines = {
    {"get_invite_excluded_ids", "", [](PlayerTest&) { client().CallGetFriendInviteList(); }, {}, signInWithFacebook},
    {"request_user_ids", "", [](PlayerTest&) { client().CallGetGiftSendList(); }, {}, signInWithFacebook},
    {"list_requests", "", [](PlayerTest&) { client().CallCheckIfUserGotGifts(); }, {}, signInWithFacebook},
    {"accept_request", "", [](PlayerTest&) { client().CallCollectAllGifts(); }, {}, signInWithFacebook},
    {"create_invite",
     "",
     [](PlayerTest& test) { client().CallInviteFriends(friendNamed(test, "Ana Maria Silva")); },
     {},
     signInWithFacebook},
    {"create_request",
     "",
     [](PlayerTest& test) { client().CallSendGifts(friendNamed(test, "Paulo Reis")); },
     {},
     signInWithFacebook},
};

/// Actions whose reply nothing reads, or that the client does not ask for.
const QStringList k_Unread = {"save_action_log", "user_purchase_mobile_log", "logout", "delete_user",
                              "mission:get_mission_task_info"};
/// Actions that no line drives yet: a free offer's claim and an album page's collect, which only their screens ask for,
/// and a purchase's verification, which stays pending when its reply cannot be read and is asked for again, so that
/// no two requests start alike.
const QStringList k_WithoutALine = {"save_free_purchased", "collect_puzzle", "mobile_user_purchase"};

class BrokenBackendReply : public PlayerTest, public testing::WithParamInterface<Routine> {
protected:
    void TearDown() override
    {
        PlayerTest::TearDown();
        if (HasFailure())
            std::cout << m_plan.howToRepeat() << '\n';
    }

    /// The selector's parameter, from the sandbox's own handler.
    QString selectorParameter() const
    {
        for (const sandbox::Action* action : sandbox::Action::all()) {
            if (action->name == GetParam().action && action->selector.value == GetParam().selector)
                return action->selector.parameter;
        }
        return {};
    }

    bool isOurs(const sandbox::HttpRequest& request) const
    {
        if (request.action != GetParam().action)
            return false;
        return m_selector.isEmpty() || parameterOf(request, m_selector) == GetParam().selector;
    }

    /// Sets the player back to the sign-in's state on both sides, asks, and waits for the answer.
    void ask()
    {
        changePlayer([&](sandbox::Player& player) {
            player = m_signedIn;
            if (GetParam().prepare)
                GetParam().prepare({*this, player});
        });
        Storage::GetInstance().setCoins(double(m_signedIn.coins));
        Storage::GetInstance().setChips(double(m_signedIn.chips));
        const int answered = m_answers;
        GetParam().call(*this);
        waitUntil("the reply", [&] { return m_answers > answered; });
        step(2);
    }

    /// The client's balances as they are, and the server's.
    std::array<qint64, 2> shown() const
    {
        return {qint64(Storage::GetInstance().Coins()), qint64(Storage::GetInstance().Chips())};
    }
    std::array<qint64, 2> kept() { return {player().coins, player().chips}; }

    BreakingPlan m_plan = BreakingPlan::fromEnvironment();
    QString m_selector;
    sandbox::Player m_signedIn;
    QList<KeyPath> m_paths;
    std::optional<std::pair<KeyPath, Mutation>> m_broken;
    int m_answers = 0;
    int m_mutated = 0;
};

TEST_P(BrokenBackendReply, NeitherCrashesNorShowsAWrongBalance)
{
    m_selector = selectorParameter();
    ASSERT_TRUE(GetParam().selector.isEmpty() || !m_selector.isEmpty()) << "The sandbox has no such handler";
    if (GetParam().setUp)
        GetParam().setUp(*this);
    if (!find("Lobby"))
        signInAsGuest(*this);
    playerId = Storage::GetInstance().UserID();
    // Bet steps that cannot be used are reported to the crash log on purpose.
    expectProblem("bet_steps ");
    sandbox().traffic().rewriteReplies([this](const sandbox::HttpRequest& request, Json& reply) {
        if (!isOurs(request))
            return;
        ++m_answers;
        if (!m_broken) {
            for (const KeyPath& path : keyPathsOf(reply, m_plan.isLong ? 3 : 2)) {
                if (!m_paths.contains(path))
                    m_paths.push_back(path);
            }
        } else if (mutate(reply, m_broken->first, m_broken->second)) {
            ++m_mutated;
        }
    });
    step(1);
    recover(*this, 2);
    m_signedIn = player();
    ask();
    ASSERT_TRUE(shown() == kept()) << "The whole reply left the balances wrong: shown " << shown()[0] << ", "
                                   << shown()[1] << "; kept " << kept()[0] << ", " << kept()[1];
    recover(*this, 2);
    ASSERT_GT(m_paths.size(), 1);
    std::cout << m_paths.size() << " keys of the reply, broken " << (m_plan.isLong ? "in every way" : "once each")
              << "; the seed is " << m_plan.seed << '\n';

    const QList<KeyPath> paths = m_paths;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const KeyPath& path = paths[index];
        for (const Mutation mutation : m_plan.mutationsOf(index)) {
            SCOPED_TRACE("the key " + path.join('/').toStdString() + ", " + nameOf(mutation));
            m_broken = std::pair(path, mutation);
            const int mutatedBefore = m_mutated;
            const size_t logStart = log().size();
            ask();
            EXPECT_GT(m_mutated, mutatedBefore) << "The reply had no such key";

            const auto before = std::array{m_signedIn.coins, m_signedIn.chips};
            EXPECT_TRUE(shown() == kept() || shown() == before)
                << "coins and chips shown " << shown()[0] << ", " << shown()[1] << "; kept " << kept()[0] << ", "
                << kept()[1] << "; before " << before[0] << ", " << before[1];
            // A key that is not there cannot tell the reader that anything was paid.
            if (shown() != kept() && mutation != Mutation::Removed) {
                bool isTold = PopupManager::GetInstance() && PopupManager::GetInstance()->HasPopup();
                for (size_t i = logStart; i < log().size(); ++i)
                    isTold |= log()[i].level != Log::Level::Message;
                EXPECT_TRUE(isTold) << "The balances lag behind the server's, and nothing said why";
            }
            m_broken.reset();
            recover(*this, 2);
            if (HasFailure())
                return;
        }
    }
}

const auto k_Name = [](const testing::TestParamInfo<Routine>& info) {
    QString name = info.param.name();
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return name.toStdString();
};

INSTANTIATE_TEST_SUITE_P(Faults, BrokenBackendReply, testing::ValuesIn(k_Routines), k_Name);
INSTANTIATE_TEST_SUITE_P(Facebook, BrokenBackendReply, testing::ValuesIn(k_FacebookRoutines), k_Name);

TEST(BackendReplies, EveryActionOfTheSandboxHasALine)
{
    QStringList missing;
    for (const sandbox::Action* action : sandbox::Action::all()) {
        // The sandbox's own tests add some.
        if (action->name.startsWith("test_"))
            continue;
        const QString name =
            action->selector.value.isEmpty() ? action->name : action->name + ':' + action->selector.value;
        const bool isListed =
            k_Unread.contains(action->name) || k_Unread.contains(name) || k_WithoutALine.contains(name) ||
            std::ranges::any_of(k_Routines, [&](const Routine& r) { return r.handler() == name; }) ||
            std::ranges::any_of(k_FacebookRoutines, [&](const Routine& r) { return r.handler() == name; });
        if (!isListed)
            missing << name;
    }
    missing.sort();
    EXPECT_EQ(missing, QStringList());
}

} // namespace
