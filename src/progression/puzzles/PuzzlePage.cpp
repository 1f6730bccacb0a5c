/*
 * Builds the pages of an album's book, cuts their pictures into pieces and carries each page from
 * locked to collected. PuzzleBook makes the pages and has SetUp fill them with pieces; the album
 * then calls Init, and the puzzle's state decides what is shown. A page in progress reveals its
 * new pieces one by one and offers the reward once every piece is there. A paid collect goes back
 * to the album, which marks the page complete and later unlocks the next. Pieces, page and album
 * share the same puzzle record, so a change to its state or pieces is seen by all of them.
 */
#include "progression/puzzles/PuzzlePage.h"

#include "core/localization/Localization.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/rewards/RewardItem.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/puzzles/PuzzleAlbum.h"
#include "progression/puzzles/PuzzlePopup.h"
#include "progression/puzzles/PuzzleVO.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(PuzzlePiece)
REGISTER_QML_TYPE(PuzzlePage)
REGISTER_QML_TYPE(PuzzleBook)

QString PuzzleRewardText(const PuzzleVO& puzzle, bool& isCoins);

namespace {

using States = PuzzleVO::States;

bool isOk(const Dict& reply)
{
    return reply.get("status").text() == "ok";
}

} // namespace

void PuzzlePiece::onCreate()
{
    m_InfoButton->setVisible(false);
    m_InfoButton->onClick.add(this, [this] {
        if (m_Page && m_Puzzle)
            m_Page->ShowPieceInfo(*this);
    });
}

// The piece is a window onto the whole picture, which is shifted the opposite way by the same
// distance. On a 300 by 300 board of 3 by 3, column 2 of row 1 stands at (200, 100) and its
// picture at (-200, -100).
void PuzzlePiece::Cut(const Sprite& picture, int column, int row, QSizeF cell, QSizeF board)
{
    item()->setPosition({column * cell.width(), row * cell.height()});
    item()->setSize(cell);
    m_Picture->setSprite(picture);
    m_Picture->setPosition({-column * cell.width(), -row * cell.height()});
    m_Picture->setSize(board);
}

void PuzzlePiece::Init(PuzzlePage* page, std::shared_ptr<PuzzleVO> puzzle, int index)
{
    m_Page = page;
    m_Puzzle = std::move(puzzle);
    m_Index = index;
    const PieceVO& piece = Piece();
    m_Image->setVisible(true);
    // A newly won piece starts out covered like a missing one, so that ShowNewPieces can uncover
    // it with its animation.
    ShowMask(!piece.IsGet || piece.IsNewGet);
    // A missing piece tells where it can be found.
    m_InfoButton->setVisible(!piece.IsGet);
}

PieceVO& PuzzlePiece::Piece() const
{
    // The index must lie within the puzzle's pieces; the page ensures this by giving pieces only
    // up to the shorter of the two lists.
    return m_Puzzle->Pieces[m_Index];
}

void PuzzlePiece::ShowMask(bool shown)
{
    // The opacity is restored each time, so a mask that was faded out earlier comes back whole.
    m_Mask->setOpacity(1);
    m_Mask->setVisible(shown);
}

void PuzzlePage::onCreate()
{
    m_InfoView->setVisible(false);
    m_InfoClose->onClick.add(this, [this] { m_InfoView->setVisible(false); });
    m_CollectButton->onClick.add(this, [this] { OnCollect(); });
    m_Reward->setVisible(false);
    m_StartTip->setVisible(false);
}

void PuzzlePage::onEnable()
{
    // Carries out a turn that was asked for while the page was hidden. The flag is cleared first,
    // because TurnOver sets it again if the page still cannot turn.
    if (m_IsDelayTurnOn) {
        m_IsDelayTurnOn = false;
        TurnOver();
    }
}

void PuzzlePage::SetUp(const Sprite& picture, const QString& title, int columns, int rows, const Template& piece)
{
    m_Title->setText(title);
    m_FullPicture->setSprite(picture);
    const QSizeF board = m_PiecesParent->size();
    // Columns and rows must be at least 1, which Build sees to.
    const QSizeF cell(board.width() / columns, board.height() / rows);
    for (int index = 0; index < columns * rows; ++index) {
        auto* made = piece.instantiate<PuzzlePiece>(m_PiecesParent);
        made->item()->setObjectName("piece_" + QString::number(index + 1));
        // Pieces are laid row by row: with 3 columns, index 5 falls in column 2 of row 1.
        made->Cut(picture, index % columns, index / columns, cell, board);
        m_Pieces.push_back(made);
    }
}

void PuzzlePage::Init(PuzzleAlbum* album, PuzzlePopup* host, std::shared_ptr<PuzzleVO> puzzle)
{
    m_Album = album;
    m_Host = host;
    m_PuzzleVO = std::move(puzzle);
    StartByState();
}

void PuzzlePage::StartByState()
{
    switch (m_PuzzleVO->State) {
    case States::Current: {
        m_FullPicture->setVisible(false);
        m_Lock->setVisible(false);
        m_StartTip->setVisible(m_PuzzleVO->CollectedAmount == 0);
        const int count = std::min(int(m_Pieces.size()), int(m_PuzzleVO->Pieces.size()));
        for (int index = 0; index < count; ++index)
            m_Pieces[index]->Init(this, m_PuzzleVO, index);
        // The page can be started more than once, so an earlier reveal is stopped before a new one
        // begins on the same pieces.
        m_NewPieces.stop();
        m_NewPieces = startTask(ShowNewPieces());
        break;
    }
    case States::Complete:
        ShowFullPage();
        m_Lock->setVisible(false);
        m_StartTip->setVisible(false);
        break;
    // Both states look the same to the player: a page whose turn has not come stays under its
    // lock.
    case States::Next:
    case States::Default:
        m_StartTip->setVisible(false);
        m_Lock->setVisible(true);
        break;
    }
}

Task PuzzlePage::ShowNewPieces()
{
    co_await Wait::seconds(k_NewPieceSeconds);
    for (const Ref<PuzzlePiece>& piece : m_Pieces) {
        // Pieces beyond the puzzle's own list were never given a puzzle, so that is tested before
        // the record is read.
        if (!piece || !piece->HasPiece() || !piece->Piece().IsNewGet)
            continue;
        piece->ShowMask(true);
        piece->m_Animator->play("PieceBlast");
        PlaySoundGetPiece();
        // Cleared in the shared record, so that starting the page again does not reveal the same
        // piece twice.
        piece->Piece().IsNewGet = false;
        co_await Wait::seconds(k_NewPieceSeconds);
    }
    // Tested after the reveals, so that the finish clip does not play over the last piece's
    // animation. A page that was already whole but not collected passes too, and offers its reward
    // again.
    const bool isWhole = std::ranges::all_of(m_PuzzleVO->Pieces, [](const PieceVO& piece) { return piece.IsGet; });
    if (!isWhole)
        co_return;
    bool isCoins = true;
    m_RewardText->setText(PuzzleRewardText(*m_PuzzleVO, isCoins));
    m_RewardCoinIcon->setVisible(isCoins);
    m_RewardChipIcon->setVisible(!isCoins);
    m_StartTip->setVisible(false);
    m_Reward->setVisible(true);
    m_Animator->play("FinishPuzzle");
    if (m_Album)
        m_Album->HideRewardBar();
}

void PuzzlePage::Turn(const QString& clip)
{
    m_Animator->play(clip);
    if (m_Host)
        m_Host->PlaySound(m_Host->TurnClip());
    // The end of the turn is timed, not reported by the clip, so k_TurnSeconds has to fit the
    // length of the turning clips.
    Timer::after(this, k_TurnSeconds, [this] {
        if (m_Album)
            m_Album->OnPageTurned();
    });
}

void PuzzlePage::TurnOver()
{
    // A hidden page cannot play its clip, so the turn is only noted here. The album is not told of
    // a turn's end until onEnable has really played it.
    if (!item()->isVisible() || !m_Animator) {
        m_IsDelayTurnOn = true;
        return;
    }
    Turn("TurnNextPage");
}

void PuzzlePage::TurnBack()
{
    Turn("TurnLastPage");
}

void PuzzlePage::Unlock()
{
    // StartByState reads this when the lock has gone, and must find the page in progress to hand
    // out its pieces.
    m_PuzzleVO->State = States::Current;
    m_LockTween = PuzzleAlbum::LockAnimation(this, m_Lock, [this] {
        m_Lock->setVisible(false);
        StartByState();
        if (m_Album)
            m_Album->ShowRewardBar();
    });
}

void PuzzlePage::OnCollect()
{
    // Blocks a second press while a request is under way. A refusal or a failed call clears the
    // flag, while a paid collect leaves it set, so the page is not collected twice.
    if (m_IsCallCollect)
        return;
    m_IsCallCollect = true;
    // The prize goes into the balances whatever became of the page, which only shows it if it is still there.
    const auto onReply = [page = Ref<PuzzlePage>(this)](const Dict& reply) {
        if (isOk(reply)) {
            RewardItem::ApplyRewardItems(reply);
            Events::instance().Raise(ServerUserUpdateEvent());
        }
        if (page)
            page->OnCollectReply(reply);
        else if (isOk(reply))
            Events::instance().Raise(CommonUpdateCoins());
    };
    SocialEngine::backend().CallCollectPuzzle(onReply, guarded(this, [this](const Dict&) { m_IsCallCollect = false; }));
}

void PuzzlePage::OnCollectReply(const Dict& reply)
{
    if (!isOk(reply)) {
        // Nothing was paid, so the player may try again.
        m_IsCallCollect = false;
        return;
    }
    // These amounts only choose which effects to play; the balances were already changed before
    // this method was called.
    const qint64 coins = reply["coins_reward"].toLong();
    const qint64 chips = reply["chips_reward"].toLong();
    QA::Log("coins reward: " + QString::number(coins) + ", chips reward: " + QString::number(chips));
    if (coins > 0)
        EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    if (chips > 0)
        EffectManager::getInstance()->Add("effect_popup_chips", eEffectLayer::PopupEffect);
    // Hidden before the album is told, because the album takes a visible reward as a collect still
    // on offer and would then hold back its reward bar.
    m_Reward->setVisible(false);
    if (m_Album)
        m_Album->UnlockNextPage(*this);
    m_Animator->play("PutBackPage");
    if (m_Host)
        m_Host->PlaySound(m_Host->FinishClip());
}

void PuzzlePage::ShowPieceInfo(PuzzlePiece& piece)
{
    const PieceVO& vo = piece.Piece();
    m_InfoView->setVisible(true);
    m_InfoClose->setVisible(true);
    QQuickItem* area = m_InfoView->parentItem();
    QQuickItem* button = piece.m_InfoButton;
    // The button's middle is put into the coordinates of the bubble's parent, where all the
    // positions below are reckoned.
    const QPointF at = button->mapToItem(area, QPointF(button->width() / 2, button->height() / 2));
    const QPointF centre =
        piece.item()->parentItem()->mapToItem(area, QPointF(piece.item()->parentItem()->width() / 2, 0));
    const bool isRight = at.x() > centre.x();
    m_RightBackground->setVisible(isRight);
    m_LeftBackground->setVisible(!isRight);
    // The bubble stands over the tapped piece's button, or under it where the page leaves no room above, and its tail
    // points at that button.
    const double width = m_InfoView->width();
    const double height = m_InfoView->height();
    const double reach = button->height() / 2 + k_InfoGap;
    // With a reach of 30 and a bubble 120 high, a button at height 100 would put the top at -50,
    // so the bubble goes below and starts at 130.
    const bool below = at.y() - reach - height < 0;
    // Centred on the button but held inside the side margins. The upper limit is never let fall
    // below the lower one, as std::clamp requires, even when the bubble is wider than its area.
    const double x =
        std::clamp(at.x() - width / 2, k_InfoSide, std::max(k_InfoSide, area->width() - width - k_InfoSide));
    m_InfoView->setPosition({x, below ? at.y() + reach : at.y() - reach - height});
    QQuickItem* bubble = isRight ? m_RightBackground : m_LeftBackground;
    bubble->setProperty("pointsUp", below);
    // The tail is measured from the bubble's own left edge, so it still points at the button after
    // the bubble was pushed in from a side.
    bubble->setProperty("tailX", std::clamp(at.x() - x, k_InfoTailInset, width - k_InfoTailInset));
    m_PlayWay->setVisible(vo.IsSpin);
    m_BuyWay->setVisible(vo.IsBuy);
    m_LevelUpWay->setVisible(vo.IsLevelUp);
    m_InfoScroll->setVerticalPosition(1);
}

bool PuzzlePage::IsOfferingCollect() const
{
    return m_Reward->isVisible();
}

void PuzzlePage::ShowFullPage()
{
    m_FullPicture->setVisible(true);
}

void PuzzlePage::PlayFireworkSFX()
{
    if (m_Host)
        m_Host->PlaySound(m_Host->FireworkClip());
}

void PuzzlePage::ThisGreat()
{
    if (m_Host)
        m_Host->PlaySound(m_Host->PraiseClip());
}

void PuzzlePage::PlaySoundGetPiece()
{
    if (m_Host)
        m_Host->PlaySound(m_Host->PieceClip());
}

void PuzzlePage::Revert()
{
    m_Animator->play("Default");
}

List<Ref<PuzzlePage>> PuzzleBook::Build()
{
    List<Ref<PuzzlePage>> pages;
    const int count = int(m_Pictures.size());
    // The last page is made first, so the first page is the newest sibling and lies on top.
    // Inserting at the front keeps the list in reading order: three pages are made as 3, 2, 1 and
    // listed as 1, 2, 3.
    for (int number = count - 1; number >= 0; --number) {
        auto* page = m_Page.instantiate<PuzzlePage>(item());
        page->item()->setObjectName("page_" + QString::number(number + 1));
        page->item()->setSize(item()->size());
        // The grid lists may be shorter than the list of pictures, and a page without an entry
        // takes the default grid.
        const auto at = [number](const auto& list, auto otherwise) {
            return number < int(list.size()) ? list[number] : otherwise;
        };
        // At least 1, since SetUp divides the board by this number.
        const int columns = std::max(at(m_Columns, k_DefaultGrid), 1);
        const int rows = std::max(at(m_Rows, k_DefaultGrid), 1);
        const QString title = number < m_Titles.size() ? Localization::InLanguage(m_Titles[number]) : QString();
        page->SetUp(m_Pictures[number], title, columns, rows, m_Piece);
        pages.insert(pages.begin(), page);
    }
    return pages;
}

#include "moc_PuzzlePage.cpp"
