// The pages of a puzzle album. Each record throws when its entry is malformed.
#pragma once

#include "engine/base/Value.h"

struct PieceVO {
    explicit PieceVO(const Dict& entry);

    void SetGet() { IsGet = IsNewGet = true; }

    int PieceID;
    int PuzzleID;
    /// Its place in the picture, from 1.
    int OrderID;
    int Star;
    /// Where the piece can come from.
    bool IsBuy;
    bool IsSpin;
    bool IsLevelUp;
    bool IsGet;
    /// Owned, but not yet shown as such.
    bool IsNewGet = false;
};

/// One page: a picture cut into pieces.
class PuzzleVO {
public:
    enum class States { Default, Complete, Current, Next };

    explicit PuzzleVO(const Dict& entry);

    /// An owned or unknown piece changes nothing.
    void AddPiece(int pieceId);

    int ID;
    QString NameEN;
    QString NamePT;
    QString NameES;
    int AlbumID;
    /// Its place in the album, from 0.
    int SortIndex;
    int PieceAmount;
    int Coins;
    int Chips;
    States State;
    List<PieceVO> Pieces;
    int CollectedAmount = 0;
};
