// A monkey plays the app while the sandbox misbehaves; afterwards, with the faults cleared, nothing may be stuck, the
// balances must be the server's, and no log may hold a secret of the player's whole.
//
// Its player has what opens every screen: a high level, a club, a running tournament, an album nearly done, a VIP
// contact, loyalty points and coins to spend. Now and then it holds the next reply, leaves the screen that asked for it
// and lets it through. Besides tapping at random, the monkey now and then heads for a screen
// that it has not seen yet, through the controls that lead there, and the test fails if a screen of its list stays
// unseen. Every few hundred actions it stops and checks that the header shows the sandbox's balances; before each
// check it plays a calm stretch without the long pauses and the faults that end in a new sign-in, holding rewards'
// answers while it plays on, so that a header that only a new sign-in would mend is seen. The walk is seeded, so that a
// failure can be walked again, although the app's own timing can make a run part from an earlier one.
#include "core/events/AccountEvents.h"
#include "core/storage/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "sandbox/clubs/ClubBook.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/GameServer.h"
#include "tests/faults/LogSecrets.h"
#include "tests/faults/Recovery.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/EventRecorder.h"
#include "tools/harness/Commands.h"
#include "tools/harness/ItemQuery.h"
#include "ui/popups/PopupManager.h"

#include <QQuickItem>
#include <random>

namespace {

/// What the sandbox can do to the monkey; each is cleared again by a later "clear", "up" or its own count. The
/// connection and command lines reach every zone of the game server: the rooms', the clubs' and the tournaments'.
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
    "command *_club ignore 1 times",
    "command donation drop 1 times",
    "command *ournament* delay 6",
    "down",
    "up",
    "clear",
    "clear",
    "clear",
};

/// A screen that the monkey must see: it has been seen once an item whose name begins with one of `marks` was shown,
/// and `way` names the controls that lead to it from the lobby, in order.
struct Screen {
    QString name;
    QStringList marks;
    QStringList way;
};

const List<Screen> k_LobbyScreens = {
    {"offers", {"popup_three_promotion", "popup_super_offer", "popup_dynamic", "popup_rolling"}, {"deal"}},
    {"piggy bank", {"popup_pig_bank"}, {"pig"}},
    {"wheels", {"popup_prize_wheel", "popup_prize_paid_wheel", "popup_promotion_wheel"}, {"paid_wheel"}},
    {"calendar", {"popup_daily"}, {}},
    {"loyalty", {"popup_loyalty"}, {"loyalty_button"}},
    {"VIP", {"popup_vip"}, {"vip_button"}},
    {"shop", {"popup_bank"}, {"buy"}},
    {"settings", {"popup_settings"}, {"settings"}},
    {"forms",
     {"popup_contact_info", "popup_zendesk", "popup_questionnaire", "popup_suggestion"},
     {"side_menu_button", "side_menu_support"}},
    {"friends",
     {"popup_invite_friends", "popup_send_gifts", "popup_receive_gifts", "popup_social_invite"},
     {"friends"}},
    {"missions", {"popup_mission"}, {"missions"}},
    // The centre's button stands where the board was, once the board is slid away.
    {"tournament centre", {"tournament_center"}, {"tournament_hide"}},
    {"tournament race", {"tournament_ranks"}, {"tournament_join"}},
    {"albums", {"popup_puzzle"}, {"albums"}},
    {"ladder", {"popup_rank"}, {"ladder"}},
};

/// The club of a player who founded one.
const List<Screen> k_ClubScreens = {
    {"club room", {"clubRoom"}, {"clubButton"}},
    {"club donations", {"donationPage"}, {"clubButton", "openDonation"}},
    {"club event", {"eventPage"}, {"clubButton", "openEvent"}},
    {"club season", {"seasonPage"}, {"clubButton", "seasonButton"}},
    {"club information", {"infoPage"}, {"clubButton", "clubInfo"}},
    {"club members", {"memberList"}, {"clubButton", "members"}},
    {"club settings", {"clubSettings"}, {"clubButton", "openSettings"}},
    {"club emotions", {"emotionList"}, {"clubButton", "openChat", "emotions"}},
    {"club icons", {"iconGrid"}, {"clubButton", "openSettings", "settingsIcon"}},
    {"club help", {"clubHelp"}, {"clubButton"}},
};

/// The clubs of a player in none, who may join one on the way and leave it again.
const List<Screen> k_ClubListScreens = {
    {"club list", {"clubList"}, {"clubButton", "exitClub"}},
    {"club search", {"findPage"}, {"clubButton", "exitClub", "findTab"}},
    {"club founding", {"createPage"}, {"clubButton", "exitClub", "createTab"}},
    {"club joining", {"joinView"}, {"clubButton", "clubRow"}},
    {"club room", {"clubRoom"}, {"clubButton", "clubRow", "join"}},
};

/// The address that the backend knows the monkey's player by, which the support forms offer.
const QString k_Address = "monkey.private@mail.example";

/// Where the monkey's player stands with the clubs.
enum class Membership { Member, Founder, None };

/// How many steps the monkey takes towards one screen before it turns to another.
constexpr int k_Persistence = 30;
/// How long the monkey's move of leaving holds the backend's reply and the game server's: less than their time-outs.
constexpr int k_HeldReply = 8;
constexpr int k_HeldCommand = 3;
/// Now and then a reply is held past the backend's time-out, so that the request is sent again and its first answer
/// is lost.
constexpr int k_HeldPastItsTimeOut = 36;
/// Long enough for a room to be entered and its cards bought meanwhile.
constexpr int k_HeldWhilePaying = 20;

/// How often the monkey stops to check the balances, and for how many actions before each check it plays calmly: no
/// long pause nor a fault that ends in a new sign-in, which would mend the header before the check could see it.
constexpr int k_CheckEvery = 300;
constexpr int k_CalmBeforeACheck = 90;

/// The faults of a calm stretch: the game server's, which end in no new sign-in.
const QStringList k_CalmFaults = {
    "command * delay 3",
    "command * ignore 2 times",
    "command donation drop 1 times",
    "clear",
};

int fromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

class Monkey : public LobbyTest {
protected:
    void TearDown() override
    {
        LobbyTest::TearDown();
        if (HasFailure())
            std::cout << "The monkey's seed was " << m_seed << "; rerun it with VANTRY_MONKEY_SEED=" << m_seed
                      << ". Its last actions:\n"
                      << m_trail.join('\n').toStdString() << '\n';
    }

    /// A player of level 20, with a tournament under way, an album page a piece short of done, a VIP gift, a
    /// friend's reward, loyalty points and the day's calendar due; a member of "Night Owls", the founder of a club of
    /// their own, or in none.
    void outfit(Membership membership)
    {
        // The hourly bonus comes every few minutes, so that its collect is often in reach.
        sandbox().fixtures().patch("bonuses",
                                   R"({"daily_at_first_sign_in": true, "hourly": {"interval_seconds": 300}})");
        Json tournaments = sandbox().fixtures().get("tournaments");
        tournaments["tournaments"][0].update({{"starts_in_seconds", 20}, {"duration_seconds", 6 * 3600}});
        sandbox().fixtures().patch("tournaments", QString::fromStdString(tournaments.dump()));
        patchLogin({{"user_info", {{"email", k_Address.toStdString()}, {"email_is_verified", true}}}});
        playerId = signInAsGuest(*this);
        outfitPlayer(membership);
        arriveAgain();
    }

    /// Gives the player who is signed in what the outfit gives, for their next sign-in.
    void outfitPlayer(Membership membership)
    {
        Commands::run(*this, "standing level=20 coins=3000000 chips=800 loyalty=6000");
        Commands::run(*this, "vip \"A gift for you\" 5000 20");
        Commands::run(*this, "album 1 1201 1202 1203 1204 1205");
        Commands::run(*this, "invitee 4000 \"Ana Maria Silva\"");
        // The club zone seeds its clubs when it first starts.
        sandbox().game().zone("VevAdez");
        sandbox().players().transaction([&] {
            sandbox::clubs::ClubBook book(sandbox());
            const sandbox::clubs::Person person{playerId, "Monkey", 20};
            // Club names are unique, and a deleted player's club may stay.
            const QString name =
                m_outfitted.empty() ? "Monkey Club" : QString("Monkey Club %1").arg(m_outfitted.size() + 1);
            if (membership == Membership::Founder)
                book.create(person, name, 1, 1, 1, "Bananas for every bingo.");
            for (const Json& club : book.clubs()) {
                if (membership == Membership::Member && club.at("name") == "Night Owls")
                    book.join(club.at("id").get<qint64>(), person);
            }
        });
        m_outfitted.insert(playerId);
    }

    /// A player deleted in the settings, or whose token was refused, comes back as a new guest of level 1, who would
    /// find most screens locked; the monkey gives a new player the outfit too, and puts the phone down until the next
    /// sign-in brings it in. (A sign-in with a linked account may bring back a player outfitted before.)
    void outfitANewPlayer()
    {
        const QString signedIn = Storage::GetInstance().UserID();
        if (signedIn.isEmpty() || signedIn == playerId)
            return;
        playerId = signedIn;
        if (m_outfitted.contains(playerId)) {
            note("the player " + playerId + " again");
            return;
        }
        note("a new player, " + playerId + ": the outfit, and away 330");
        outfitPlayer(m_membership);
        away(330);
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

    /// Notes each screen of the list that is shown now.
    void look()
    {
        const List<QQuickItem*> shown = ItemQuery::named();
        for (const Screen& screen : m_screens) {
            if (m_seen.contains(screen.name))
                continue;
            const bool isShown = std::ranges::any_of(shown, [&](const QQuickItem* item) {
                return std::ranges::any_of(screen.marks,
                                           [&](const QString& mark) { return item->objectName().startsWith(mark); });
            });
            if (isShown) {
                m_seen.insert(screen.name);
                note("saw " + screen.name);
            }
        }
    }

    /// Takes the furthest step towards the screen that the monkey is after that a finger can take now. It keeps after
    /// one screen not seen yet (or, once all have been, any of them) until it sees it or has tried for a while. A step
    /// that a popup covers is cleared with the back key or by answering the popup, as the recovery does (back leaves
    /// some dialogs standing), or by answering the phone's payment sheet, and one behind a loading bar, a spinner or
    /// the club scene's wait is waited for; where no step is in sight, the monkey taps anything, rather than leave a
    /// scene that may yet show the way. Going on from a step, it waits for a further one rather than take the same
    /// again, and answers what the step brought up in front (a question, say) rather than back out of it.
    void headForAScreen(bool isGoingOn = false)
    {
        const auto hasWay = [](const Screen& screen) { return !screen.way.isEmpty(); };
        if (!m_goal || m_seen.contains(m_goal->name) || ++m_tries > k_Persistence) {
            List<const Screen*> choices;
            for (const Screen& screen : m_screens) {
                if (hasWay(screen) && !m_seen.contains(screen.name))
                    choices.push_back(&screen);
            }
            if (choices.empty()) {
                for (const Screen& screen : m_screens) {
                    if (hasWay(screen))
                        choices.push_back(&screen);
                }
            }
            m_goal = choices[below(int(choices.size()))];
            m_tries = 0;
        }
        const Screen& screen = *m_goal;
        bool isCovered = false;
        for (qsizetype index = screen.way.size() - 1; index >= 0; --index) {
            if (QQuickItem* item = find(screen.way[index]); item && isReachable(item)) {
                // A step taken again could undo the last one, as a second tap closes a menu that is still opening.
                if (isGoingOn && index <= m_lastStep) {
                    note("towards " + screen.name + ": let the last step finish");
                    step(0.5);
                    return;
                }
                note("towards " + screen.name + ": tap " + ItemQuery::pathOf(item));
                tryTap(item);
                m_isOnTheWay = index + 1 < screen.way.size();
                m_lastStep = int(index);
                return;
            } else if (item) {
                isCovered = true;
            }
        }
        if (isCovered && isWaiting()) {
            note("towards " + screen.name + ": wait");
            step(1);
        } else if (QQuickItem* ok = isCovered ? reachableGuide() : nullptr) {
            note("towards " + screen.name + ": read the guide, tap " + ItemQuery::pathOf(ok));
            tryTap(ok);
        } else if (QQuickItem* answer = isCovered ? sheetAnswer() : nullptr) {
            note("towards " + screen.name + ": answer the sheet, tap " + ItemQuery::pathOf(answer));
            tryTap(answer);
        } else if (isCovered && !isGoingOn && PopupManager::GetInstance()->HasPopup() && below(2) == 0) {
            note("towards " + screen.name + ": answer the popup");
            leavePopup(*this, m_popupsAnswered++);
        } else if (isCovered && !isGoingOn) {
            note("towards " + screen.name + ": back");
            back();
        } else {
            tapAnything();
        }
    }

    /// The button that ends a guide standing in front of the way, which a player reads and taps rather than leave.
    QQuickItem* reachableGuide() const
    {
        for (const char* name : {"leaguePointGuideOk", "seasonRoomGuide/guideOk", "welcomeOk"}) {
            if (QQuickItem* ok = find(name); ok && isReachable(ok))
                return ok;
        }
        return nullptr;
    }

    /// One of the answers to the phone's payment sheet, which stands above the app and which the back key leaves up.
    QQuickItem* sheetAnswer()
    {
        const std::array answers{"system_sheet/pay", "system_sheet/fail", "system_sheet/cancel"};
        QQuickItem* answer = find(answers[below(int(answers.size()))]);
        return answer && isReachable(answer) ? answer : nullptr;
    }

    /// Whether a loading bar or a spinner stands in front, or the club scene waits on its server, which a patient
    /// player lets finish.
    bool isWaiting() const
    {
        const QQuickItem* effects = find("PopupEffectLayer");
        return (effects && std::ranges::any_of(Scene::children(effects), &QQuickItem::isVisible)) ||
               find("clubLoadingBar");
    }

    void tapAnything()
    {
        List<QQuickItem*> items = reachableItems();
        std::erase_if(items, [&](const QQuickItem* item) { return m_untouched.contains(item->objectName()); });
        if (!items.empty()) {
            QQuickItem* item = items[below(int(items.size()))];
            note("tap " + ItemQuery::pathOf(item));
            tryTap(item);
        }
    }

    /// What a player does who leaves a screen while its request is out: the next reply of the backend and of the game
    /// server is held (within their time-outs), a tap sends something, the player leaves by the back key, home or a
    /// close button or puts the phone down, and then the reply comes through.
    void holdAndLeave()
    {
        const int held = below(3) == 0 ? k_HeldPastItsTimeOut : k_HeldReply;
        note(QString("hold the next replies for %1 and %2 s").arg(held).arg(k_HeldCommand));
        fault(QString("action * delay %1 1 times").arg(held));
        fault(QString("command * delay %1 1 times").arg(k_HeldCommand));
        // A collect whose answer is lost is paid all the same.
        QQuickItem* collect = nullptr;
        for (const char* name : {"hourly_collect", "PopupLayer/collect"}) {
            if (QQuickItem* item = find(name); !collect && item && isReachable(item))
                collect = item;
        }
        if (collect && held == k_HeldPastItsTimeOut) {
            note("tap " + ItemQuery::pathOf(collect));
            tryTap(collect);
        } else if (below(2) == 0)
            tapAnything();
        else
            headForAScreen();
        frames(1 + below(8));

        List<QQuickItem*> exits;
        for (const char* name : {"PopupLayer/close", "clubHome", "home"}) {
            if (QQuickItem* exit = find(name); exit && isReachable(exit))
                exits.push_back(exit);
        }
        const int ways = int(exits.size());
        if (const int choice = below(ways + 2); choice < ways) {
            note("leave: tap " + ItemQuery::pathOf(exits[choice]));
            tryTap(exits[choice]);
        } else if (choice == ways) {
            note("leave: back");
            back();
        } else {
            note("leave: away 8");
            away(8);
        }
        step(held + 1);
        letTheRepliesThrough();
    }

    /// Holds the next reply of the backend (for less than its time-out, for longer than it takes to pay elsewhere, or
    /// past it) and of the game server, takes a reward in reach, and meanwhile pays where a balance is set whole (a
    /// room's cards, a club's donation or emotion) or plays on, so that the two cross.
    void holdAndPlayOn() { holdAndPlayOn(std::array{k_HeldReply, k_HeldWhilePaying, k_HeldPastItsTimeOut}[below(3)]); }

    void holdAndPlayOn(int held)
    {
        QQuickItem* reward = makeWayToAReward();
        // The hourly bonus's own answer, rather than that of whatever the lobby asks for first.
        const QString action = reward && reward->objectName() == "hourly_collect" ? "collect_bonus" : "*";
        note(QString("hold the next replies for %1 and %2 s, and play on").arg(held).arg(k_HeldCommand));
        fault(QString("action %1 delay %2 1 times").arg(action).arg(held));
        fault(QString("command * delay %1 1 times").arg(k_HeldCommand));
        if (reward) {
            note("tap " + ItemQuery::pathOf(reward));
            tryTap(reward);
        } else {
            headForAScreen();
        }
        const double until = Time::now() + held + 1;
        for (int moves = 0; moves < 6 && Time::now() < until; ++moves) {
            step(0.5 * (1 + below(4)));
            if (QQuickItem* whole = reachableWholeBalance()) {
                note("tap " + ItemQuery::pathOf(whole));
                tryTap(whole);
            } else if (below(2) == 0) {
                tapAnything();
            } else {
                headForAScreen();
            }
            comeBack(*this);
        }
        if (const double left = until - Time::now(); left > 0)
            step(left);
        letTheRepliesThrough();
    }

    /// Answers what stands in front of a reward's collect and goes home from a room or the club, a few times at most,
    /// and returns the collect if one is then in reach.
    QQuickItem* makeWayToAReward()
    {
        for (int tries = 0; tries < 6 && !reachableReward(); ++tries) {
            if (PopupManager::GetInstance()->HasPopup()) {
                note("make way to a reward: answer the popup");
                leavePopup(*this, m_popupsAnswered++);
            } else if (QQuickItem* home = reachableHome()) {
                note("make way to a reward: tap " + ItemQuery::pathOf(home));
                tryTap(home);
                step(2);
            } else {
                break;
            }
            step(1);
            comeBack(*this);
        }
        return reachableReward();
    }

    QQuickItem* reachableHome() const
    {
        for (const char* name : {"home", "clubHome"}) {
            if (QQuickItem* item = find(name); item && isReachable(item))
                return item;
        }
        return nullptr;
    }

    /// The first button in reach that collects a reward whose answer adds to the balances.
    QQuickItem* reachableReward() const
    {
        for (const char* name : {"hourly_collect", "PopupLayer/collect", "collect"}) {
            if (QQuickItem* item = find(name); item && isReachable(item))
                return item;
        }
        return nullptr;
    }

    /// The next step in reach towards a payment whose answer or push sets the balances whole: a room's cards (through
    /// the room list from the lobby), a club's donation or a paid emotion.
    QQuickItem* reachableWholeBalance() const
    {
        for (const char* name : {"purchase/buy1", "donate", "paidEmotions/emotion#0", "popup_info_Multiplayer/ok",
                                 "room_tiles/Multiplayer1", "Lobby/rooms"}) {
            if (QQuickItem* item = find(name); item && isReachable(item))
                return item;
        }
        return nullptr;
    }

    void letTheRepliesThrough()
    {
        note("let the replies through");
        fault("clear action *");
        fault("clear command *");
        m_hasHeld = true;
        m_signInsAtHold = m_signIns->size();
    }

    /// Whether the monkey is in the stretch before a check of the balances.
    bool isCalm() const { return m_done % k_CheckEvery >= k_CheckEvery - k_CalmBeforeACheck; }

    /// Clears the faults, lets every answer in and goes back to the lobby, and expects the header to show the
    /// sandbox's balances. A check counts as one without a new sign-in when none came since the replies held last.
    void checkTheBalances()
    {
        note("recovery");
        recover(*this);
        const bool isSignedInAgain = m_signIns->size() > m_signInsAtHold;
        note(QString("balances, %1")
                 .arg(isSignedInAgain ? "signed in again since the held replies"
                                      : "with no new sign-in since the held replies"));
        expectTheServersBalances(*this);
        ++m_checks;
        if (m_hasHeld && !isSignedInAgain)
            ++m_checksWithoutSignIn;
        m_hasHeld = false;
    }

    /// One thing a restless player or a failing network does, and a moment for the app to answer. A step on the way
    /// to a screen is followed by the next one, as a player who means to get there does, so that a way of several
    /// taps is not undone by a random tap between every two of them.
    void act()
    {
        const int roll = below(100);
        if (std::exchange(m_isOnTheWay, false)) {
            headForAScreen(true);
        } else if (roll < 60 && !isRunningLate()) {
            tapAnything();
        } else if (roll < 60) {
            headForAScreen();
        } else if (roll < 80) {
            headForAScreen();
        } else if (roll < 87) {
            note("back");
            back();
        } else if (roll < 89) {
            const double seconds = std::array{1.0, 8.0, 40.0, 330.0}[below(isCalm() ? 3 : 4)];
            note(QString("away %1").arg(seconds));
            away(seconds);
        } else if (roll < 92) {
            const QStringList& faults = isCalm() ? k_CalmFaults : k_Faults;
            const QString line = faults[below(int(faults.size()))];
            note("fault " + line);
            fault(line);
        } else if (roll < 95 && !isCalm()) {
            holdAndLeave();
        } else if (roll < 98 && isCalm()) {
            holdAndPlayOn();
        } else {
            const double seconds = 0.5 * (1 + below(8));
            note(QString("wait %1").arg(seconds));
            step(seconds);
            look();
            return;
        }
        frames(1 + below(8));
        look();
        if (comeBack(*this))
            note("come back");
        outfitANewPlayer();
    }

    /// In the last quarter of its actions, a monkey that has not yet seen every screen heads for them more often.
    bool isRunningLate() const
    {
        const bool allSeen = std::ranges::all_of(
            m_screens, [&](const Screen& screen) { return screen.way.isEmpty() || m_seen.contains(screen.name); });
        return !allSeen && m_done * 4 >= m_actions * 3;
    }

    /// Plays `actions` steps over these screens, then recovers and checks what is left, and that no log holds a
    /// secret of the player's.
    void play(Membership membership, const List<Screen>& screens)
    {
        m_screens = screens;
        m_membership = membership;
        // A founder keeps the club, so that the leader's screens stay within reach; the monkey in no club joins and
        // leaves them.
        if (membership == Membership::Founder)
            m_untouched = {"closeClub"};
        const int actions = m_actions = fromEnvironment("VANTRY_MONKEY_ACTIONS", 1500);
        std::cout << "The monkey's seed is " << m_seed << ", for " << actions << " actions\n";
        outfit(membership);
        look();
        for (; m_done < actions && !HasFailure(); ++m_done) {
            act();
            if ((m_done + 1) % k_CheckEvery == 0 && m_done + 1 < actions) {
                // A balance set whole after the crossing would mend the header before the check could see it, and so
                // would a refusal of the reward sent again after its time-out.
                holdAndPlayOn(std::array{k_HeldReply, k_HeldWhilePaying}[below(2)]);
                checkTheBalances();
            }
        }
        std::cout << "The monkey saw " << QStringList(m_seen.begin(), m_seen.end()).join(", ").toStdString() << '\n';

        // The answers are all in by now, so the header shows the server's balances without a new sign-in.
        holdAndPlayOn(std::array{k_HeldReply, k_HeldWhilePaying}[below(2)]);
        checkTheBalances();
        std::cout << "The monkey checked the balances " << m_checks << " times, " << m_checksWithoutSignIn
                  << " of them with no new sign-in since the replies that it held\n";
        if (actions >= k_CheckEvery) {
            EXPECT_GT(m_checksWithoutSignIn, 0) << "every check of the balances came after a new sign-in";
        }
        expectBalancesOfAFreshSignIn(*this);
        QStringList unseen;
        for (const Screen& screen : m_screens) {
            if (!m_seen.contains(screen.name))
                unseen << screen.name;
        }
        EXPECT_EQ(unseen, QStringList()) << "screens that the monkey never reached";

        const QStringList secrets = sentSecrets(*this) + QStringList{k_Address};
        std::cout << "The logs were searched for " << secrets.size() << " secrets\n";
        expectNoneLogged(*this, secrets);
    }

    const QtMessagesHeard m_sandboxSaid;
    const std::shared_ptr<List<SocialLoginEvent>> m_signIns = heard<SocialLoginEvent>();
    /// Whether replies were held since the last check of the balances, and the sign-ins until they came through.
    bool m_hasHeld = false;
    std::size_t m_signInsAtHold = 0;
    int m_checks = 0;
    int m_checksWithoutSignIn = 0;
    /// The same walk on every run unless another seed is asked for, so that a failure can be told from a new path.
    unsigned m_seed = unsigned(fromEnvironment("VANTRY_MONKEY_SEED", 2));
    std::mt19937 m_random{m_seed};
    bool m_isVerbose = qEnvironmentVariableIsSet("VANTRY_MONKEY_VERBOSE");
    QStringList m_trail;
    int m_done = 0;
    int m_actions = 0;
    /// What the monkey never taps in this run.
    QStringList m_untouched;
    Membership m_membership = Membership::None;
    /// The players whom the monkey has given the outfit.
    QSet<QString> m_outfitted;
    List<Screen> m_screens;
    QSet<QString> m_seen;
    const Screen* m_goal = nullptr;
    int m_tries = 0;
    int m_popupsAnswered = 0;
    /// Whether the last action took a step of the way to `m_goal` that was not yet its last, and which step.
    bool m_isOnTheWay = false;
    int m_lastStep = -1;
};

TEST_F(Monkey, PlaysTheLobbyAndItsPopupsThroughFaultsAndLeavesNothingStuck)
{
    play(Membership::Member, k_LobbyScreens);
}

TEST_F(Monkey, PlaysItsOwnClubThroughFaultsAndLeavesNothingStuck)
{
    play(Membership::Founder, k_ClubScreens);
}

TEST_F(Monkey, LooksForAClubThroughFaultsAndLeavesNothingStuck)
{
    play(Membership::None, k_ClubListScreens);
}

} // namespace
