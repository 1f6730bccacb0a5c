#pragma once

#include "rooms/cards/CardTile.h"

class BingoMachineSoundManager;
class CardVO;
class VOSource;

/// A cell that sends every tap to the server, and is marked by its answer.
class BlackoutCardTile : public CardTile {
    Q_OBJECT

public:
    void OnClick() override;
    void FistTipsNumber();
    void CommonTipsNumber();
    void OnSelect();
    void SetPatternMark(const Sprite& picture);
    void SetFreeMark(const Sprite& picture);

signals:
    /// For the template: the cell has been marked, or its daub refused.
    void marked();
    void refused();
};

/// One card on screen. Its cells are the `BlackoutCardTile`s inside it, row by row, and its object has a `VOSource`.
class BlackoutCard : public Behaviour {
    Q_OBJECT

public:
    WIRED(Sprite, m_FreeIcon);
    /// On the cells of a won pattern.
    WIRED(Sprite, m_BingoIcon);

    QString UUID;

    void Reset();
    void Init(const std::shared_ptr<CardVO>& card);

    // An index that is not on the card is logged, and changes nothing.
    void SetSpinBall(int index);
    void ClickTile(int index);
    void Tips(int index, bool isFirstHint);
    void OnSelectTile(int index, bool isValid, const BingoMachineSoundManager& sounds);
    void SetFree(int index, const Sprite& picture);
    void SetMark(const List<int>& indexes, const Sprite& picture, Vec2 start, float delay);
    Vec2 GetTilePos(int index) const;

    /// Each pattern has a "1" for every cell of its own.
    void OnBingo(const QStringList& patterns);
    void GetNoMarkTiles(List<Vec2>& positions, List<int>& indexes) const;

private:
    void onCreate() override;
    BlackoutCardTile* tileAt(int index) const;

    List<Ref<BlackoutCardTile>> m_Tiles;
    std::shared_ptr<CardVO> m_CardVO;
    Ref<VOSource> m_VOSource;
};
