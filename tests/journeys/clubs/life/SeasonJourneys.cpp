#include "clubs/model/ClubModel.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "sandbox/clubs/ClubSeason.h"
#include "sandbox/frame/Calendar.h"
#include "tests/journeys/clubs/ClubJourney.h"

namespace {

constexpr qint64 k_Hour = 3'600;

/// A member of Night Owls, first of its league of four with 4,100 league points.
class SeasonJourney : public ClubJourney {
protected:
    void enterNightOwls(qint64 coins)
    {
        arriveWith(10, coins);
        openClubs();
        // Rivals below, founded once the list has been shown.
        sandbox().players().transaction([&] {
            sandbox::clubs::ClubBook book(sandbox());
            sandbox::clubs::addRivalClubs(book, 1, 3, 3'000);
        });
        tapClub("Night Owls");
        tap("join");
        wait("clubRoom");
        waitUntil("the first page", [&] { return !chatView()->isBuilding(); });
    }
    void endSeasonIn(qint64 seconds)
    {
        sandbox().players().transaction(
            [&] { sandbox().players().shared("club_season")["end"] = sandbox().now() + seconds; });
    }
    size_t seasonRequests() { return sandbox().traffic().requests("get_club_season").size(); }
    void openSeason()
    {
        tap("seasonButton");
        wait("seasonPage");
    }
    /// Through the tour: each OK brings the next part up at once, and the last finishes it.
    void finishTour()
    {
        wait("seasonGuideOk");
        for (int taps = 0; taps < 4 && find("seasonGuideOk"); ++taps) {
            tap("seasonGuideOk");
            step(0.1);
        }
        waitGone("seasonGuide");
    }
    /// The newest message view of that kind.
    QQuickItem* newest(const QString& kind) const
    {
        const List<QQuickItem*> rows = Scene::children(find("messages"));
        for (int index = rows.count() - 1; index >= 0; --index) {
            if (rows[index]->objectName() == kind)
                return rows[index];
        }
        return nullptr;
    }
};

TEST_F(SeasonJourney, TheCountdownTheOwnRowItsMarkAndTipAndOneRequestInThreeMinutes)
{
    endSeasonIn(2 * 24 * k_Hour + 7 * k_Hour / 2);
    enterNightOwls(1'000);
    waitForText("seasonButton", "2d 3h");
    const size_t asked = seasonRequests();

    // The season's tip shows the club's league between its lines.
    tap("seasonInfo");
    const auto* league = Scene::require<Image>(wait("tipsImage01"));
    EXPECT_TRUE(league->sprite());
    EXPECT_EQ(league->sprite(), chatView()->m_ClubCategoryIcon->sprite());
    const QPointF beside(20, Scene::root()->height() / 2);
    press(beside);
    release(beside);
    waitGone("tipsImage01");

    // The room asked on entering, so the button opens the page with what is at hand.
    openSeason();
    EXPECT_EQ(text("seasonTimer"), "2d 3h");
    EXPECT_EQ(text("seasonClub#0/clubName"), "Night Owls");
    EXPECT_EQ(text("seasonClub#3/clubName"), "Bingo Belles");
    EXPECT_TRUE(find("seasonClub#0/upMark"));
    EXPECT_TRUE(find("seasonClub#1/keepMark"));
    EXPECT_EQ(text("seasonClub#0/leaguePoints"), "4100");
    EXPECT_EQ(count("seasonReward"), 3);
    finishTour();

    // Finished, the tour gives way to the own row's light and then its tip, for five seconds.
    tap("seasonReturn");
    waitGone("seasonPage");
    openSeason();
    wait("seasonClub#0/highlight");
    EXPECT_FALSE(find("seasonClub#1/highlight"));
    EXPECT_FALSE(find("seasonGuide"));
    waitForText("seasonPage/tipsText01", Localization::Localize("Club_SeasonPage_ClubBtnWinningTips"), 4);
    step(4.8);
    EXPECT_TRUE(find("seasonPage/tips"));
    waitGone("seasonPage/tips", 0.5);
    EXPECT_EQ(seasonRequests(), asked);

    // Three minutes after the last request, a press asks again.
    tap("seasonReturn");
    step(181);
    tap("seasonButton");
    waitUntil("the request", [&] { return seasonRequests() == asked + 1; });
    wait("seasonPage");
    tap("seasonReturn");
    tap("seasonButton");
    wait("seasonPage");
    EXPECT_EQ(seasonRequests(), asked + 1);
}

TEST_F(SeasonJourney, TheWeeksEndChangesTheCategoryAndItsRewardIsCollectedOnce)
{
    enterNightOwls(1'000);
    const int shown = chatView()->messageCount();
    endSeasonIn(0);
    // The history has notices of both kinds: these are the last two.
    waitUntil("the season's end", [&] { return chatView()->messageCount() == shown + 2 && !chatView()->isBuilding(); });
    ASSERT_EQ(lastMessages(2), "categoryMessage seasonEndMessage");
    QQuickItem* reward = newest("seasonEndMessage");
    auto* collect = Scene::require<Button>(reward->findChild<QQuickItem*>("collect"));
    EXPECT_TRUE(collect->isInteractable());
    // First of the first league: up a league, and the first place's reward.
    const auto line = [&](const QString& kind, const QString& part) {
        return Scene::require<Label>(newest(kind)->findChild<QQuickItem*>(part))->text();
    };
    EXPECT_TRUE(line("categoryMessage", "cardTitle").endsWith("1st"))
        << line("categoryMessage", "cardTitle").toStdString();
    // Up a league: its arrow bounces and its badge shines.
    QQuickItem* moved = newest("categoryMessage");
    const auto isShown = [&](const char* part) {
        const QQuickItem* item = Scene::findChild(moved, part);
        return item && item->isVisible();
    };
    EXPECT_TRUE(isShown("categoryUp"));
    EXPECT_FALSE(isShown("categoryDown"));
    EXPECT_TRUE(isShown("categoryHighlight"));
    const Animator* bounce = Scene::findInChildren<Animator>(moved, Scene::Search::WithInactive);
    ASSERT_TRUE(bounce);
    EXPECT_EQ(bounce->currentState(), "CategoryUp");
    // Both notices carry the club's own icon beside its league.
    for (const char* kind : {"categoryMessage", "seasonEndMessage"}) {
        const auto* icon = qobject_cast<const Image*>(Scene::findChild(newest(kind), "clubIcon"));
        ASSERT_TRUE(icon && icon->isVisible()) << kind;
        EXPECT_FALSE(icon->source().isEmpty()) << kind;
        EXPECT_EQ(icon->source(), chatView()->m_ClubIcon->source()) << kind;
    }
    EXPECT_TRUE(line("seasonEndMessage", "cardTitle").startsWith("1st"));
    tap(collect);
    waitForText("coins", "101,000");
    waitUntil("the collected reward", [&] { return !collect->isInteractable(); });
    EXPECT_EQ(player().coins, 101'000);

    // Still collected when the room is entered again, and nothing more is paid.
    tap("clubHome");
    waitForLobby();
    tap("clubButton");
    wait("clubRoom");
    waitUntil("the history", [&] { return !chatView()->isBuilding() && newest("seasonEndMessage"); });
    EXPECT_FALSE(
        Scene::require<Button>(newest("seasonEndMessage")->findChild<QQuickItem*>("collect"))->isInteractable());
    EXPECT_EQ(player().coins, 101'000);
    EXPECT_EQ(chatView()->ClubVO->category_id, 2);
}

TEST_F(SeasonJourney, AfterTheLeaguePointsTourTheRoomPointsAtTheSeasonUntilItIsTapped)
{
    newToRooms = true;
    arriveWith(10, 1'000);
    TutorialManager::GetInstance().FinishedLocalTutorial(TutorialManager::ClubTutorial::club_league_point);
    openClubs();
    tapClub("Night Owls");
    tap("join");
    wait("seasonRoomGuide");
    // The lifted button still opens the page, and finishes the tour.
    tap("seasonButton");
    wait("seasonPage");
    waitGone("seasonRoomGuide");

    tap("seasonReturn");
    tap("clubHome");
    waitForLobby();
    tap("clubButton");
    wait("clubRoom");
    step(1);
    EXPECT_FALSE(find("seasonRoomGuide"));
}

TEST_F(SeasonJourney, AnEndedSeasonReadsNoTimeAndAShorterRewardListHidesTheRowsBeyondIt)
{
    enterNightOwls(1'000);
    openSeason();
    finishTour();
    EXPECT_EQ(count("seasonReward"), 3);
    tap("seasonReturn");

    sandbox().traffic().rewriteReplies("get_club_season", [](nlohmann::ordered_json& reply) {
        reply["season_end_time"] = "2020-01-01 00:00:00";
        reply["rank_list"].erase(2);
    });
    step(181);
    tap("seasonButton");
    wait("seasonPage");
    waitForText("seasonTimer", "0m");
    EXPECT_EQ(count("seasonReward"), 2);
    tap("rewardInfo");
    wait("rewardTips");
    EXPECT_EQ(text("rewardTipsRange#1"), "2nd-3rd");
    EXPECT_FALSE(find("rewardTipsRange#2"));
    EXPECT_FALSE(find("rewardTipsCoins#2"));

    // The room's button gives way to the one that says the season is over.
    // A tap beside the tips closes them.
    const QPointF beside(20, Scene::root()->height() / 2);
    press(beside);
    release(beside);
    waitGone("rewardTips");
    tap("seasonReturn");
    wait("seasonEndButton");
    EXPECT_FALSE(find("seasonButton"));
    tap("seasonEndButton");
    waitForText("scrollTipText", Localization::Localize("club_chatview_tips_season_notactive"));
}

TEST_F(SeasonJourney, FiveLeaguesAllShowAndAfterARankChangeOnlyTheOwnRowIsLit)
{
    bool overtaken = false;
    sandbox().traffic().rewriteReplies("get_club_season", [&](nlohmann::ordered_json& reply) {
        nlohmann::ordered_json fifth = reply["category_list"].back();
        fifth["id"] = 5;
        fifth["current_category"] = "0";
        reply["category_list"].push_back(fifth);
        // A rival passes Night Owls.
        if (overtaken) {
            std::swap(reply["club_list"][0], reply["club_list"][1]);
            reply["club_list"][0]["rank"] = 1;
            reply["club_list"][1]["rank"] = 2;
        }
    });
    enterNightOwls(1'000);
    openSeason();
    finishTour();
    EXPECT_EQ(count("seasonCategory"), 5);
    EXPECT_TRUE(find("seasonCategory#0/categoryLight"));
    // The fifth is a swipe away.
    EXPECT_FALSE(isReachable(find("seasonCategory#4")));
    const QPointF strip = middleOf(find("seasonCategories"));
    drag(strip + QPointF(300, 0), strip - QPointF(300, 0), 0.4);
    step(1);
    EXPECT_TRUE(isReachable(find("seasonCategory#4")));
    tap("seasonReturn");
    openSeason();
    wait("seasonClub#0/highlight");
    // The tip stands with its top just above the middle of the row.
    waitForText("seasonPage/tipsText01", Localization::Localize("Club_SeasonPage_ClubBtnWinningTips"), 4);
    const QQuickItem* row = find("seasonClub#0");
    const QQuickItem* tip = find("seasonPage/tips");
    EXPECT_NEAR(tip->mapToItem(row, {0, 0}).y(), row->height() / 2 - 50, 1);
    EXPECT_GE(tip->mapToItem(Scene::root(), {0, 0}).x(), 0);
    tap("seasonReturn");

    overtaken = true;
    step(181);
    tap("seasonButton");
    wait("seasonPage");
    EXPECT_EQ(text("seasonClub#1/clubName"), "Night Owls");
    wait("seasonClub#1/highlight");
    EXPECT_FALSE(find("seasonClub#0/highlight"));
}

} // namespace
