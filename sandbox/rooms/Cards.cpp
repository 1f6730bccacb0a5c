/*
 * Deals cards and builds the winning shapes as sets of cells in the card's own numbering, so that
 * marks and shapes compare as plain bit masks. Both directions of parallel lines and the diagonals
 * come from one helper that steps through cell numbers. An unknown pattern name gives no shapes.
 */
#include "sandbox/rooms/Cards.h"

#include <numeric>

namespace sandbox {

namespace {

// Stride 1 follows a row, 5 a column, 6 and 4 the diagonals: line(4, 4) sets cells 4, 8, 12, 16
// and 20.
Cells line(int first, int stride)
{
    Cells cells;
    for (int i = 0; i < k_CardSide; ++i)
        cells.set(first + i * stride);
    return cells;
}

std::vector<Cells> parallelLines(int gap, int stride)
{
    std::vector<Cells> lines;
    for (int i = 0; i < k_CardSide; ++i)
        lines.push_back(line(i * gap, stride));
    return lines;
}

} // namespace

Card Card::deal(Random& random)
{
    Card card{.uuid = random.hex(16), .numbers = std::vector<int>(k_CardCells)};
    std::array<int, k_CardSide> filled{};
    // Each ball takes the next empty row of its column until five are in: ball 31 belongs to
    // column (31 - 1) / 15 = 2 and lands in cell 2, 7, 12, 17 or 22.
    for (int ball : shuffledBalls(random)) {
        const int column = (ball - 1) / k_BallsInColumn;
        if (filled[column] < k_CardSide)
            card.numbers[column + k_CardSide * filled[column]++] = ball;
    }
    // Cleared last, because the middle column was filled like the others. No ball is 0, so cellOf
    // finds none here.
    card.numbers[k_FreeCell] = 0;
    return card;
}

int Card::cellOf(int ball) const
{
    const auto cell = std::ranges::find(numbers, ball);
    return cell == numbers.end() ? -1 : int(cell - numbers.begin());
}

smartfox::Object Card::record() const
{
    const smartfox::Object middle{{"column", k_FreeCell % k_CardSide}, {"row", k_FreeCell / k_CardSide}};
    return {{"uuid", uuid}, {"numbers", smartfox::arrayOf(numbers)}, {"free", smartfox::Array{middle}}};
}

std::vector<int> shuffledBalls(Random& random)
{
    std::vector<int> balls(k_Balls);
    std::iota(balls.begin(), balls.end(), 1);
    random.shuffle(balls);
    return balls;
}

std::vector<Cells> shapesOf(const QString& patternName)
{
    if (patternName == "any_row_pattern")
        return parallelLines(k_CardSide, 1);
    if (patternName == "any_column_pattern")
        return parallelLines(1, k_CardSide);
    if (patternName == "slash_pattern")
        return {line(0, k_CardSide + 1), line(k_CardSide - 1, k_CardSide - 1)};
    if (patternName == "corners")
        return {Cells().set(0).set(k_CardSide - 1).set(k_CardCells - k_CardSide).set(k_CardCells - 1)};
    if (patternName == "full_house_pattern")
        return {Cells().set()};
    return {};
}

QString textOf(const Cells& shape)
{
    QString text;
    for (int cell = 0; cell < k_CardCells; ++cell)
        text += shape[cell] ? '1' : '0';
    return text;
}

} // namespace sandbox
