/*
 * Turns a card sent by the server into a record and keeps the marks made on it. `from` only copies
 * fields, so `Init` has to follow: it sets the size, fills `CardNumbers` and turns the free
 * positions into the first marks. `SelectNumber` then appends to the same list of marks, while
 * `GetLineMark` relies on the size that `Init` stored.
 */
#include "rooms/cards/CardVO.h"

#include "bingo/patterns/Pattern.h"
#include "core/diagnostics/QA.h"
#include "smartfox/Data.h"

namespace {

/// A list may come as an array of values or as a typed array; its JSON form is the same.
smartfox::Array listIn(const smartfox::Object& card, const QString& key)
{
    // A missing or null entry becomes an empty array, so `from` can loop over the result without a
    // check.
    const smartfox::Data* list = card.find(key);
    return list && !list->isNull() ? smartfox::Data::fromJson(list->toJson()).asArray() : smartfox::Array();
}

} // namespace

std::shared_ptr<CardVO> CardVO::from(const smartfox::Object& card)
{
    auto record = std::make_shared<CardVO>();
    record->almost = card.getInt("almost", 0);
    record->falseBingo = card.getBool("falseBingo", false);
    record->numbers = smartfox::intsOf(listIn(card, "numbers"));
    record->prizes = smartfox::intsOf(listIn(card, "prizes"));
    record->bingo = card.getBool("bingo", false);
    record->isNew = card.getBool("isNew", false);
    record->uuid = card.getString("uuid", {});
    record->coinsNumber = smartfox::intsOf(listIn(card, "coinsNumber"));
    for (const smartfox::Data& entry : listIn(card, "free")) {
        const smartfox::Object& cell = entry.asObject();
        record->free.push_back({cell.getInt("column", 0), cell.getInt("row", 0)});
    }
    for (const smartfox::Data& entry : listIn(card, "bingoByPattern")) {
        const smartfox::Object& won = entry.asObject();
        record->bingoByPattern.push_back({won.getString("patternName", {}), won.getInt("gridIndex", 0)});
    }
    return record;
}

void CardVO::Init(int height, int width)
{
    Height = height;
    Width = width;
    CardNumbers = numbers;
    SelectedBallsIndex.clear();
    for (const auto [column, row] : free) {
        // Column and row are checked apart, because a bad pair can still give a valid index: on a
        // 5 by 5 card, column 5 in row 0 would mark cell 5, the first cell of row 1.
        if (column >= 0 && column < width && row >= 0 && row < height)
            SelectedBallsIndex.push_back(column + width * row);
        else
            QA::LogError(QString("server send error index: column %1, row %2").arg(column).arg(row));
    }
}

bool CardVO::SelectNumber(int index)
{
    // `CardNumbers` is empty until `Init` has run, so before that an index is refused here.
    if (!CardNumbers.hasIndex(index)) {
        logBadCell(index);
        return false;
    }
    QA::Log(QString("selected number index: %1 ,number: %2").arg(index).arg(CardNumbers[index]));
    SelectedBallsIndex.push_back(index);
    return true;
}

quint32 CardVO::GetLineMark(int row) const
{
    List<int> cells;
    // Row 1 of a card 5 wide gives the cells 5 to 9.
    for (int column = 0; column < Width; ++column)
        cells.push_back(column + Width * row);
    return Pattern::ToPattern(cells, Length());
}

int indexOfCard(const CardList& cards, const QString& uuid)
{
    return cards.indexOf(cards.firstWhere([&](const auto& card) { return card->uuid == uuid; }));
}

void logBadCell(int index)
{
    QA::LogError("server send error index: " + QString::number(index));
}
