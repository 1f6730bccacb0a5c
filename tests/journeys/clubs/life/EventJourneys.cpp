#include "backend/contents/PopupVO.h"
#include "clubs/events/UIClubEventPage.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/members/UIClubMember.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/banners/LobbyDynamicImagePopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "sandbox/clubs/ClubPoints.h"
#include "tests/journeys/clubs/ClubJourney.h"

namespace {

/// A member of Night Owls, whose week's event in the classic room has goals of 1,000, 5,000 and 10,000 points; its
/// robots score 3,500 points a minute, and do nothing else.
class EventJourney : public ClubJourney {
protected:
    void SetUp() override
    {
        ClubJourney::SetUp();
        sandbox().fixtures().patch("clubs", R"({"robots": {"chatSeconds": 100000, "comeAndGoSeconds": 100000,
                                                           "applySeconds": 100000, "packageSeconds": 100000,
                                                           "eventSeconds": 60, "eventPoints": [3500, 3500]}})");
    }
    /// Opens the page, past its guide.
    void openPage()
    {
        tap("openEvent");
        wait("eventPage");
        step(1.2);
        if (find("eventPage/guideOk"))
            tap("eventPage/guideOk");
        waitGone("eventPage/guideOk");
    }
    /// Waits for the lobby's strip to turn to that banner, and taps it.
    void tapBanner(const QString& name)
    {
        for (int tries = 0; tries < 80; ++tries) {
            for (int index = 0; index < count("lobby_banner"); ++index) {
                QQuickItem* banner = find("lobby_banner#" + QString::number(index));
                if (Scene::require<LobbyDynamicImagePopup>(banner)->content()->Name == name && isReachable(banner))
                    return tap(banner);
            }
            step(0.5);
        }
        FAIL() << "no banner " << name.toStdString();
    }
    UIClubEventPage& page() const { return *Scene::findInChildren<UIClubEventPage>(find("eventPage")); }
    UIClubEvent& row() const { return *page().rows().front(); }
    float overview() const { return row().m_OverviewProcessBar->fillAmount(); }
    std::vector<bool> marked() const
    {
        std::vector<bool> marks;
        for (const Ref<UIClubEventNode>& node : row().nodes())
            marks.push_back(node->IsFinish);
        return marks;
    }
};

TEST_F(EventJourney, TheEventFillsTowardItsGoalsRobotsCompleteItAndItsButtonLoadsTheClassicRoom)
{
    joinNightOwls();
    // 300,000 coins won in the classic room, at 100 coins a point.
    sandbox::scoreClubWin(sandbox(), player().id, 1, 300'000);
    waitUntil("the event's points", [&] { return chatView()->events().front().current_league_points == 3'000; });

    openPage();
    EXPECT_TRUE(text("eventTitle").contains("10000")) << text("eventTitle").toStdString();
    EXPECT_TRUE(text("eventTitle").contains("Classic"));
    EXPECT_TRUE(text("eventEnds").startsWith("Ends in ")) << text("eventEnds").toStdString();
    EXPECT_FLOAT_EQ(overview(), 0.3f);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));

    // Opened, halfway from the first goal to the second; its own guide comes once.
    tap("eventOpen");
    wait("eventDetail");
    const QPointF detailAt = find("eventDetail")->position();
    const QPointF playAt = find("eventPlay")->position();
    EXPECT_NEAR(row().m_ProcessBar->fillAmount(), 0.5, 0.01);
    EXPECT_EQ(text("eventGoal#0/goalCoins").remove(QRegularExpression("\\D")), "2000");
    step(1.2);
    tap("eventPage/guideOk");
    waitGone("eventPage/guideOk");
    // What the guide lifted is back in its place, and the game button at its own size.
    step(2);
    EXPECT_EQ(find("eventDetail")->position(), detailAt);
    EXPECT_EQ(find("eventPlay")->position(), playAt);
    EXPECT_EQ(find("eventPlay")->scale(), 1);

    // Two rounds of the robots: 3,000 + 7,000.
    step(125);
    waitUntil("the last goal", [&] { return text("eventEnds") == "Completed!"; });
    EXPECT_EQ(marked(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(row().m_ProcessBar->fillAmount(), 1);
    step(61);
    EXPECT_EQ(text("eventEnds"), "Completed!");

    // Shown again, it is still over.
    tap("eventPage/close");
    waitGone("eventPage");
    openPage();
    EXPECT_EQ(text("eventEnds"), "Completed!");
    tap("clubHome");
    waitForLobby();
    tap("clubButton");
    wait("clubRoom");
    openPage();
    EXPECT_EQ(text("eventEnds"), "Completed!");
    EXPECT_EQ(marked(), (std::vector<bool>{true, true, true}));

    tap("eventOpen");
    wait("eventDetail");
    tap("eventPlay");
    wait("popup_game_loader");
    waitUntil("the classic room", [] { return SocialEngine::instance->getCurrentViewName() == "Multiplayer1"; });
}

/// Events as the page is given them, for its own rules.
ClubEventVO eventOf(qint64 target, qint64 points, List<int> goals, int endsInSeconds = 3'600)
{
    ClubEventVO event;
    event.id = int(target + points);
    event.game_id = 1;
    event.target_league_points = target;
    event.current_league_points = points;
    event.end_time = Time::utcNow().addSecs(endsInSeconds).toString("yyyy-MM-dd HH:mm:ss");
    for (const int value : goals)
        event.goals.push_back({.value = value, .club_reward_league_points = 10, .user_reward_coins = 1'001});
    return event;
}

TEST_F(EventJourney, ARowsGoalsBarsAndCountdownFollowItsFigures)
{
    joinNightOwls();
    openPage();
    // A row never shown before shows its event also when that event has ended; the row beyond stays hidden.
    ASSERT_EQ(page().rows().count(), 3);
    EXPECT_FALSE(page().rows()[1]->isActive());
    List<ClubEventVO> endedToo{eventOf(10'000, 0, {1'000}), eventOf(10'000, 0, {1'000}, -60)};
    page().Init(endedToo);
    EXPECT_TRUE(page().rows()[1]->isActive());
    EXPECT_TRUE(isReachable(page().rows()[1]->m_InfoBtn));
    EXPECT_EQ(page().rows()[1]->m_EndTime->text(), "Ended");
    EXPECT_FALSE(page().rows()[2]->isActive());

    // Both rows are shown; the multiplier of the club's level grows each goal's coins, cut to a whole number.
    List<ClubEventVO> events{eventOf(0, 0, {1'000, 5'000, 10'000}), eventOf(2'000, 2'000, {1'000, 2'000})};
    page().m_LevelCoinsMulti = 1.5;
    page().Init(events);
    UIClubEvent& empty = *page().rows()[0];
    UIClubEvent& twoGoals = *page().rows()[1];
    EXPECT_TRUE(twoGoals.isActive());
    EXPECT_EQ(empty.nodes()[0]->m_RewardCoins->shownText().trimmed(), "1501");

    // A target of nothing leaves the bar empty; no points fill nothing toward the first goal.
    EXPECT_EQ(empty.m_OverviewProcessBar->fillAmount(), 0);
    EXPECT_EQ(empty.m_ProcessBar->fillAmount(), 0);
    EXPECT_TRUE(empty.m_EndTime->text().startsWith("Ends in"));
    // Two goals on three nodes: the node without one is not counted, and the event is complete.
    EXPECT_EQ(twoGoals.nodes().count(), 2);
    EXPECT_TRUE(twoGoals.isCompleted());
    EXPECT_EQ(twoGoals.m_EndTime->text(), "Completed!");
    EXPECT_EQ(twoGoals.m_OverviewProcessBar->fillAmount(), 1);

    // A goal once reached stays marked when the points fall.
    events[0].current_league_points = 1'200;
    page().UpdateEvent(events[0].id);
    EXPECT_TRUE(empty.nodes()[0]->IsFinish);
    events[0].current_league_points = 0;
    page().UpdateEvent(events[0].id);
    EXPECT_TRUE(empty.nodes()[0]->IsFinish);

    // One row open at a time; the open one closes on a second tap.
    page().ClickOpenItem(&empty);
    step(1.2);
    if (find("eventPage/guideOk"))
        tap("eventPage/guideOk");
    page().ClickOpenItem(&twoGoals);
    EXPECT_FALSE(empty.Expand);
    EXPECT_TRUE(twoGoals.Expand);
    page().ClickOpenItem(&twoGoals);
    EXPECT_FALSE(twoGoals.Expand);

    // The word for a goal is the language's own, after its ordinal.
    EXPECT_EQ(empty.nodes()[1]->m_Target->shownText().section('\n', 0, 0), "2nd goal");
    Localization::instance().SelectLanguage(eLocalizationLanguages::Filipino);
    Localization::instance().LoadLanguage();
    page().Init(events);
    EXPECT_EQ(empty.nodes()[0]->m_Target->shownText().section('\n', 0, 0), "Ika-1 layunin");
    Localization::instance().SelectLanguage(eLocalizationLanguages::English);
    Localization::instance().LoadLanguage();

    // An event whose end has passed says so at once.
    List<ClubEventVO> over{eventOf(10'000, 0, {1'000}, -60)};
    page().Init(over);
    EXPECT_EQ(empty.m_EndTime->text(), "Ended");
    // The row beyond the new list no longer follows an event of the old one.
    EXPECT_EQ(twoGoals.EventVO, nullptr);
}

TEST_F(EventJourney, ANewcomerReadsTheLeaguePointsThenTheSeasonAndOnlyThenTheBannersRequestOpensTheEvents)
{
    newToRooms = true;
    arriveWith(10, 0);
    openClubs();
    tapClub("Night Owls");
    tap("join");
    wait("clubRoom");

    // The league points' guide frames the player's own row, lifted above its dark layer; the season's waits for it.
    wait("leaguePointGuideOk");
    UIClubTutorialLeaguePoint* guide = chatView()->m_TutorialLeaguePoint;
    UIClubMember* own = guide->focusedMember();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->MemberVO->user_id, Storage::GetInstance().UserID());
    EXPECT_EQ(find("leaguePointFrame")->parentItem(), own->item());
    EXPECT_TRUE(isReachable(own->item()));
    // The row is in the upper half of the screen, so the guide speaks below it.
    EXPECT_EQ(logged("FocusMember pos y: "), 1);
    EXPECT_NEAR(guide->m_Bubble->y(), 590 + UIClubTutorialLeaguePoint::k_BubbleDrop, 0.5);
    EXPECT_GT(guide->m_Bubble->mapToScene({}).y(), own->item()->mapToScene({0, own->item()->height()}).y());
    EXPECT_FALSE(find("seasonRoomGuide"));
    tap("leaguePointGuideOk");
    waitGone("leaguePointGuide");
    EXPECT_EQ(own->item()->parentItem(), find("members"));
    tap("clubHome");
    waitForLobby();

    // Not before the season's guide is read too: the request is then forgotten.
    tapBanner("club_event");
    wait("clubRoom");
    wait("seasonRoomGuide/guideOk");
    EXPECT_FALSE(find("eventPage"));
    EXPECT_FALSE(find("leaguePointGuide"));
    tap("seasonRoomGuide/guideOk");
    waitGone("seasonRoomGuide");
    tap("clubHome");
    waitForLobby();

    // Without a request the room opens as it is.
    tap("clubButton");
    wait("clubRoom");
    step(1);
    EXPECT_FALSE(find("eventPage"));
    EXPECT_FALSE(find("seasonRoomGuide"));
    tap("clubHome");
    waitForLobby();

    // The club's own banner opens the room as it is; the event's opens its page.
    tapBanner("club");
    wait("clubRoom");
    step(1);
    EXPECT_FALSE(find("eventPage"));
    tap("clubHome");
    waitForLobby();
    tapBanner("club_event");
    wait("eventPage");
}

} // namespace
