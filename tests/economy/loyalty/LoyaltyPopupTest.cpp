/*
 * Covers the loyalty popup, its privilege table and the level-up popup, from the wording of single
 * values to the timing of the whole animation. A test signs in, sets the player's level, points or
 * raise in the shared storage, and only then opens the popup. Items are read by name after
 * simulated time has passed. The level-up test samples every frame, because the order of its
 * lights, values and list moves is what it checks.
 */
#include "economy/loyalty/LoyaltyPopup.h"
#include "economy/loyalty/LoyaltyLevelupPopup.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/loyalty/PrivilegeTexts.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Models.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/popups/PopupManager.h"

namespace {

using LoyaltyTextsTest = RecordTest;

class LoyaltyPopupTest : public ModelTest {
protected:
    void begin()
    {
        signIn();
        Storage::SetVar("loyalty_tutorial_showed", true);
    }
    // The two level values are the point totals at which the current and the next level begin.
    // They have to be set before open().
    void standAt(int level, float points, float thisLevel, float nextLevel)
    {
        storage.setLoyaltyLevel(level);
        storage.setLoyaltyPoints(points);
        storage.setLoyaltyThisLevel(thisLevel);
        storage.setLoyaltyNextLevel(nextLevel);
    }
    LoyaltyPopup* open()
    {
        LoyaltyPopup* popup = LoyaltyPopup::Open();
        step(1.6);
        return popup;
    }
    // Looks through the whole scene and dereferences the result, so the popup has to be open when
    // this is called.
    static LoyaltyPrivilegeViewPresenter& table() { return *Scene::findAnywhere<LoyaltyPrivilegeViewPresenter>(); }
    // Counts hidden labels as well, so it tells whether the cells were made, not whether they can
    // be seen.
    static int cellsOf(QQuickItem* column)
    {
        return Scene::findAllInChildren<Label>(Scene::findChild(column, "cells"), Scene::Search::WithInactive).count();
    }
};

TEST_F(LoyaltyTextsTest, NumbersReadAsPercentagesAndTextsAsTheCapitalsOfTheirLocalizedForm)
{
    // Numbers, and texts that hold one, become percentages with the prefix in front: "0.25" gives
    // 25%. Other text is put in capitals without the prefix, and a null gives nothing at all.
    for (const auto& [value, prefix, shown] : {std::tuple(Value(0.1), "+", "+10%"),
                                               {Value("0.25"), "+ ", "+ 25%"},
                                               {Value(1.5), "+", "+150%"},
                                               {Value("Yes"), "+", "YES"},
                                               {Value(), "+", ""}})
        EXPECT_EQ(PrivilegeTexts::value(value, prefix), shown) << value.text().toStdString();
    EXPECT_EQ(PrivilegeTexts::name("Hourly_Bonus"), "Hourly bonus:");
    // These two keys are not privileges and must not become rows of the table.
    EXPECT_FALSE(PrivilegeTexts::isListed("id") || PrivilegeTexts::isListed("level"));
}

TEST_F(LoyaltyPopupTest, TheSliderShowsTheWayToTheNextLevelOrMaxAtTheTop)
{
    begin();
    // The share is taken within the level: (1250 - 1000) / (2000 - 1000) = 25%, with 2000 - 1250 =
    // 750 points to go.
    standAt(1, 1250, 1000, 2000);
    LoyaltyPopup* popup = open();
    EXPECT_EQ(text("points_percentage"), "25%");
    EXPECT_EQ(text("points_to_go"), "750 points to the next level");
    EXPECT_EQ(text("level_name"), "STUDENT");

    // The label changes colour just above 0.55: at 0.55 it is not yet black, at 0.56 it is.
    popup->showSlider(0.55f);
    EXPECT_NE(Scene::require<Label>(find("points_percentage"))->color(), QColor(Qt::black));
    popup->showSlider(0.56f);
    EXPECT_EQ(text("points_percentage"), "56%");
    EXPECT_EQ(Scene::require<Label>(find("points_percentage"))->color(), QColor(Qt::black));
    popup->ClosePopup();
    step(1);

    // At the top both totals are the same, so there is no span to take a share of. The popup says
    // MAX and shows no points to go.
    standAt(6, 400000, 300000, 300000);
    open();
    EXPECT_EQ(text("points_percentage"), "MAX");
    EXPECT_FALSE(find("points_to_go"));
}

TEST_F(LoyaltyPopupTest, AMissingBlockReadsAsNothingAndThePopupStillCloses)
{
    // The block is nulled before begin(), because the sign-in is what reads it.
    patchLogin({{"loyalty", nullptr}});
    begin();
    open();
    EXPECT_EQ(text("points_percentage"), "0%");
    EXPECT_EQ(Scene::findAllInChildren<Label>(find("privileges")).count(), 0);
    tap("popup_loyalty_main/close");
    waitGone("popup_loyalty_main");
}

TEST_F(LoyaltyPopupTest, OnlyThePlayersOwnLastColumnHasCellsAndTheTableStartsNearTheirLevel)
{
    begin();
    // The seven columns stand for levels 0 to 6, so a level is also a column's index. At level 2
    // the last column is not the player's and has no cells. At level 6 it is their own and has all
    // eight.
    for (const auto& [level, lastCells, start] : {std::tuple(2, 0, 0.5f), {6, 8, 1.0f}}) {
        storage.setLoyaltyLevel(level);
        open();
        const auto& columns = table().loyaltyColumns;
        // The count is asserted because the level is used as an index right below.
        ASSERT_EQ(columns.count(), 7);
        EXPECT_EQ(cellsOf(columns[level]), 8);
        EXPECT_TRUE(Scene::isActive(Scene::findChild(columns[level], "highlight")));
        EXPECT_EQ(cellsOf(columns.back()), lastCells) << level;
        EXPECT_FLOAT_EQ(Scene::require<ScrollView>(find("table"))->horizontalPosition(), start);
        // Each round opens a new popup, so the old one and its table must be gone before the next
        // lookup.
        tap("popup_loyalty_main/close");
        waitGone("popup_loyalty_main");
    }
}

TEST_F(LoyaltyPopupTest, OpeningABubbleClosesTheOtherAndAPressOnTheTableClosesAll)
{
    begin();
    open();
    const List<PrivilegeUILable*> headers =
        Scene::findAllInChildren<PrivilegeUILable>(find("privilege_headers"), Scene::Search::WithInactive);
    ASSERT_GE(headers.count(), 2);
    // Switching a header's toggle on is what opens its bubble, as a tap by the player would.
    headers[0]->m_InfoToggle->setOn(true);
    EXPECT_TRUE(Scene::isActive(headers[0]->m_Details));
    headers[1]->m_InfoToggle->setOn(true);
    // Half a second lets the first bubble close and the second grow to its full 400 by 130.
    step(0.5);
    EXPECT_FALSE(Scene::isActive(headers[0]->m_Details));
    EXPECT_TRUE(Scene::isActive(headers[1]->m_Details));
    EXPECT_EQ(headers[1]->m_Details->size(), QSizeF(400, 130));

    // No time passes after the press, so the bubble must close and return to its small size at
    // once.
    table().onPressed();
    EXPECT_FALSE(Scene::isActive(headers[1]->m_Details));
    EXPECT_EQ(headers[1]->m_Details->size(), QSizeF(100, 80));
}

TEST_F(LoyaltyPopupTest, ARaiseCountsDownThroughAPauseAndItsEndClosesOnlyThisPopup)
{
    begin();
    // open() takes 1.6 of the 40 seconds, and the remaining 38.4 read as 39, since a started
    // second counts in full.
    storage.setLoyaltyBuffEndTime(storage.ServerTime + 40);
    open();
    EXPECT_EQ(text("buff_time"), "00:00:39");
    // The time away counts too: 38.4 - 30 - 1.1 leaves 7.3 seconds, shown as 8.
    away(30);
    step(1.1);
    EXPECT_EQ(text("buff_time"), "00:00:08");

    // The dialog goes on top before the raise ends, so closing whatever popup is in front would
    // take the wrong one.
    ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "bonus_link_error_button", "OK", true, true);
    step(9);
    EXPECT_FALSE(find("popup_loyalty_main"));
    EXPECT_TRUE(PopupManager::GetInstance()->HasPopup()) << "the dialog in front must stay";
}

TEST_F(LoyaltyPopupTest, ARaiseThatEndedBeforeTheOpeningNeverClosesThePopup)
{
    begin();
    // The raise ended five seconds ago. It shows no time, and its end must not be taken for one
    // that happens while the popup is open.
    storage.setLoyaltyBuffEndTime(storage.ServerTime - 5);
    open();
    EXPECT_FALSE(find("buff_time"));
    step(3);
    EXPECT_TRUE(find("popup_loyalty_main"));
}

TEST_F(LoyaltyPopupTest, TheLevelUpPlaysTheBadgesChangeThenTurnsEachChangedValueAndMovesTheListDown)
{
    begin();
    auto* popup = PopupManager::GetInstance()->AddPopup<LoyaltyLevelupPopup>("popup_loyalty_levelup");
    popup->SetUpPopup(0, 1);
    step(0.1);
    ScrollView* list = Scene::require<ScrollView>(find("levelup_privileges"));
    // Index 1 is the value of the first privilege, the hourly bonus. The same label is watched
    // through all the frames below.
    const Ref<Label> hourly = Scene::findAllInChildren<Label>(find("levelup_privileges"))[1];
    EXPECT_EQ(Scene::require<Image>(find("level_before"))->sprite(), LoyaltyVO::GetLoyaltyIcon(0));
    EXPECT_EQ(hourly->text(), "+ 0%");

    // Starts with the position before any move. The loop adds one only when the list has moved, so
    // the number of entries tells the number of moves.
    QList<float> positions{list->verticalPosition()};
    // -1 stands for not seen yet, as real times in the loop start above zero.
    double firstLight = -1;
    double lastLight = -1;
    double firstChange = -1;
    for (int frame = 1; frame <= 60 * 10; ++frame) {
        step(1.0 / 60);
        const double now = frame / 60.0;
        if (find("levelup_light")) {
            // Overwritten on every frame with a light, so after the loop it holds the last one,
            // while firstLight is set once.
            lastLight = now;
            if (firstLight < 0)
                firstLight = now;
        }
        if (firstChange < 0 && hourly->text() != "+ 0%")
            firstChange = now;
        // qFuzzyCompare does not work against zero, which is the list's bottom position, so both
        // sides are shifted by one.
        if (!qFuzzyCompare(1 + list->verticalPosition(), 1 + positions.back()))
            positions.append(list->verticalPosition());
    }
    // The popup opens in 0.5 s; the badges change in 1.3 s, then three lights blink, and only then the values turn.
    EXPECT_NEAR(firstLight, 0.5 + 1.3 + 0.1, 0.1);
    EXPECT_NEAR(lastLight - firstLight, 0.3, 0.1);
    // The values may turn only after the last light has gone out.
    EXPECT_GT(firstChange, lastLight);
    EXPECT_EQ(Scene::require<Image>(find("level_after"))->sprite(), LoyaltyVO::GetLoyaltyIcon(1));
    EXPECT_EQ(find("level_after")->opacity(), 1);

    // Seven privileges: the list moves at the fourth and the fifth, and is at the bottom from the sixth on.
    ASSERT_EQ(positions.size(), 4);
    EXPECT_EQ(positions[0], 1);
    EXPECT_NEAR(positions[1], 7.0 / 9, 1e-4);
    EXPECT_NEAR(positions[2], 3.0 / 9, 1e-4);
    EXPECT_EQ(positions[3], 0);

    const List<Label*> labels = Scene::findAllInChildren<Label>(find("levelup_privileges"));
    EXPECT_EQ(labels[1]->text(), "+ 10%");
    // A value that changed stays enlarged by a fifth, while the unchanged one below keeps its
    // scale of 1.
    EXPECT_FLOAT_EQ(labels[1]->scale(), 1.2f);
    EXPECT_EQ(labels[5]->text(), "+ 0%") << "an unchanged value stays as it was";
    EXPECT_EQ(labels[5]->scale(), 1);
    EXPECT_EQ(labels[11]->text(), "NO");
}

} // namespace
