/*
 * Builds the records of pages and their pieces from the backend's tables, and marks pieces as
 * owned when they are won later. CollectedAmount is kept equal to the number of pieces with IsGet
 * set.
 */
#include "progression/puzzles/PuzzleVO.h"

namespace {

PuzzleVO::States stateNamed(const QString& status)
{
    using enum PuzzleVO::States;
    if (status == "completed")
        return Complete;
    if (status == "current")
        return Current;
    return status == "next" ? Next : Default;
}

} // namespace

PieceVO::PieceVO(const Dict& entry)
    : PieceID(entry["pieces_id"].toInt()), PuzzleID(entry["puzzle_id"].toInt()), OrderID(entry["order_id"].toInt()),
      Star(entry["star"].toInt()), IsBuy(entry["is_buy"].text() == "1"), IsSpin(entry["is_spin"].text() == "1"),
      IsLevelUp(entry["is_level_up"].text() == "1"), IsGet(entry["count"].toInt() > 0)
{
}

PuzzleVO::PuzzleVO(const Dict& entry)
    : ID(entry["id"].toInt()), NameEN(entry["en_name"].text()), NamePT(entry["pt_name"].text()),
      NameES(entry["es_name"].text()), AlbumID(entry["album_id"].toInt()), SortIndex(entry["position_id"].toInt() - 1),
      PieceAmount(entry["pieces_number"].toInt()), Coins(entry["reward_coins"].toInt()),
      Chips(entry["reward_chips"].toInt()), State(stateNamed(entry["status"].text()))
{
    // A page without a piece list gets no pieces. Owned ones are counted here but not marked as
    // new.
    for (const Value& piece : entry["puzzle_piece"].tryArray().value_or(Array())) {
        if (Pieces.emplace_back(piece.asDict()).IsGet)
            ++CollectedAmount;
    }
}

void PuzzleVO::AddPiece(int pieceId)
{
    const auto piece = std::ranges::find(Pieces, pieceId, &PieceVO::PieceID);
    // Without the test for IsGet, a piece given twice would be counted twice and announced again.
    if (piece == Pieces.end() || piece->IsGet)
        return;
    piece->SetGet();
    ++CollectedAmount;
}
