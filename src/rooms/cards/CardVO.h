#pragma once

#include "engine/base/List.h"

#include <QString>

#include <memory>

namespace smartfox {
class Object;
}

/// A bingo card as the server deals it, with the player's marks. Cell index = column + width * row.
class CardVO {
public:
    struct Position {
        int column = 0;
        int row = 0;
    };
    struct WonPattern {
        QString patternName;
        int gridIndex = 0;
    };

    /// A field that the server leaves out keeps its default.
    static std::shared_ptr<CardVO> from(const smartfox::Object& card);

    /// Gives the card its size and marks its free cells.
    void Init(int height, int width);
    /// Marks a cell. One that is not on the card is logged and left out, which the answer tells.
    bool SelectNumber(int index);
    /// The first cell that holds the number, or -1.
    int GetIndex(int number) const { return CardNumbers.indexOf(number); }
    void SetBingo(bool value = true) { IsBingo = value; }
    int Length() const { return Height * Width; }
    /// The cells of one row as a mask of `Pattern`.
    quint32 GetLineMark(int row) const;

    int almost = 0;
    bool falseBingo = false;
    /// One for each cell; 0 is a cell without a number.
    List<int> numbers;
    List<int> prizes;
    /// The card had already won when it was sent.
    bool bingo = false;
    bool isNew = false;
    QString uuid;
    List<Position> free;
    List<int> coinsNumber;
    List<WonPattern> bingoByPattern;

    /// In the order they were marked, free cells first.
    List<int> SelectedBallsIndex;
    bool IsBingo = false;
    List<int> CardNumbers;
    int Height = 0;
    int Width = 0;
};

using CardList = List<std::shared_ptr<CardVO>>;

/// The position of the card with that id, or -1.
int indexOfCard(const CardList& cards, const QString& uuid);
/// Reports that the server named a cell that no card has.
void logBadCell(int index);
