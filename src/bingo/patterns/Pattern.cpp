/*
 * Tests a card's marks against winning patterns by bit arithmetic. Names from the server are first
 * turned into a type and then into a list of masks, and a pattern is met when the card contains
 * one of those masks whole. The double row is the exception, since it is decided by counting rows.
 * Nothing here keeps state beyond constant tables.
 */
#include "bingo/patterns/Pattern.h"

#include <QStringList>

#include <bit>

namespace Pattern {

const List<Mask> ROWS{FIRST_ROW, SECOND_ROW, THIRD_ROW, FOURTH_ROW, FIFTH_ROW};
const List<Mask> COLUMNS{FIRST_COL, SECOND_COL, THIRD_COL, FOURTH_COL, FIFTH_COL};
const List<Mask> SLASHS{LEFT_SLASH, RIGHT_SLASH};

namespace {

constexpr int k_MaskBits = 32;
constexpr int k_LastCell = 24;

/// The types that can be won; every other name means nothing to the client.
std::optional<Type> winnableType(const QString& name)
{
    static const QHash<QString, Type> types{
        {"full_house_pattern", Type::full_house_pattern},
        {"corners", Type::corners},
        {"any_double_row_pattern", Type::any_double_row_pattern},
        {"any_column_pattern", Type::any_column_pattern},
        {"any_row_pattern", Type::any_row_pattern},
        {"slash_pattern", Type::slash_pattern},
    };
    const auto found = types.find(name);
    return found == types.end() ? std::nullopt : std::optional(*found);
}

// Cell 0 takes the highest bit: with 25 cells, index 0 is bit 24 and index 24 is bit 0. An index
// off the card, or a bit that a mask cannot hold, gives 0, which changes nothing when it is or-ed
// in.
Mask bitOf(int index, int cardLength)
{
    if (index < 0 || index >= cardLength)
        return 0;
    const int bit = cardLength - 1 - index;
    return bit < k_MaskBits ? Mask(1) << bit : 0;
}

List<Mask> containedIn(Mask src, List<Mask> masks)
{
    masks.removeIf([src](Mask dst) { return !IsTargetPattern(src, dst); });
    return masks;
}

} // namespace

Mask ToPattern(const List<int>& indexes, int cardLength)
{
    Mask mask = 0;
    for (int index : indexes)
        mask |= bitOf(index, cardLength);
    return mask;
}

bool IsInPattern(Mask src, int gridIndex, int cardLength)
{
    return (src & bitOf(gridIndex, cardLength)) != 0;
}

bool IsTargetPattern(Mask src, Mask dst)
{
    // What is left are the pattern's bits that the card lacks; extra marks on the card do no harm.
    // An empty `dst` is contained in everything.
    return (dst & ~src) == 0;
}

bool IsTargetPatterns(Mask src, const List<Mask>& dst)
{
    return !containedIn(src, dst).empty();
}

bool IsRow(Mask src)
{
    return IsTargetPatterns(src, ROWS);
}

bool IsColumn(Mask src)
{
    return IsTargetPatterns(src, COLUMNS);
}

int RowOfCount(Mask src)
{
    return containedIn(src, ROWS).count();
}

int ColumnOfCount(Mask src)
{
    return containedIn(src, COLUMNS).count();
}

bool IsCorner(Mask src)
{
    return IsTargetPattern(src, CORNERS);
}

bool IsFull(Mask src)
{
    return IsTargetPattern(src, FULL);
}

List<Mask> GetPatterns(const QString& patternName)
{
    const std::optional<Type> type = winnableType(patternName);
    if (!type)
        return {};
    switch (*type) {
    case Type::full_house_pattern: return {FULL};
    case Type::corners: return {CORNERS};
    case Type::any_column_pattern: return COLUMNS;
    case Type::any_row_pattern: return ROWS;
    case Type::slash_pattern: return SLASHS;
    default: return {};
    }
}

List<Mask> GetWinPatterns(Mask src, const QString& patternName)
{
    return containedIn(src, GetPatterns(patternName));
}

bool IsBingo(Mask src, const QString& patternName)
{
    // GetPatterns has no masks for this type, so the full rows are counted instead. An unknown
    // name falls through to an empty list and is no bingo.
    if (winnableType(patternName) == Type::any_double_row_pattern)
        return RowOfCount(src) == 2;
    return IsTargetPatterns(src, GetPatterns(patternName));
}

int GetIndexDelta(Mask src, Mask dst)
{
    const Mask missing = dst & ~src & FULL;
    if (missing == 0)
        return 0;
    // With only bit 4 missing, the answer is 24 - 4 = 20, the first cell of the bottom row.
    return std::has_single_bit(missing) ? k_LastCell - std::countr_zero(missing) : -1;
}

int GetCountProperty(const QString& patternName)
{
    static const QHash<QString, int> weights{
        {"one_row_match_3", 3}, {"one_row_match_4", 4}, {"one_row", 5}, {"double_row", 10}, {"bingo", 15}};
    // A name without a weight counts as 0.
    return weights.value(patternName);
}

int CountGetBit(Mask src, Mask dst, int length)
{
    // Shifting a 32-bit value by 32 is undefined, so that length gets its own case. A length of 5
    // gives 31, the five lowest bits, and a negative one gives 0.
    const Mask lowest = length >= k_MaskBits ? ~Mask(0) : (Mask(1) << std::max(length, 0)) - 1;
    return std::popcount(src & dst & lowest);
}

} // namespace Pattern
