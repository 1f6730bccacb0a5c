/*
 * Checks three static calculations of the tournament window with plain numbers, so it needs
 * neither a stage nor a sign-in. They choose the first visible row, word the point gap and place a
 * bet on its bar.
 */
#include "progression/tournaments/TournamentBoard.h"
#include "progression/tournaments/TournamentItems.h"

#include <gtest/gtest.h>

namespace {

using Tournament::TournamentBoard;
using Tournament::UIBetProgressBar;

TEST(TournamentBoard, TheRankedWindowKeepsThePlayerInSightWithinTheList)
{
    struct Case {
        int own, length, start;
    };
    // With three rows visible, row 5 of 10 starts at 4 and so has one row above it. Row 9 stops at
    // 10 - 3 = 7, and an absent player (-1) gets 0.
    for (const Case& each : {Case{0, 10, 0}, Case{5, 10, 4}, Case{9, 10, 7}, Case{1, 2, 0}, Case{-1, 10, 0},
                             Case{4, 5, 2}, Case{0, 1, 0}}) {
        EXPECT_EQ(TournamentBoard::WindowStart(each.own, each.length, 3), each.start)
            << "own " << each.own << " of " << each.length;
    }
}

TEST(TournamentBoard, TheOwnRowTellsHowFarTheRowAboveIs)
{
    EXPECT_EQ(TournamentBoard::DeltaText(0, 0, 10'000), "0");
    EXPECT_EQ(TournamentBoard::DeltaText(1, 12'500, 10'000), "+2,500 pts.");
    EXPECT_EQ(TournamentBoard::DeltaText(2, 1'250'000, 0), "+1,250,000 pts.");
}

TEST(UIBetProgressBar, TheBetStandsAmongTheStepsAndAnUnknownBetIsNone)
{
    const List<double> steps{100, 200, 500, 1000};
    EXPECT_FLOAT_EQ(UIBetProgressBar::Fraction(steps, 500), 0.75f);
    EXPECT_FLOAT_EQ(UIBetProgressBar::Fraction(steps, 1000), 1);
    // 500 is the third of four steps, hence 0.75. A bet of 300 is not rounded to a neighbour.
    EXPECT_FLOAT_EQ(UIBetProgressBar::Fraction(steps, 300), 0);
    EXPECT_FLOAT_EQ(UIBetProgressBar::Fraction({}, 100), 0);
}

} // namespace
