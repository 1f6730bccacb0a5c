// Winning patterns as bit masks. Cells are numbered row by row from the top left; on a card of `cardLength` cells,
// cell i is bit `cardLength - 1 - i`. Throughout, `src` is the mask of a card's marks and `dst` a pattern.
#pragma once

#include "engine/base/List.h"

#include <QString>

#include <optional>

namespace Pattern {

using Mask = quint32;

constexpr Mask FULL = 0x1FFFFFF;
// "First" counts from bit 0: the bottom row and the right-hand column.
constexpr Mask FIRST_ROW = 0x1F;
constexpr Mask SECOND_ROW = 0x3E0;
constexpr Mask THIRD_ROW = 0x7C00;
constexpr Mask FOURTH_ROW = 0xF8000;
constexpr Mask FIFTH_ROW = 0x1F00000;
constexpr Mask FIRST_COL = 0x108421;
constexpr Mask SECOND_COL = 0x210842;
constexpr Mask THIRD_COL = 0x421084;
constexpr Mask FOURTH_COL = 0x842108;
constexpr Mask FIFTH_COL = 0x1084210;
constexpr Mask LEFT_SLASH = 0x1041041;
constexpr Mask RIGHT_SLASH = 0x111110;
constexpr Mask CORNERS = 0x1100011;

extern const List<Mask> ROWS;
extern const List<Mask> COLUMNS;
extern const List<Mask> SLASHS;

/// The members' names are those that the server sends. Only five of them have masks.
enum class Type {
    full_house_pattern,
    corners,
    any_double_row_pattern,
    any_column_pattern,
    any_row_pattern,
    slash_pattern,
    any_double_column_pattern,
    solid_square,
    cross,
    hollow_rectangle,
    fork,
    up_arrow,
    down_arrow,
    left_T,
    right_T,
    little_cross,
    hash_square,
};

enum class CountPattern { empty, one_row_match_3, one_row_match_4, one_row, double_row, bingo };

/// Indexes that are not on the card are left out.
Mask ToPattern(const List<int>& indexes, int cardLength);
bool IsInPattern(Mask src, int gridIndex, int cardLength);
bool IsTargetPattern(Mask src, Mask dst);
/// Whether `src` contains any of them.
bool IsTargetPatterns(Mask src, const List<Mask>& dst);

bool IsRow(Mask src);
bool IsColumn(Mask src);
int RowOfCount(Mask src);
int ColumnOfCount(Mask src);
bool IsCorner(Mask src);
bool IsFull(Mask src);

List<Mask> GetPatterns(const QString& patternName);
/// The masks of that name that `src` contains.
List<Mask> GetWinPatterns(Mask src, const QString& patternName);
bool IsBingo(Mask src, const QString& patternName);

/// On a card of 25 cells: the one cell that `src` lacks of `dst`, -1 when it lacks more, and 0 when it lacks none.
int GetIndexDelta(Mask src, Mask dst);
/// The weight by which a room's patterns are sorted.
int GetCountProperty(const QString& patternName);
/// How many of the lowest `length` bits are set in both.
int CountGetBit(Mask src, Mask dst, int length);

} // namespace Pattern
