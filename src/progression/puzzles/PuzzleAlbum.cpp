/*
 * Runs one album from its closed cover to its open book: page turning, the reward bar, the hints,
 * the countdown and the unlocking of pages. Init must supply the album before onStart reads its
 * state, and the pages exist only after the first OnOpen has loaded them. The current page counts
 * from 1 while the lists of pages and puzzles count from 0, so the page on show is at the current
 * page minus one. Pages report the end of each turn through OnPageTurned, which either unlocks the
 * page just reached or shows its reward bar.
 */
#include "progression/puzzles/PuzzleAlbum.h"

#include "core/assets/AssetManager.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/puzzles/AlbumVO.h"
#include "progression/puzzles/PuzzlePage.h"
#include "progression/puzzles/PuzzlePopup.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(PuzzleAlbum)

namespace {

constexpr qint64 k_SecondsPerDay = 24 * 60 * 60;
constexpr float k_ShakeStepSeconds = 0.02f;
constexpr int k_Shakes = 5;
constexpr float k_LockFadeSeconds = 0.5f;
constexpr double k_RewardBarDelay = 1;

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

/// What a page pays: coins grown with the level, or chips where it has no coins.
QString PuzzleRewardText(const PuzzleVO& puzzle, bool& isCoins)
{
    const Storage& storage = Storage::GetInstance();
    isCoins = puzzle.Coins > 0;
    // The level multiplier scales the amount: 200 coins at a multiplier of 3 pay 600. The flag is
    // handed back so that the caller can show the matching icon.
    const double amount = isCoins ? double(storage.LevelMultiplierPuzzle()) * puzzle.Coins
                                  : double(storage.ChipsLevelMultiplier) * puzzle.Chips;
    return Utils::FormatBalance(amount);
}

void PuzzleAlbum::onCreate()
{
    m_OpenButton->onClick.add(this, [this] { OnOpen(); });
    m_ReturnButton->onClick.add(this, [this] { OnReturn(); });
    // The page turns first and the bar of the page left behind goes down; the bar for the new page
    // comes when the turn reports its end.
    m_LeftArrow->onClick.add(this, [this] {
        PreviousPage();
        HideRewardBar();
    });
    m_RightArrow->onClick.add(this, [this] {
        NextPage();
        HideRewardBar();
    });
    m_Lock->setVisible(false);
    m_LockInfo->setVisible(false);
    m_HandHint->setVisible(false);
    m_ReturnButton->setVisible(false);
    m_LeftArrow->setVisible(false);
    m_RightArrow->setVisible(false);
}

// Needs a popup that is still there, as the reference is followed without a test. Code that may
// run after the popup has gone tests m_Host itself.
PuzzlePopup& PuzzleAlbum::Host() const
{
    return *m_Host;
}

void PuzzleAlbum::Init(PuzzlePopup* host, std::shared_ptr<AlbumVO> album)
{
    m_Host = host;
    m_AlbumVO = std::move(album);
    m_CloseButton->onClick.add(this, [this] {
        if (m_Host)
            m_Host->ClosePopup();
    });
    // The countdown is set up only for an album whose window is open now. The first text is
    // written at once, because the timer's first tick comes a second later.
    const bool isTimed = m_AlbumVO->IsTimeLimitAndValid();
    m_TimeWindow->setVisible(isTimed);
    if (isTimed) {
        RefreshTimeText();
        m_WindowTimer = Timer::every(this, 1, [this] { RefreshTimeText(); });
    }
}

void PuzzleAlbum::onStart()
{
    // After the bundle has given its values.
    m_Title->setText(Localization::InLanguage(m_TitleTexts));
    using State = AlbumVO::State;
    const auto& puzzles = m_AlbumVO->Puzzles;
    switch (m_AlbumVO->CurrentState) {
    // The finished page is a count of completed pages. In an album in progress it equals the index
    // of the current page: with the current page at index 2 of 10, two are done and the bookmark
    // reads "2/10".
    case State::Finish: m_FinishedPage = int(puzzles.size()); break;
    case State::Process: {
        const auto current = std::ranges::find_if(
            puzzles, [](const auto& puzzle) { return puzzle->State == PuzzleVO::States::Current; });
        m_FinishedPage = current == puzzles.end() ? -1 : int(current - puzzles.begin());
        break;
    }
    case State::Lock:
        m_Animator->play("Lock");
        m_Lock->setVisible(true);
        m_FinishedPage = 0;
        break;
    }
    RefreshBookmark();
}

void PuzzleAlbum::RefreshBookmark()
{
    m_Bookmark->setText(QString::number(m_FinishedPage) + "/" + QString::number(m_AlbumVO->Puzzles.size()));
}

void PuzzleAlbum::RefreshTimeText()
{
    // Zero seconds still shows as 00:00:00, and the popup closes once the difference is negative.
    const qint64 remaining = Time::utcNow().secsTo(m_AlbumVO->EndTime);
    if (remaining < 0) {
        m_WindowTimer.cancel();
        // The window has closed: this popup closes, and no other.
        if (m_Host)
            m_Host->ClosePopup();
        return;
    }
    const QString title = Localization::Localize("timer_album") + ' ';
    // Whole days are shown only above one day: 200000 seconds give 2 days, while exactly 86400
    // seconds still read 24:00:00.
    if (remaining > k_SecondsPerDay) {
        m_TimeText->setText(title + Utils::FormatDays(remaining / k_SecondsPerDay));
        return;
    }
    // With 3725 seconds left, the hours are 1, the minutes 62 % 60 = 2 and the seconds 5, which
    // reads 01:02:05.
    m_TimeText->setText(title + twoDigits(remaining / 3600) + ':' + twoDigits(remaining / 60 % 60) + ':' +
                        twoDigits(remaining % 60));
}

void PuzzleAlbum::ShowAlbum()
{
    // A locked album keeps the "Lock" clip that onStart began.
    if (m_AlbumVO->CurrentState == AlbumVO::State::Lock)
        return;
    m_Background->setOpacity(0);
    Tween::fade(m_Background, 1, 0.8f);
    m_Animator->play("ShowAlbum");
}

void PuzzleAlbum::ShowHandHint()
{
    m_HintAsked = true;
    // Asking again restarts the wait, so that two timers never run towards the same hint.
    m_HandTimer.cancel();
    m_HandTimer = Timer::after(this, k_HandHintSeconds, [this] {
        // Checked when the timer fires, not when the hint was asked for, since the book may have
        // been opened in between.
        if (m_AlbumVO->CurrentState != AlbumVO::State::Lock && !m_IsOpen)
            m_HandHint->setVisible(true);
    });
}

void PuzzleAlbum::HideHandHint()
{
    m_HintAsked = false;
    m_HandTimer.cancel();
    m_HandHint->setVisible(false);
}

void PuzzleAlbum::OnOpen()
{
    if (m_AlbumVO->CurrentState == AlbumVO::State::Lock) {
        // A second press while the notice is up is ignored; otherwise its own timer would be
        // running beside the first, which would hide the notice early.
        if (m_LockInfoShown)
            return;
        m_LockInfoShown = true;
        m_LockInfo->setVisible(true);
        Timer::after(this, k_LockInfoSeconds, [this] {
            m_LockInfo->setVisible(false);
            m_LockInfoShown = false;
        });
        return;
    }
    if (m_IsOpen)
        return;
    HideHandHint();
    Host().StopScrolling(true);
    Host().PlaySound(Host().OpenClip());
    m_IsOpen = true;
    m_ReturnButton->setVisible(true);
    m_OpenButton->setVisible(false);
    if (!m_PagesRequested) {
        // Set before the load begins, so that closing and reopening the book meanwhile does not
        // start a second load.
        m_PagesRequested = true;
        startTask(LoadPages());
    }
    RefreshArrows();
    m_Animator->play("ScaleOpen");
    Timer::after(this, k_RewardBarDelay, [this] { ShowRewardBar(); });
}

void PuzzleAlbum::OnReturn()
{
    if (!m_IsOpen)
        return;
    ShowHandHint();
    m_IsOpen = false;
    // Each step turns one page back, so the book closes on its first page and the next opening
    // starts from there.
    while (m_CurrentPage > 1)
        PreviousPage();
    m_Animator->play("Close");
    HideRewardBar();
    m_ReturnButton->setVisible(false);
    m_OpenButton->setVisible(true);
    m_LeftArrow->setVisible(false);
    m_RightArrow->setVisible(false);
    Host().StopScrolling(false);
    Host().PlaySound(Host().CloseClip());
}

void PuzzleAlbum::CloseBook()
{
    OnReturn();
}

Task PuzzleAlbum::LoadPages()
{
    const QString name = m_AlbumVO->InnerAssetName();
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    AssetManager::instance->AddTempAssets(name);
    // The template lives in the coroutine's frame, which outlasts the await, so the callback can
    // fill it by reference.
    Template pages;
    // Named, since a temporary that owns something must not stand in an awaited expression.
    const AssetManager::OnTemplate onLoaded = [&pages](const Template& loaded) { pages = loaded; };
    const Action onError = [name] { QA::LogError("The album pages " + name + " did not arrive"); };
    co_await AssetManager::instance->GetAssetBundleByName(name, name, onLoaded, onError);
    // Whether they came or not, the player is not left waiting.
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
    if (!pages)
        co_return;

    QQuickItem* book = pages.instantiate(m_Content);
    // The book goes beneath whatever the content already held. When the content was empty, the
    // first child is the book itself and there is nothing to reorder.
    if (QQuickItem* first = m_Content->childItems().value(0); first && first != book)
        book->stackBefore(first);
    auto* made = Scene::findInChildren<PuzzleBook>(book, Scene::Search::WithInactive);
    if (!made)
        co_return;
    m_Pages = made->Build();
    // The shorter list sets the limit, so a page without a puzzle is not given data.
    for (int index = 0; index < int(m_Pages.size()) && index < int(m_AlbumVO->Puzzles.size()); ++index)
        m_Pages[index]->Init(this, &Host(), m_AlbumVO->Puzzles[index]);
    RefreshArrows();
    if (m_AlbumVO->CurrentState != AlbumVO::State::Finish) {
        // Up to the page being collected, and never beyond the book's last page.
        while (m_FinishedPage >= m_CurrentPage && m_CurrentPage < int(m_Pages.size()))
            NextPage();
    }
}

// While the pages are loading the list is empty, so an open book shows both arrows but neither can
// be pressed.
void PuzzleAlbum::RefreshArrows()
{
    m_LeftArrow->setVisible(m_IsOpen);
    m_RightArrow->setVisible(m_IsOpen);
    m_LeftArrow->setInteractable(m_CurrentPage > 1);
    m_RightArrow->setInteractable(m_CurrentPage < int(m_Pages.size()));
}

void PuzzleAlbum::NextPage()
{
    if (m_Pages.empty() || m_CurrentPage >= int(m_Pages.size()))
        return;
    // Going forward turns the page on show, so the turn comes before the count rises. From page 3,
    // index 2 is turned and the count becomes 4.
    m_Pages[m_CurrentPage - 1]->TurnOver();
    ++m_CurrentPage;
    RefreshArrows();
}

void PuzzleAlbum::PreviousPage()
{
    if (m_CurrentPage == 1 || m_Pages.empty())
        return;
    // Going back turns the page before the one on show, so the count drops first. From page 4 it
    // becomes 3, and index 2 is turned back.
    --m_CurrentPage;
    RefreshArrows();
    m_Pages[m_CurrentPage - 1]->TurnBack();
}

void PuzzleAlbum::OnPageTurned()
{
    // A pending unlock takes the place of the reward bar here; the page shows the bar itself when
    // its lock animation ends.
    if (m_IsDelayUnlock) {
        m_IsDelayUnlock = false;
        if (m_CurrentPage - 1 < int(m_Pages.size()))
            m_Pages[m_CurrentPage - 1]->Unlock();
        return;
    }
    ShowRewardBar();
}

void PuzzleAlbum::ShowRewardBar()
{
    // Turns that end after the book has closed also arrive here and must not bring up the bar. A
    // bar already up is not played in again.
    if (!m_IsOpen || m_ShowCoinsBar)
        return;
    const int shown = m_CurrentPage - 1;
    if (shown >= int(m_AlbumVO->Puzzles.size()))
        return;
    // A whole page shows its reward beside its own collect.
    if (shown < int(m_Pages.size()) && m_Pages[shown]->IsOfferingCollect())
        return;
    const PuzzleVO& puzzle = *m_AlbumVO->Puzzles[shown];
    m_ShowCoinsBar = true;
    const bool isComplete = puzzle.State == PuzzleVO::States::Complete;
    // The flag also outlives this call: HideRewardBar reads it to choose the clip that matches the
    // form in which the bar came up.
    m_RewardAnimator->setFlag("WithCollect", !isComplete);
    m_RewardAnimator->play("ShowCoinsBar");
    m_RewardCompletedPart->setVisible(isComplete);
    m_RewardCoinPart->setVisible(!isComplete);
    if (isComplete)
        return;
    bool isCoins = true;
    m_RewardAmount->setText(PuzzleRewardText(puzzle, isCoins));
    m_RewardCoinIcon->setVisible(isCoins);
    m_RewardChipIcon->setVisible(!isCoins);
}

void PuzzleAlbum::HideRewardBar()
{
    if (!m_ShowCoinsBar)
        return;
    m_ShowCoinsBar = false;
    m_RewardAnimator->play(m_RewardAnimator->flag("WithCollect") ? "CoinsBarDown" : "HideCoinsBar");
}

void PuzzleAlbum::UnlockNextPage(PuzzlePage& collected)
{
    ++m_FinishedPage;
    RefreshBookmark();
    collected.Puzzle()->State = PuzzleVO::States::Complete;
    const int at = m_Pages.indexOf(Ref<PuzzlePage>(&collected));
    const int next = at + 1;
    // With ten pages, collecting index 2 opens index 3, while collecting index 9 gives 10, which
    // is past the end and finishes the album.
    if (next < int(m_AlbumVO->Puzzles.size())) {
        m_AlbumVO->Puzzles[next]->State = PuzzleVO::States::Current;
        Timer::after(this, k_NextPageSeconds, [this, next] {
            // As a press of the arrow would, and to the page after the one collected, wherever the player has turned
            // meanwhile.
            HideRewardBar();
            while (m_CurrentPage - 1 > next)
                PreviousPage();
            // The player is already on the page to open, so no turn will report back and the lock
            // is released directly.
            if (m_CurrentPage - 1 == next) {
                if (next < int(m_Pages.size()))
                    m_Pages[next]->Unlock();
                return;
            }
            // Worked out before the loop below changes the current page. When the book is one page
            // short of the next one, the unlock waits for that turn to end and OnPageTurned
            // carries it out.
            m_IsDelayUnlock = m_CurrentPage - 1 == next - 1;
            while (m_CurrentPage - 1 < next && m_CurrentPage < int(m_Pages.size()))
                NextPage();
        });
        return;
    }
    Host().OnAlbumFinished(*this);
}

void PuzzleAlbum::Unlock()
{
    m_LockTween = LockAnimation(this, m_Lock, [this] {
        m_Lock->setVisible(false);
        for (Image* image : Scene::findAllInChildren<Image>(m_Animator->item(), Scene::Search::WithInactive))
            image->setGrey(false);
        m_Animator->play("Idle");
    });
}

Tween PuzzleAlbum::LockAnimation(const Owner& owner, QQuickItem* lock, Action onEnd)
{
    // The tween may outlive the lock, so each step tests the reference before it moves the item.
    const Ref<QQuickItem> target = lock;
    const double startX = lock->x();
    Tween sequence = Tween::sequence(owner);
    for (int shake = 0; shake < k_Shakes; ++shake) {
        // Every offset is taken from the starting position, so errors do not add up and the lock
        // ends where it began. Five shakes of four steps at 0.02 seconds take 0.4 seconds, and the
        // growing and fading take 0.5 more.
        for (const double step : {-30.0, 0.0, 30.0, 0.0})
            sequence = sequence
                           .appendCallback([target, startX, step] {
                               if (target)
                                   target->setX(startX + step);
                           })
                           .appendInterval(k_ShakeStepSeconds);
    }
    return sequence.append(Tween::scale(lock, lock->scale() * 1.5f, k_LockFadeSeconds))
        .join(Tween::fade(lock, 0, k_LockFadeSeconds))
        .appendCallback(std::move(onEnd));
}

#include "moc_PuzzleAlbum.cpp"
