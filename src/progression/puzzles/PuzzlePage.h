#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Animator;
class Button;
class Image;
class Label;
class PuzzleAlbum;
class PuzzlePage;
class PuzzlePopup;
class PuzzleVO;
class ScrollView;
struct PieceVO;

/// One piece on a page: its part of the picture, and over it a mask while the piece is missing.
class PuzzlePiece : public Behaviour {
    Q_OBJECT

public:
    /// Shows the piece's part of the picture, which lies inside it.
    WIRED(QQuickItem*, m_Image);
    WIRED(Image*, m_Picture);
    WIRED(QQuickItem*, m_Mask);
    WIRED(Button*, m_InfoButton);
    WIRED(Animator*, m_Animator);

    /// Takes its place on the board, and its part of the page's picture.
    void Cut(const Sprite& picture, int column, int row, QSizeF cell, QSizeF board);
    void Init(PuzzlePage* page, std::shared_ptr<PuzzleVO> puzzle, int index);
    PieceVO& Piece() const;
    bool HasPiece() const { return m_Puzzle != nullptr; }
    void ShowMask(bool shown);

private:
    void onCreate() override;

    Ref<PuzzlePage> m_Page;
    std::shared_ptr<PuzzleVO> m_Puzzle;
    int m_Index = 0;
};

/// One page of an album's book: its puzzle's pieces, owned or missing, and, once all are owned, the collect of its
/// reward.
class PuzzlePage : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Title);
    WIRED(Image*, m_FullPicture);
    WIRED(QQuickItem*, m_PiecesParent);
    WIRED(QQuickItem*, m_Lock);
    WIRED(Button*, m_CollectButton);
    WIRED(QQuickItem*, m_StartTip);
    WIRED(QQuickItem*, m_Reward);
    WIRED(Label*, m_RewardText);
    WIRED(QQuickItem*, m_RewardCoinIcon);
    WIRED(QQuickItem*, m_RewardChipIcon);
    WIRED(QQuickItem*, m_InfoView);
    WIRED(Button*, m_InfoClose);
    WIRED(QQuickItem*, m_LeftBackground);
    WIRED(QQuickItem*, m_RightBackground);
    WIRED(QQuickItem*, m_PlayWay);
    WIRED(QQuickItem*, m_BuyWay);
    WIRED(QQuickItem*, m_LevelUpWay);
    WIRED(ScrollView*, m_InfoScroll);
    WIRED(Animator*, m_Animator);

    /// How far the info bubble stands from the edge of the button it points at: its tail bridges the gap.
    static constexpr double k_InfoGap = 30;
    /// The bubble keeps this far inside the page's sides, where the book's page arrows stand.
    static constexpr double k_InfoSide = 110;
    /// The tail stays this far inside the bubble's sides, clear of its rounded corners.
    static constexpr double k_InfoTailInset = 40;
    static constexpr double k_NewPieceSeconds = 0.5;
    static constexpr double k_TurnSeconds = 0.5;

    /// The page's picture and name, and its picture cut into that grid of pieces.
    void SetUp(const Sprite& picture, const QString& title, int columns, int rows, const Template& piece);
    void Init(PuzzleAlbum* album, PuzzlePopup* host, std::shared_ptr<PuzzleVO> puzzle);
    const std::shared_ptr<PuzzleVO>& Puzzle() const { return m_PuzzleVO; }
    void TurnOver();
    void TurnBack();
    /// After the turn that brought it up: the lock goes and the page shows its pieces.
    void Unlock();
    void ShowPieceInfo(PuzzlePiece& piece);
    bool IsCollectSent() const { return m_IsCallCollect; }
    /// Whole, and showing its own reward and collect.
    bool IsOfferingCollect() const;

    Q_INVOKABLE void OnCollect();
    // Called by the page's clips at their moments.
    Q_INVOKABLE void ShowFullPage();
    Q_INVOKABLE void PlayFireworkSFX();
    Q_INVOKABLE void ThisGreat();
    Q_INVOKABLE void PlaySoundGetPiece();
    Q_INVOKABLE void Revert();

private:
    void onCreate() override;
    void onEnable() override;
    void StartByState();
    Task ShowNewPieces();
    void Turn(const QString& clip);
    void OnCollectReply(const Dict& reply);

    std::shared_ptr<PuzzleVO> m_PuzzleVO;
    Ref<PuzzleAlbum> m_Album;
    Ref<PuzzlePopup> m_Host;
    List<Ref<PuzzlePiece>> m_Pieces;
    bool m_IsCallCollect = false;
    bool m_IsDelayTurnOn = false;
    TaskHandle m_NewPieces;
    Tween m_LockTween;
};

/// The book of an album's pages, made from what the album's pages bundle gives: a page for each picture, cut into
/// pieces. The pages lie last first, so that the first is on top.
class PuzzleBook : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<Sprite>, m_Pictures);
    /// Each a text, or a table of texts by language name.
    WIRED(QVariantList, m_Titles);
    WIRED(List<int>, m_Columns);
    WIRED(List<int>, m_Rows);
    WIRED(Template, m_Page);
    WIRED(Template, m_Piece);

    static constexpr int k_DefaultGrid = 3;

    /// Makes the pages, once the book itself is made; gives them first page first.
    List<Ref<PuzzlePage>> Build();
};
