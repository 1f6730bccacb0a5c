// Every screen that sends a request is left while its reply is held: the sandbox's delay fault holds the reply, the
// player taps the sending control (twice, where it still takes a tap), leaves by the back key and, where the screen
// has one, by its home or close button, and then the reply comes through. Afterwards no spinner or veil is left, the
// balances shown are the server's, and the request was sent once.
//
// What the screens send is the backend's actions, the help desk's tickets and the club server's requests. Each of them
// has a line, or is named among those that no screen sends, and a test fails on one that has neither, so that a new
// screen cannot send unseen by the table.
#include "account/age/AgePopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "clubs/connection/SFSClub.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/offers/SuperOfferPopupView.h"
#include "economy/offers/SuperOfferVo.h"
#include "engine/widgets/InputField.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/PrizeWheels.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "sandbox/http/Backend.h"
#include "tests/faults/Recovery.h"
#include "tests/journeys/clubs/ClubJourney.h"
#include "ui/dropdowns/DropdownWithTitle.h"
#include "ui/popups/PopupManager.h"

namespace {

using sandbox::Player;

/// The lobby queues the received gifts under this name.
const QString k_Gifts = "Gift_receive_dialog-PopupSocialHandler";

class Leaving;

/// One screen and the request that it sends.
struct Sender {
    QString screen;
    /// The fault's target and name: "action collect_bonus", "command donation", "script support/requests".
    QString request;
    /// From a fresh start to the screen, ready to send.
    std::function<void(Leaving&)> open;
    /// The control that sends.
    QString control;
    /// The ways out other than the back key, the home or close button of the screen, each tapped while the reply is
    /// held.
    QStringList exits = {};
    /// The action's selector, as "type=email", where one action serves several requests.
    QString selector = {};
    /// What sends, where more than a tap on `control` does; with no control, leaving is what sends.
    std::function<void(Leaving&)> send = {};
    /// What else the answer must have left, once the player is back in the lobby.
    std::function<void(Leaving&)> afterwards = {};
    /// Counts only what is sent in the session that opened the screen, where the sign-in that the sending starts sends
    /// the same request.
    bool inItsSession = false;
};

/// A line of the table and one way out of its screen.
struct Exit {
    const Sender* sender;
    QString way;
};

void PrintTo(const Exit& exit, std::ostream* out)
{
    *out << (exit.sender->screen + " by " + exit.way).toStdString();
}

class Leaving : public ClubJourney, public testing::WithParamInterface<Exit> {
public:
    using ClubJourney::arriveAgain;
    using ClubJourney::arriveAs;
    using ClubJourney::arriveInLobby;
    using ClubJourney::arriveWith;
    using ClubJourney::changePlayer;
    using ClubJourney::enterNightOwls;
    using ClubJourney::foundQuietCorner;
    using ClubJourney::openClubs;
    using ClubJourney::openDonationPage;
    using ClubJourney::patchLogin;
    using ClubJourney::returnToLobby;
    using ClubJourney::signInWithFacebook;
    using ClubJourney::tapClub;

    void openSettings()
    {
        tap("settings");
        wait("popup_settings/music");
        step(0.5);
    }
    void openProfile()
    {
        openSettings();
        tap("popup_settings/profile");
        wait("popup_contact_info/email_page");
        step(0.5);
    }
    void fill(const QString& field, const QString& value)
    {
        qobject_cast<InputField*>(wait(field))->setText({});
        type(field, value);
    }

    void openMissions()
    {
        tap("missions");
        wait("popup_mission_bingo/missionPage0");
        step(1);
    }
    /// Opens the invite or the gift list from the Friends button, and waits until its rows are made.
    void openFriendList(const QString& button, const QString& popup)
    {
        tap("friends");
        tap("popup_social_invite/" + button);
        wait(popup);
        waitGone(popup + "/loader");
        step(1);
    }
    void waitForMembers(int members)
    {
        waitUntil(
            "the members", [&] { return count("clubRoom/memberRow") >= members; }, 20);
    }
    /// The page of the player's own row in the club's member list, whose comment the player may edit.
    void openOwnProfile()
    {
        for (int row = 0; row < count("memberRow"); ++row) {
            tap("memberRow#" + QString::number(row));
            if (const QQuickItem* comment = wait("profileComment"); comment->isEnabled())
                return;
            tap("profile/close");
            waitGone("profileComment");
        }
        throw Error("The member list has no row of the player's own");
    }

    /// How many requests of the line's kind the sandbox has heard.
    int sent() const
    {
        const Sender& line = *GetParam().sender;
        const QString kind = line.request.section(' ', 0, 0);
        const QString name = line.request.section(' ', 1);
        auto& traffic = const_cast<Leaving*>(this)->sandbox().traffic();
        if (kind == "command")
            return int(traffic.extensionRequests(name).size());
        int count = 0;
        for (const sandbox::HttpRequest& request : traffic.requests(name)) {
            const QString parameter = line.selector.section('=', 0, 0);
            const bool isOfTheLine =
                line.selector.isEmpty() || parameterOf(request, parameter) == line.selector.section('=', 1);
            count += isOfTheLine && (!line.inItsSession || parameterOf(request, "sid") == session);
        }
        return count;
    }
    /// Long enough for the game server's answer to come before its five seconds' warning, and the backend's long
    /// before its time-out.
    double heldFor() const { return GetParam().sender->request.startsWith("command") ? 3 : 8; }

    std::array<qint64, 2> shown() const { return coinsAndChipsShown(*this); }
    std::array<qint64, 2> kept() { return coinsAndChipsKept(*this, playerId); }
    /// A prize that the answer brought is collected as a player would, and the header then counts it.
    void expectTheServersBalances()
    {
        for (int tries = 0; tries < 10 && PopupManager::GetInstance() && PopupManager::GetInstance()->HasPopup();
             ++tries) {
            if (QQuickItem* collect = find("PopupLayer/collect"); collect && isReachable(collect))
                tap(collect);
            else
                leavePopup(*this, tries);
            step(2);
        }
        try {
            waitUntil(
                "the server's balances", [&] { return shown() == kept(); }, 20);
        } catch (const std::exception&) {
            EXPECT_EQ(shown(), kept()) << "coins and chips. On the screen:\n" << tree().toStdString();
        }
    }

    /// The session in which the screen was opened.
    QString session;
};

/// A day's bonus that was collected is not offered again.
void expectTheDayCollected(Leaving& t)
{
    t.returnToLobby();
    t.step(1);
    EXPECT_FALSE(t.find("popup_daily_bonus") || t.find("popup_daily")) << "the collected day is offered again";
}

const std::vector<Sender> k_Senders = {
    {"hourly wheel", "action collect_bonus",
     [](Leaving& t) {
         t.sandbox().service<sandbox::WheelPrizes>().fixed = 5000;
         t.arriveInLobby([](Player& player) {
             player.state("hourly") = {{"time_next_bonus", 0}, {"hourly_bonus_count", 3}};
         });
         t.tap("hourly_spin");
         t.wait("spin");
         t.step(0.5);
     },
     "spin"},
    {"bought wheel", "action collect_purchased_wheel",
     [](Leaving& t) {
         t.sandbox().service<sandbox::WheelPrizes>().fixed = 50'000;
         t.arriveInLobby();
         t.tap("paid_wheel");
         t.tap("paid_wheel_buy");
         t.tap("system_sheet/pay");
         t.waitForText("paid_wheel_buy", "Tap to spin");
     },
     "paid_wheel_buy"},
    {"calendar",
     "action collect_daily_bonus_multiple",
     [](Leaving& t) {
         t.sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})");
         t.arriveAs([](Player& player) { player.coins = 5000; });
         t.wait("popup_daily_bonus/collect");
         t.step(1);
     },
     "popup_daily_bonus/collect",
     {"popup_daily_bonus/close"},
     {},
     {},
     expectTheDayCollected},
    {"five-day strip",
     "action update_user_bonus",
     [](Leaving& t) {
         t.sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})");
         t.patchLogin({{"daily_bonus_multiple", nullptr}});
         t.arriveAs([](Player& player) { player.coins = 5000; });
         t.wait("popup_daily/today");
         t.step(1);
     },
     "today/collect",
     {"popup_daily/close"},
     "bonus_type=daily_bonus",
     {},
     expectTheDayCollected},
    {"VIP gift",
     "action vip_club",
     [](Leaving& t) {
         t.arriveAs([](Player& player) {
             sandbox::holdVipMessage(player, "A gift for you", "Thanks", sandbox::coinReward(5000));
             player.coins = 10'000;
         });
         t.wait("popup_vip_message_allreward/collect");
         t.step(1);
     },
     "popup_vip_message_allreward/collect",
     {"popup_vip_message_allreward/close"}},
    {"tournament prize", "action collect_pending_bonus",
     [](Leaving& t) {
         t.arriveAs([](Player& player) {
             player.coins = 5000;
             holdRound(player, sandbox::RoundKind::TournamentPrize, 50, 20'000);
         });
         t.wait("popup_tournament_prize/collect");
         t.step(1);
     },
     "popup_tournament_prize/collect"},
    {"contact e-mail",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openProfile();
         t.fill("popup_contact_info/email", "ann@mail.example");
     },
     "popup_contact_info/submit_email",
     {"popup_contact_info/close"},
     "type=email"},
    {"contact phone",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openProfile();
         t.tap("popup_contact_info/phone_tab");
         t.fill("popup_contact_info/phone", "11 98765-4321");
         t.fill("popup_contact_info/country_code", "55");
     },
     "popup_contact_info/submit_phone",
     {"popup_contact_info/close"},
     "type=telephone"},
    {"contact code",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openProfile();
         t.fill("popup_contact_info/email", "ann@mail.example");
         t.tap("popup_contact_info/submit_email");
         t.wait("popup_contact_info/code_page");
         t.fill("popup_contact_info/code", "123456");
     },
     "popup_contact_info/verify",
     {"popup_contact_info/close"},
     "type=verify_code"},
    {"SMS consent",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openProfile();
         t.tap("popup_contact_info/phone_tab");
         t.fill("popup_contact_info/phone", "11 98765-4321");
         t.fill("popup_contact_info/country_code", "55");
         t.tap("popup_contact_info/submit_phone");
         t.wait("popup_contact_info/code_page");
         t.fill("popup_contact_info/code", "123456");
         t.tap("popup_contact_info/verify");
         t.wait("popup_contact_info/sms_page");
         t.step(0.5);
     },
     "popup_contact_info/sms_consent",
     {"popup_contact_info/close"},
     "type=is_allow_send_message"},
    {"feedback",
     "action save_feedback",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openSettings();
         t.tap("popup_settings/feedback");
         t.wait("popup_suggestion/send");
         t.step(0.5);
         t.fill("popup_suggestion/message", "More hats, please");
     },
     "popup_suggestion/send",
     {"popup_suggestion/close"}},
    {"support form",
     "script support/requests",
     [](Leaving& t) {
         t.patchLogin({{"user_info", {{"email", "ann@mail.example"}, {"email_is_verified", true}}}});
         t.arriveInLobby();
         PopupManager::GetInstance()->AddPopup("popup_zendesk", false, "popup_zendesk_settings", true);
         t.wait("popup_zendesk_settings/send");
         t.step(0.5);
         t.fill("popup_zendesk_settings/message", "The sound stops in rooms");
     },
     "popup_zendesk_settings/send",
     {"popup_zendesk_settings/close"}},
    {"logout", "action logout",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openSettings();
         t.tap("popup_settings/logout");
         t.wait("PopupLayer/yes");
         t.step(0.5);
     },
     "PopupLayer/yes"},
    {"linking", "script link_account.php",
     [](Leaving& t) {
         t.config.setValue("desktop.playGamesAnswer", "continue");
         t.arriveInLobby();
         t.openSettings();
     },
     "popup_settings/link_google"},
    {"albums",
     "action collect_puzzle",
     [](Leaving& t) {
         t.arriveInLobby([](Player& player) {
             player.state("puzzles")["collected"] = 1;
             for (const int piece : {1201, 1202, 1203, 1204, 1205, 1206})
                 player.state("puzzle_pieces")[std::to_string(piece)] = 1;
         });
         t.tap("albums");
         t.wait("puzzle_carousel");
         t.step(2.5);
         t.tap("album1/album_open");
         t.wait("page_2/page_collect");
         t.step(2);
     },
     "page_2/page_collect",
     {"popup_puzzle/album_close"}},
    {"tournament board",
     "command pre_join_tournament",
     [](Leaving& t) {
         t.arriveAs([](Player& player) {
             player.coins = 5000;
             player.level = 7;
         });
         t.wait("tournament_join");
         t.step(1);
     },
     "tournament_join",
     {"tournament_hide"}},
    {"contact bonus",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby([](Player& player) {
             Json& contact = player.state("contact");
             contact["email"] = "ann@mail.example";
             contact["email_is_verified"] = true;
             contact["email_is_collected"] = 1;
         });
         t.openProfile();
     },
     "popup_contact_info/collect_email",
     {"popup_contact_info/close"},
     "type=collect"},
    {"survey", "action save_questioner",
     [](Leaving& t) {
         t.sandbox().fixtures().edit("profile")["survey"] = Json::parse(R"([{"question_id": 9, "type": "textarea",
             "question": "What should we add next?", "option": null}])");
         t.arriveInLobby();
         PopupManager::GetInstance()->AddPopup("popup_questionnaire");
         t.wait("popup_questionnaire/submit");
         t.step(0.5);
         t.type("popup_questionnaire/survey_question#0/answer", "Bigger cards");
     },
     "popup_questionnaire/submit"},
    {"age check",
     "action save_user_age_for_android",
     [](Leaving& t) {
         t.sandbox().fixtures().edit("profile")["age"] = {
             {"is_check_age", true}, {"age_limit", 18}, {"retry_seconds", 90}};
         t.arriveAs([](Player&) {});
         auto& gate = *Scene::require<AgePopup>(t.wait("popup_age"));
         gate.m_Year->setValue(30);
         gate.m_Month->setValue(0);
         gate.m_Day->setValue(0);
         t.step(0.5);
     },
     "popup_age/confirm",
     {"popup_age/logout"}},
    {"gifts received",
     "action accept_request",
     [](Leaving& t) {
         t.signInWithFacebook("Gail Gifted", 1.5);
         t.wait(k_Gifts + "/collect");
         t.step(1);
     },
     k_Gifts + "/collect",
     {k_Gifts + "/close"}},
    {"friends invited",
     "action create_invite",
     [](Leaving& t) {
         t.signInWithFacebook("Fern Friendly", 1.5);
         t.openFriendList("inviteFriends", "popup_invite_friends");
     },
     "system_sheet/send",
     {"popup_invite_friends/close"},
     {},
     [](Leaving& t) {
         t.tap("send");
         t.tap("system_sheet/send");
     }},
    {"gifts sent",
     "action create_request",
     [](Leaving& t) {
         t.signInWithFacebook("Fern Friendly", 1.5);
         t.openFriendList("sendGifts", "popup_send_gifts");
     },
     "system_sheet/send",
     {"popup_send_gifts/close"},
     {},
     [](Leaving& t) {
         t.tap("send");
         t.tap("system_sheet/send");
     }},
    {"account deletion", "action delete_user",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openSettings();
         t.tap("popup_settings/delete_user");
         // The answer that deletes is the red one.
         t.wait("PopupLayer/no");
         t.step(0.5);
     },
     "PopupLayer/no"},
    // The language is saved as the app starts over in it, and the sign-in that follows saves it too.
    {"language",
     "action settings",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openSettings();
         t.tap("popup_settings/language");
         t.tap("=FILIPINO");
         t.wait("popup_text_dialogue/yes");
         t.step(0.5);
     },
     "popup_text_dialogue/yes",
     {},
     {},
     {},
     {},
     true},
    {"preferences",
     "action save_user_info",
     [](Leaving& t) {
         t.arriveInLobby();
         t.openProfile();
         t.tap("popup_contact_info/preference_tab");
         t.wait("popup_contact_info/choice");
         t.tap("popup_contact_info/choice");
         t.tap("=Evenings");
         t.step(0.5);
     },
     "popup_contact_info/submit_preferences",
     {"popup_contact_info/close"},
     "type=preferences"},
    {"ladder",
     "action update_user_bonus",
     [](Leaving& t) {
         t.arriveAs([](Player& player) { player.trophies = 60; });
         t.tap("waiting_bonus");
         t.wait("popup_rank/collect");
         t.step(1);
     },
     "popup_rank/collect",
     {"popup_rank/close"},
     "bonus_type=ladder_trophy_bonus"},
    {"shop",
     "action mobile_user_purchase",
     [](Leaving& t) {
         t.arriveInLobby();
         t.tap("buy");
         t.wait("package");
         t.step(1);
     },
     "system_sheet/pay",
     {},
     {},
     [](Leaving& t) {
         t.tap("package");
         t.tap("system_sheet/pay");
     }},
    {"missions",
     "action mission",
     [](Leaving& t) {
         t.arriveInLobby([](Player& player) { player.state("missions_today")["progress"] = 1'000'000; });
         t.tap("missions");
         t.wait("popup_mission_bingo/missionPage0/missionCollect");
         t.step(1);
     },
     "popup_mission_bingo/missionPage0/missionCollect",
     {"popup_mission_bingo/close"},
     "type=collect_task_bonus"},
    {"mission refresh",
     "action mission",
     [](Leaving& t) {
         t.arriveAs([](Player& player) {
             player.level = 5;
             player.state("loyalty")["points"] = 2000;
         });
         t.openMissions();
     },
     "popup_mission_bingo/missionPage0/missionRefresh",
     {"popup_mission_bingo/close"},
     "type=refresh"},
    {"weekly chest",
     "action mission",
     [](Leaving& t) {
         t.arriveAs([](Player& player) { player.level = 5; });
         // The sandbox starts the week when it first describes the missions.
         t.changePlayer([](Player& player) { player.state("missions_this_week")["score"] = 300; });
         t.arriveAgain();
         t.openMissions();
     },
     "popup_mission_bingo/normalChest/chestButton",
     {"popup_mission_bingo/close"},
     "type=collect_score_bonus"},
    {"race prize",
     "action mission",
     [](Leaving& t) {
         t.sandbox().fixtures().patch("missions", R"({"tournament": {"is_running": true}})");
         const qint64 start = t.clock.utcMs() / 1000;
         const qint64 raceEnd = sandbox::endOfWeek(start) - 6 * 3600;
         t.clock.advance(static_cast<double>(raceEnd - 3600 - start));
         t.arriveAs([](Player& player) { player.level = 5; });
         t.changePlayer([](Player& player) { player.state("missions_this_week")["score"] = 250; });
         t.arriveAgain();
         PopupManager::GetInstance()->CloseAll();
         t.tap("play");
         t.waitUntil("the room", [] { return SocialEngine::instance->getCurrentViewName() == "Blackout50"; });
         t.wait("missionBar/missionRace");
         // The room buys its card once nothing stands in front of it, and the game server then pushes the balances,
         // which would hold a prize paid meanwhile.
         t.waitUntil("the card", [&] { return t.kept()[0] == 4900 && t.shown() == t.kept(); });
         t.tap("missionBar");
         t.wait("popup_mission_with_tournament/raceRow1");
         // Past the end and the server's settling, the race's view asks for the result.
         t.clock.advance(static_cast<double>(raceEnd + 900 + 40 - t.clock.utcMs() / 1000));
         t.step(1);
         t.wait("raceWin");
         // The room's ticket is paid by then, and the balances that the game server pushed with it are in.
         t.waitUntil("the ticket", [&] { return t.shown() == t.kept(); });
         t.step(0.5);
     },
     "raceCollect",
     {"popup_mission_with_tournament/close"},
     "type=collect_tournament_reward"},
    {"scratch card", "action collect_free_bonus",
     [](Leaving& t) {
         t.config.arguments = {"kelvora://open?bonus_id=welcome"};
         t.arriveAs([](Player&) {});
         const QString card = "Bonus_receive_dialog-PopupSocialHandler";
         QQuickItem* layer = t.wait(card + "/scratch");
         t.step(1);
         const QRectF area = layer->mapRectToItem(Scene::root(), layer->boundingRect()).adjusted(10, 10, -10, -10);
         for (double y = area.top(); y <= area.bottom(); y += 50) {
             t.press({area.left(), y});
             for (double x = area.left(); x <= area.right(); x += 40)
                 t.moveTo({x, y});
             t.release({area.right(), y});
         }
         t.wait(card + "/collect");
         t.step(0.5);
     },
     "Bonus_receive_dialog-PopupSocialHandler/collect"},
    {"free offer step", "action save_free_purchased",
     [](Leaving& t) {
         t.sandbox().fixtures().patch("tutorial", R"({"steps": []})");
         t.arriveInLobby();
         const auto& offers = SocialEngine::backend().SuperOfferVo();
         SuperOfferPopupView::OpenPo(offers.firstWhere([](const auto& offer) { return offer->ID == "treasure"; }));
         t.waitForText("popup_super_offertreasure/step#0/buy", "Free");
         t.step(0.5);
     },
     "popup_super_offertreasure/step#0/buy"},
    {"friend's reward",
     "action update_user_bonus",
     [](Leaving& t) {
         t.arriveInLobby([](Player& player) {
             Player invitee = player;
             invitee.name = "Nina Costa";
             sandbox::holdInviteReward(player, invitee, 2500);
         });
         t.tap("friends");
         t.wait("popup_social_invite/claim#0");
         t.step(1);
     },
     "popup_social_invite/claim#0",
     {"popup_social_invite/close"},
     "bonus_type=share_invite_bonus"},
    {"club founding",
     "command create_vip_club",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
         t.tap("createTab");
         t.type("clubName", "Early Birds");
     },
     "create",
     {"clubHome"}},
    {"club joining",
     "command direct_join_club",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
         t.tapClub("Night Owls");
         t.wait("join");
         t.step(0.5);
     },
     "join",
     {"clubHome"}},
    {"club donation",
     "command donation",
     [](Leaving& t) {
         t.enterNightOwls();
         t.openDonationPage();
     },
     "donate",
     {"clubHome"}},
    {"club list",
     "command get_club_list",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.wait("clubButton");
         t.step(0.5);
     },
     "clubButton",
     {"clubHome"}},
    {"club search",
     "command search_club",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
     },
     "search",
     {"clubHome"},
     {},
     [](Leaving& t) { t.type("search", "owl\n"); }},
    {"club details",
     "command get_member_list",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
     },
     "clubRow#0",
     {"clubHome"}},
    {"club season",
     "action get_club_season",
     [](Leaving& t) {
         t.enterNightOwls();
         // The room asked on entering; the button asks again only three minutes later.
         t.step(181);
         t.wait("seasonButton");
     },
     "seasonButton",
     {"clubHome"}},
    {"club request",
     "command request_join_club",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
         t.tapClub("Lucky Daubers");
         t.wait("request");
         t.step(0.5);
     },
     "request",
     {"clubHome"}},
    {"club icon",
     "command purchase_icon",
     [](Leaving& t) {
         t.arriveWith(20, 100'000, 50);
         t.openClubs();
         t.tap("createTab");
         t.tap("chooseIcon");
         t.wait("iconGrid/iconItem#5");
         t.step(0.5);
     },
     "iconGrid/iconItem#5",
     {"closeChooser"}},
    {"club package",
     "action update_user_bonus",
     [](Leaving& t) {
         t.sandbox().fixtures().patch("clubs", R"({"robots": {"packageSeconds": 4}})");
         t.enterNightOwls();
         t.wait("packageMessage/collect", 20);
         t.step(0.5);
     },
     "packageMessage/collect",
     {"clubHome"},
     "bonus_type=club_reward"},
    {"club owner's answer",
     "command agree_request",
     [](Leaving& t) {
         t.foundQuietCorner(true);
         t.wait("requestMessage/accept", 20);
         t.step(0.5);
     },
     "requestMessage/accept",
     {"clubHome"}},
    {"club removal",
     "command admin_kick_member",
     [](Leaving& t) {
         t.foundQuietCorner(false);
         t.waitForMembers(2);
         t.tap("memberRow#1");
         t.wait("kick");
         t.step(0.5);
     },
     "kick",
     {"clubHome"}},
    {"club leaving",
     "command exit_club",
     [](Leaving& t) {
         t.enterNightOwls();
         t.tap("exitClub");
         t.wait("popup_text_dialogue/yes");
         t.step(0.5);
     },
     "popup_text_dialogue/yes",
     {"clubHome"}},
    {"club settings",
     "command update_club_info",
     [](Leaving& t) {
         t.arriveWith(20, 100'000);
         t.openClubs();
         t.tap("createTab");
         t.type("clubName", "Quiet Corner");
         t.tap("create");
         t.wait("clubRoom");
         t.step(1);
         t.tap("openSettings");
         t.wait("clubSettings");
         t.step(0.5);
         t.tap("settingsJoinType/next");
     },
     "saveSettings",
     {"clubHome"}},
    {"club profile",
     "command comment",
     [](Leaving& t) {
         t.enterNightOwls();
         t.openOwnProfile();
         t.type("profileComment", "Here most evenings");
     },
     "profile/close",
     {"clubHome"}},
    // The profile sends its comment as it closes, and so when the scene is left with it open.
    {"club profile left open",
     "command comment",
     [](Leaving& t) {
         t.enterNightOwls();
         t.openOwnProfile();
         t.type("profileComment", "Here most evenings");
     },
     {},
     {},
     {},
     [](Leaving&) {}},
};

/// Requests that no screen of the player's sends: the app's own reports and look-ups, and what a sign-in, an arrival or
/// a running tournament sends by itself.
const QStringList k_SentByNoScreen = {
    "save_action_log",
    "user_purchase_mobile_log",
    "get_machine_settings",
    "get_claim_bonuses",
    "get_po_timer",
    "save_user_experience",
    "mission:task_score",
    "mission:get_mission_task_info",
    "mission:get_tournament_list",
    "mission:get_tournament_reward",
    "get_invite_excluded_ids",
    "request_user_ids",
    "list_requests",
    "update_user_bonus:level_up",
    "join_tournament",
    "common.getTournamentArena",
    "tournament_user_level_up",
    // The balances alone, which the app asks for when two answers crossed.
    "get_balances",
    // The backend client can ask for these, but nothing of the app's does.
    "get_tournament_history",
    "mobile_ad_reward",
};

/// The line's request as the lists above name it.
QString listedName(const Sender& line)
{
    QString name = line.request.section(' ', 1);
    if (!line.selector.isEmpty())
        name += ':' + line.selector.section('=', 1);
    return name;
}

std::vector<Exit> exits()
{
    std::vector<Exit> all;
    for (const Sender& line : k_Senders) {
        all.push_back({&line, "back"});
        for (const QString& exit : line.exits)
            all.push_back({&line, exit});
    }
    return all;
}

TEST_P(Leaving, WhileItsReplyIsHeldLeavesNothingStuckAndSendsOnce)
{
    const Sender& line = *GetParam().sender;
    const QString& way = GetParam().way;
    line.open(*this);
    session = SocialEngine::backend().user().SessionID();
    const int before = sent();

    fault(line.request + QString(" delay %1").arg(heldFor()));
    Ref<QQuickItem> control;
    if (line.send) {
        line.send(*this);
    } else {
        control = wait(line.control, 5);
        tap(control, 5);
    }
    if (!line.control.isEmpty())
        waitUntil(
            "the request", [&] { return sent() > before; }, 5);
    frames(3);
    // A second tap on the same control while the first request is out sends nothing more.
    if (control && isReachable(control))
        tryTap(control);
    frames(3);
    const int beforeLeaving = sent();

    if (way == "back")
        back();
    else
        tap(way, 2);
    step(heldFor() + 4);
    fault("clear");
    step(3);

    EXPECT_EQ(shownSpinners(), QStringList()) << "On the screen:\n" << tree().toStdString();
    const auto sentOnce = [&] {
        EXPECT_EQ(sent() - before, 1) << (sent() == before ? "never sent" : "sent more than once, ")
                                      << beforeLeaving - before << " of them before leaving";
    };
    // A player who signed out is shown no balances.
    if (Storage::GetInstance().UserID().isEmpty())
        return sentOnce();
    expectTheServersBalances();
    sentOnce();
    if (line.afterwards)
        line.afterwards(*this);
}

INSTANTIATE_TEST_SUITE_P(Faults, Leaving, testing::ValuesIn(exits()), [](const auto& info) {
    QString name = info.param.sender->screen + " by " + info.param.way.section('/', -1);
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return name.toStdString();
});

// A request whose reply stalls while another one is answered: the answer takes the one time-out countdown with it,
// and the stalled request must still end on its own, so that no spinner stays and its control sends again.

/// A line that stalls, and what a finger reaches once its request has ended: its own control, which then sends again,
/// or else what the failure shows.
struct Stall {
    Sender line;
    QString freed = {};
};

const Sender& lineOf(const QString& screen)
{
    return *std::ranges::find(k_Senders, screen, &Sender::screen);
}

/// In the lobby, in a room and in the club.
const std::vector<Stall> k_Stalls = {
    {{"hourly collect", "action collect_bonus",
      [](Leaving& t) {
          t.arriveInLobby();
          t.wait("hourly_collect");
          t.step(0.5);
      },
      "hourly_collect"}},
    {lineOf("contact e-mail")},
    {lineOf("race prize")},
    // The collecting fails as any failure does, and the popup goes.
    {lineOf("gifts received"), "hourly_collect"},
    // The season's bar ends, and the page shows the season that the club already knew, with its guide the first time.
    {lineOf("club season"), "seasonGuideOk"},
};

class Overtaken : public Leaving {
protected:
    size_t stallIndex() const
    {
        const auto stall = std::ranges::find(k_Stalls, GetParam().sender, [](const Stall& each) { return &each.line; });
        return size_t(stall - k_Stalls.begin());
    }
};

TEST_P(Overtaken, ARequestThatStallsWhileAnotherIsAnsweredStillEnds)
{
    const Sender& line = *GetParam().sender;
    line.open(*this);
    session = SocialEngine::backend().user().SessionID();
    const int before = sent();

    fault(line.request + " stall");
    const Ref<QQuickItem> control = wait(line.control, 5);
    tap(control, 5);
    waitUntil(
        "the request", [&] { return sent() > before; }, 5);
    step(1);
    const auto answered = std::make_shared<bool>(false);
    const auto answer = [answered](const Dict&) { *answered = true; };
    SocialEngine::backend().callAPI("cmd.php", {{"action", "get_po_timer"}}, {}, answer, answer);
    waitUntil(
        "the other answer", [&] { return *answered; }, 5);

    step(SettingsVO().APITimeout() + 3);
    EXPECT_EQ(shownSpinners(), QStringList()) << "On the screen:\n" << tree().toStdString();
    // Once the first ended, and while the backend still holds it, its control is free for another try, which is sent.
    // The failure may be told by a dialog in front of it.
    if (QQuickItem* told = find("popup_text_dialogue/yes"); told && isReachable(told))
        tap(told);
    step(1);
    const QString& freed = k_Stalls[stallIndex()].freed;
    if (!freed.isEmpty()) {
        EXPECT_TRUE(isReachable(wait(freed, 1))) << "On the screen:\n" << tree().toStdString();
    } else {
        ASSERT_TRUE(isReachable(control)) << "On the screen:\n" << tree().toStdString();
        tap(control);
        waitUntil(
            "another try", [&] { return sent() == before + 2; }, 10);
    }
    fault("clear");
    step(3);
    expectTheServersBalances();
    EXPECT_EQ(shownSpinners(), QStringList()) << "On the screen:\n" << tree().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, Overtaken, testing::ValuesIn([] {
                             std::vector<Exit> all;
                             for (const Stall& stall : k_Stalls)
                                 all.push_back({&stall.line, "stall"});
                             return all;
                         }()),
                         [](const auto& info) {
                             QString name = info.param.sender->screen;
                             name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return name.toStdString();
                         });

using LeavingTable = JourneyTest;

TEST_F(LeavingTable, EveryRequestThatAScreenSendsHasALine)
{
    QStringList requests;
    for (const sandbox::Action* action : sandbox::Action::all()) {
        if (!action->name.startsWith("test_"))
            requests << (action->selector.value.isEmpty() ? action->name : action->name + ':' + action->selector.value);
    }
    requests << sandbox().game().zone(SFSClub::ZONE)->commands() << sandbox().game().zone("Tournament")->commands()
             << "support/requests"
             << "link_account.php";
    QStringList missing;
    for (const QString& request : requests) {
        const bool isListed = k_SentByNoScreen.contains(request) ||
                              std::ranges::any_of(k_Senders, [&](const Sender& s) { return listedName(s) == request; });
        if (!isListed)
            missing << request;
    }
    missing.removeDuplicates();
    missing.sort();
    EXPECT_EQ(missing, QStringList());

    // A request that a line plays is sent by a screen, and is not also excused from the table.
    QStringList excused;
    for (const Sender& line : k_Senders) {
        if (k_SentByNoScreen.contains(listedName(line)))
            excused << listedName(line);
    }
    excused.removeDuplicates();
    EXPECT_EQ(excused, QStringList());
}

} // namespace
