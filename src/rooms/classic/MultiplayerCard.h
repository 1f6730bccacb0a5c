#pragma once

#include "engine/Engine.h"

class Button;
class CardTile;
class CardVO;
class Label;
class VOSource;

/// One card of the classic room on screen: its cells, their hints, and its own bingo button.
/// Its object also has a `VOSource`. Positions are scene positions.
class MultiplayerCard : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_TilesParent);
    /// The part that is scaled.
    WIRED(QQuickItem*, m_Content);
    WIRED(Sprite, m_FreeIcon);
    WIRED(Button*, m_BingoButton);
    /// Has an animator with the states "Bingo" and "BingoEnd".
    WIRED(QQuickItem*, m_Animation);
    /// Shows that the card daubs itself.
    WIRED(QQuickItem*, m_Outline);
    WIRED(QQuickItem*, m_Hand);
    WIRED(Template, m_DeltaTipTemplate);
    WIRED(Template, m_TextEffect);
    WIRED(Template, m_CoinEffect);

    QString UUID;

    void Init(const std::shared_ptr<CardVO>& card, float scale);
    Vec2 GetTilePosition(int cell) const;
    bool IsRightColumn(int cell) const;

    /// The cell's number was called, so it can be daubed.
    void SetSpinBall(int cell);
    void ClickTile(int cell);
    /// The sound and the sparks of a daub that the room has taken.
    void AnswerDaub(int cell, const AudioClip& sound);
    void ShowBingoButton();
    /// The server has confirmed it.
    void SetBingo();
    void StopAnimation();

    /// These ignore a cell that is not on the card.
    void SetDeltaTip(int cell);
    void SetPassedTip(int cell);
    void SetHandTip(int cell);

    // For the power-ups.
    void SetMark(const List<int>& cells, const Sprite& icon, Vec2 start, float delay, bool drop);
    void SetFree(const List<int>& cells, const Sprite& icon, Vec2 start);
    void ShowCoinsEffect(int cell, int value);
    void ShowOutline();
    void SelectSpinedTiles();

signals:
    void daubed(QQuickItem* cell);

private:
    void onCreate() override;
    void onDisable() override { cancelCalls(); }
    /// Logs those that are not on the card.
    List<CardTile*> tilesAt(const List<int>& cells) const;

    std::shared_ptr<CardVO> m_CardVO;
    List<Ref<CardTile>> m_Tiles;
    Ref<VOSource> m_VOSource;
};

/// The ball that a power-up sets aside, and that pays when its number is called.
class LuckyBall : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Text);
    /// Plays when it is shown.
    WIRED(QQuickItem*, m_CoinsEffect);

    void Init(Vec2 target, int number);
    void EndAnimation();
    void ChangeToCoin();

private:
    void onCreate() override { Scene::setActive(m_CoinsEffect, false); }

    Tween m_Animation;
};
