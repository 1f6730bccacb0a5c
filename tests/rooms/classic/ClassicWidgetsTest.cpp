/*
 * Shows classic room widgets on a test stage and reads their state from the scene: which pattern
 * cells are lit, which chat badges are visible, and which of a room button's items appear. The
 * pattern helpers turn the markers into a bit mask that compares directly with the Pattern
 * constants. The button tests depend on the stage's clock, which they move with away and step.
 */
#include "bingo/patterns/PatternMarker.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "rooms/classic/MultiplayerButton.h"
#include "rooms/classic/chat/ChatEntries.h"
#include "rooms/classic/chat/ChatView.h"
#include "rooms/players/UserInfoVo.h"
#include "tests/support/Fixtures.h"

namespace {

class ClassicWidgets : public StageTest {
protected:
    // The image at index n gives bit n. Cells that are still fading count as dark, since a cell
    // needs an opacity above 0.9.
    Pattern::Mask litCells() const
    {
        Pattern::Mask mask = 0;
        const List<Image*> markers = Scene::findAllInChildren<Image>(find("pattern"));
        for (int bit = 0; bit < markers.count(); ++bit)
            mask |= Pattern::Mask(markers[bit]->opacity() > 0.9) << bit;
        return mask;
    }
    Pattern::Mask nextPattern()
    {
        // Darkness has to come first. Without that wait the pattern still on display would be
        // returned as the next one.
        waitUntil("darkness", [this] { return litCells() == 0; });
        waitUntil("a pattern", [this] { return litCells() != 0; });
        return litCells();
    }

    /// The stage's clock begins at noon.
    MultiplayerButton* roomButton(const QString& opens, const QString& closes)
    {
        const Dict hours{
            {"room_name", "Multi1"}, {"start_time", "2020-01-01 " + opens}, {"end_time", "2020-01-01 " + closes}};
        // The hours must be in storage before Init is given the room's name. This replaces the
        // whole user dictionary, so nothing else in it survives.
        Storage::GetInstance().m_UserDataDictionary = Dict{{"mobile_data", Dict{{"multi_bingo_list", Array{hours}}}}};
        auto* button = Scene::require<MultiplayerButton>(show(R"(Item {
            MultiplayerButton { m_CloseMask: mask; m_Open: open; m_Free: free; m_CountDown: time }
            Item { id: mask; objectName: "closed"; visible: false }
            Item { id: open; objectName: "open" }
            Item { id: free; objectName: "free" }
            Label { id: time; objectName: "time"; text: "-" } })"));
        button->Init("Multi1");
        return button;
    }
};

TEST_F(ClassicWidgets, TheMiniCardCyclesFromTheSecondMaskAndSurvivesAShorterList)
{
    auto* marker = Scene::findInChildren<PatternMarker>(show("ClassicGoal {}"));
    const List<Pattern::Mask> slashes = Pattern::GetPatterns("slash_pattern");
    marker->Init({{.patternName = "slash_pattern"}, {.patternName = "unknown"}, {.patternName = "corners"}}, 1500);
    // The display starts at the second slash mask. The unknown name adds nothing, so the corners
    // follow, and then the cycle wraps round to slashes[0].
    EXPECT_EQ(litCells(), slashes[1]);
    EXPECT_EQ(text("stake"), "1500 x 1");
    EXPECT_EQ(nextPattern(), Pattern::CORNERS);
    EXPECT_EQ(nextPattern(), slashes[0]);
    EXPECT_EQ(nextPattern(), slashes[1]);

    // The list shrinks while the cycle is under way, so its position may lie beyond the new end.
    // An empty list has to leave the card dark.
    marker->RefreshPattern({{.patternName = "full_house_pattern"}});
    EXPECT_EQ(nextPattern(), Pattern::FULL);
    marker->RefreshPattern({});
    step(3);
    EXPECT_EQ(litCells(), 0u);
}

TEST_F(ClassicWidgets, TheChatKeepsTwentyEntriesAndCrownsTheFirstThreeBingos)
{
    QQuickItem* chat = show("ClassicChat { width: 1000; height: 600 }");
    auto* view = Scene::require<ChatView>(chat);
    const Template tip(chat->property("bingoTip").value<QQmlComponent*>());
    // Each call adds one more bingo entry to the chat, so asking about a badge also uses up a
    // place.
    const auto badgeShows = [&](const QString& badge, const Dict& table = {}) {
        QQuickItem* entry = view->AddChild(tip, ChatEnum::ETipsType::Bingo);
        Scene::require<OneBingo>(entry)->Init({}, table);
        return Scene::findChild(entry, badge)->isVisible();
    };

    for (int place = 1; place <= 22; ++place)
        EXPECT_EQ(badgeShows("podium"), place <= 3) << place;
    EXPECT_TRUE(badgeShows("treasure", {{"isTreasureHunt", true}}));
    // A round start begins the count anew, so the next bingo is on the podium again although more
    // than twenty came before it.
    view->AddChild(tip, ChatEnum::ETipsType::RoundStart);
    EXPECT_TRUE(badgeShows("podium"));
    frames(2);
    // 22 + 1 + 1 + 1 = 25 entries were added, so five must have gone.
    EXPECT_EQ(Scene::children(find("entries")).count(), 20);
}

TEST_F(ClassicWidgets, ARoomButtonFollowsItsHoursThroughTheDay)
{
    MultiplayerButton* button = roomButton("13:00:00", "17:00:00");
    EXPECT_EQ(text("time"), "01:00:00");
    EXPECT_TRUE(find("closed"));

    away(3600);
    step(2);
    EXPECT_TRUE(find("open") && !find("closed"));
    button->OpenFreeCard();

    // The clock stood at 13:00:02. This and the next step bring it to 18:00:01, an hour past
    // closing, so the countdown runs to 13:00 tomorrow: 18:59:59. The check leaves the last digit
    // open.
    away(5 * 3600 - 2);
    step(1);
    EXPECT_EQ(button->m_State, MultiplayerButton::State::AlreadyClosed);
    EXPECT_TRUE(text("time").startsWith("18:59:5")) << text("time").toStdString();
    EXPECT_FALSE(find("free"));
}

TEST_F(ClassicWidgets, AWindowAcrossMidnightClosesToday)
{
    // At noon the window opened yesterday at 22:00 has three seconds left. After 4.5 seconds it is
    // closed, and 22:00 is 9:59:55.5 away.
    roomButton("22:00:00", "12:00:03");
    EXPECT_TRUE(find("open"));
    // The label keeps its initial text, because an open room writes no countdown.
    EXPECT_EQ(text("time"), "-");
    step(4.5);
    EXPECT_TRUE(find("closed"));
    EXPECT_TRUE(text("time").startsWith("09:59:5")) << text("time").toStdString();
}

} // namespace
