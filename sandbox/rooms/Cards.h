// Bingo cards and their winning shapes, for every kind of room. Cells are numbered row by row.
#pragma once

#include "sandbox/frame/Random.h"
#include "smartfox/Data.h"

#include <bitset>

namespace sandbox {

constexpr int k_CardSide = 5;
constexpr int k_CardCells = k_CardSide * k_CardSide;
constexpr int k_FreeCell = k_CardCells / 2;
constexpr int k_BallsInColumn = 15;
constexpr int k_Balls = k_CardSide * k_BallsInColumn;

/// Bit i is cell i.
using Cells = std::bitset<k_CardCells>;

struct Card {
    /// Each column from its own fifteen numbers; the free cell holds 0.
    static Card deal(Random& random);
    /// -1 for a ball that is not on it.
    int cellOf(int ball) const;
    /// As an element of the user variable "cards".
    smartfox::Object record() const;

    QString uuid;
    std::vector<int> numbers;
    Cells marks = Cells().set(k_FreeCell);
};

std::vector<int> shuffledBalls(Random& random);
/// The shapes that win under a pattern's name, such as "any_row_pattern".
std::vector<Cells> shapesOf(const QString& patternName);
inline bool covers(const Cells& marks, const Cells& shape)
{
    return (marks & shape) == shape;
}
/// A "1" or a "0" for each cell.
QString textOf(const Cells& shape);

} // namespace sandbox
