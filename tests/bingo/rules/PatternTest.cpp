/*
 * Checks the bit masks that describe patterns on a card of 25 cells, and the paytables that
 * compare a binary code with marks. Masks are built from cell indexes, then matched by pattern
 * name or searched for the one missing cell.
 */
#include "bingo/patterns/Pattern.h"
#include "bingo/machine/Paytable.h"
#include "tests/support/Fixtures.h"

namespace {

using namespace Pattern;

TEST(Patterns, CellsRunFromTheHighestBit)
{
    EXPECT_EQ(ToPattern({20, 21, 22, 23, 24}, 25), FIRST_ROW);
    EXPECT_EQ(ToPattern({0, 5, 10, 15, 20}, 25), FIFTH_COL);
    // Indexes outside 0 to 24 are ignored, leaving the four corners.
    EXPECT_EQ(ToPattern({0, 4, 20, 24, -1, 25, 99}, 25), CORNERS);
    EXPECT_TRUE(IsInPattern(RIGHT_SLASH, 8, 25));
    EXPECT_FALSE(IsInPattern(RIGHT_SLASH, 6, 25));
    EXPECT_EQ(CountGetBit(FULL, FIRST_COL, 10), 2);
}

TEST(Patterns, OnlyKnownNamesWin)
{
    const Mask twoRows = FIRST_ROW | THIRD_ROW;
    EXPECT_EQ(GetWinPatterns(twoRows | CORNERS, "any_row_pattern"), (List<Mask>{FIRST_ROW, THIRD_ROW}));
    EXPECT_TRUE(GetWinPatterns(FULL, "Corners").empty());
    EXPECT_TRUE(GetPatterns("any_double_row_pattern").empty());
    EXPECT_TRUE(IsBingo(twoRows, "any_double_row_pattern"));
    // The count must be exact: a third full row ends the double row.
    EXPECT_FALSE(IsBingo(twoRows | FIFTH_ROW, "any_double_row_pattern"));
    EXPECT_FALSE(IsBingo(FULL, "cross"));
}

TEST(Patterns, OneCellAwayNamesTheCell)
{
    EXPECT_EQ(GetIndexDelta(FULL & ~ToPattern({12}, 25), LEFT_SLASH), 12);
    EXPECT_EQ(GetIndexDelta(FULL & ~ToPattern({12, 18}, 25), LEFT_SLASH), -1);
    // A complete pattern gives 0, not -1.
    EXPECT_EQ(GetIndexDelta(FULL, LEFT_SLASH), 0);
}

TEST(Paytables, CompareTheirCodeWithMarks)
{
    Paytable table("1100");
    EXPECT_EQ(table.BinaryCode(), 12u);
    // Marks are read from the lowest bit: 3 is 0011, the mirror image of 1100.
    EXPECT_TRUE(table.match(3));
    EXPECT_FALSE(table.match(12));
    EXPECT_FALSE(table.match(QString("1")));
    EXPECT_EQ(table.getFillIndexes("0100"), List<int>{0});
    EXPECT_EQ(table.CombineResult("0110"), "0100");
    EXPECT_EQ(table.distancesByIndexes(4, 2, {1, 4, 5}), (List<int>{1, 0}));
}

} // namespace
