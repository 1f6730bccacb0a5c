/*
 * Shows the player's albums as a carousel of covers and passes collecting on from one album to the
 * next. onStart picks the albums, LoadCovers fetches their covers and puts them in order, and
 * FinishLoading reveals the carousel. After that each change of page ends in OnCarouselPageChange,
 * which sets hints, arrows and music and carries out a waiting unlock. Once loading is done, one
 * index serves both m_AlbumVos and m_Albums, so the two lists must stay parallel. The album
 * records are shared with the backend, and the states written here change them there too.
 */
#include "progression/puzzles/PuzzlePopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/assets/AssetManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "platform/UrlOpener.h"
#include "progression/puzzles/AlbumVO.h"
#include "progression/puzzles/PuzzleAlbum.h"
#include "ui/effects/UIFloatLoading.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

REGISTER_QML_TYPE(PuzzlePopup)

namespace {

/// Covers are fetched two at a time.
constexpr int k_CoversAtOnce = 2;
constexpr float k_ProgressSeconds = 1;
constexpr double k_ShowAlbumSeconds = 1.5;
constexpr double k_SettleSeconds = 0.5;

using State = AlbumVO::State;

template <class T, class Predicate> int indexWhere(const List<T>& list, Predicate matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? -1 : int(found - list.begin());
}

/// Opens the album for collecting, at its first page that is not collected yet. An album without pages cannot be.
bool openForCollecting(AlbumVO& album)
{
    const auto page =
        album.Puzzles.firstWhere([](const auto& puzzle) { return puzzle->State != PuzzleVO::States::Complete; });
    // This is also the way out when each page is already Complete; the album's state is then left
    // as it was.
    if (!page)
        return false;
    album.CurrentState = State::Process;
    page->State = PuzzleVO::States::Current;
    return true;
}

} // namespace

void PuzzlePopup::onCreate()
{
    if (SoundManager::Instance)
        m_BGMusic = SoundManager::Instance->CurrentMusic();
    // Positions count from the parent's middle: under a parent 1000 wide the panel starts at 500 -
    // 1100 = -600.
    m_InfoPanel->setX(m_InfoPanel->parentItem()->width() / 2 + k_InfoHiddenX);
    m_InfoPanel->setVisible(false);
    m_VideoButton->setVisible(!SettingsVO().PuzzleInfoVideoURL().isEmpty());
    m_CarouselView->setVisible(false);
    m_LoadingView->setVisible(false);
    m_NoCoversView->setVisible(false);
}

void PuzzlePopup::onStart()
{
    ChooseAlbums();
    if (m_AlbumVos.empty()) {
        // Nothing to show: a tap beside the popup or the back key closes it.
        m_CanCloseByBackButton = true;
        return;
    }
    // The back key stays off while covers load; FinishLoading turns it on again even when no cover
    // came.
    m_CanCloseByBackButton = false;
    startTask(LoadCovers());
}

void PuzzlePopup::onDestroy()
{
    if (SoundManager::Instance && m_BGMusic)
        SoundManager::Instance->PlayMusic(m_BGMusic);
}

// Fills m_AlbumVos with the albums neither expired nor finished, or else with the last finished
// one in the backend's order. Then, if none of them is in progress, tries to open one for
// collecting.
void PuzzlePopup::ChooseAlbums()
{
    const auto& all = SocialEngine::backend().Albums;
    for (const auto& album : all) {
        if (!album->IsTimeLimitAndExpired() && album->CurrentState != State::Finish)
            m_AlbumVos.push_back(album);
    }
    if (m_AlbumVos.empty()) {
        for (auto each = all.rbegin(); each != all.rend(); ++each) {
            if ((*each)->CurrentState == State::Finish) {
                m_AlbumVos.push_back(*each);
                break;
            }
        }
    }
    const bool inProgress =
        std::ranges::any_of(m_AlbumVos, [](const auto& album) { return album->CurrentState == State::Process; });
    if (inProgress)
        return;
    for (const auto& album : m_AlbumVos) {
        // The state is tested first because openForCollecting changes the records when it
        // succeeds; the loop must end at that first success.
        if (album->CurrentState == State::Lock && openForCollecting(*album))
            return;
    }
}

// A coroutine that starts the fetches, waits for all answers, then orders the covers and moves the
// carousel to its starting album. The callbacks count into its locals by reference, so it must not
// return before the counts add up to total.
Task PuzzlePopup::LoadCovers()
{
    const double start = Time::realNow();
    const int total = int(m_AlbumVos.size());
    int arrived = 0;
    int failed = 0;
    m_LoadingView->setVisible(true);
    m_Loading->MoveFloat(0, 0);
    List<TaskHandle> fetches;
    for (int index = 0; index < total; ++index) {
        const auto album = m_AlbumVos[index];
        const QString name = album->OuterAssetName();
        AssetManager::instance->AddTempAssets(name);
        const auto onCover = guarded(this, [this, album, &arrived, total](const Template& cover) {
            auto* view = cover.instantiate<PuzzleAlbum>(m_AlbumParent);
            view->Init(this, album);
            m_Albums.push_back(view);
            ++arrived;
            m_Loading->MoveFloat(float(arrived) / float(total), k_ProgressSeconds);
        });
        const auto onError = guarded(this, [name, &failed] {
            QA::LogError("The album cover " + name + " did not arrive");
            // A failure has to be counted like an arrival, or the wait for all covers would never
            // end.
            ++failed;
        });
        // Counted before the fetch starts: a cover that cannot come answers within the start.
        const int before = arrived + failed;
        fetches.push_back(startTask(AssetManager::instance->GetAssetBundleByName(name, name, onCover, onError)));
        // After every second fetch the loop pauses until one more cover has answered. With four
        // albums, 0 and 1 are asked for, and 2 has to wait until one of those has come or failed.
        if ((index + 1) % k_CoversAtOnce == 0) {
            const std::function<bool()> oneMoreCame = [&] { return arrived + failed > before; };
            co_await Wait::until(oneMoreCame);
        }
    }
    const std::function<bool()> allCame = [&] { return arrived + failed >= total; };
    co_await Wait::until(allCame);
    QA::Log("continue time: " + Value(float(Time::realNow() - start)).text());

    // In the carousel's order, whichever cover came first. An album whose cover is missing is left out.
    List<std::shared_ptr<AlbumVO>> shown;
    List<Ref<PuzzleAlbum>> ordered;
    for (const auto& album : m_AlbumVos) {
        const Ref<PuzzleAlbum> view =
            m_Albums.firstWhere([&](const Ref<PuzzleAlbum>& each) { return each->Album() == album; });
        if (!view)
            continue;
        QQuickItem* cover = view->item();
        // The first cover goes beneath the parent's other children, unless it is there already,
        // and each later one directly after its predecessor, which leaves them in album order.
        if (ordered.empty()) {
            if (QQuickItem* first = m_AlbumParent->childItems().value(0); first && first != cover)
                cover->stackBefore(first);
        } else {
            cover->stackAfter(ordered.back()->item());
        }
        shown.push_back(album);
        ordered.push_back(view);
    }
    // Both lists are replaced together, so that an index means the same album in each.
    // FinishLoading must come after this, as it looks up the album in progress in the shortened
    // list.
    m_AlbumVos = shown;
    m_Albums = ordered;
    FinishLoading();
    if (m_Albums.empty())
        co_return;

    m_Albums.front()->ShowAlbum();
    co_await Wait::seconds(k_ShowAlbumSeconds);
    m_FollowsPages = true;
    m_Carousel->onPageChange.add(this, [this](int page) { OnCarouselPageChange(page); });
    // With m_InitAlbumID at 0, or its album not among those shown, the carousel goes to the album
    // in progress.
    const int initial =
        indexWhere(m_AlbumVos, [&](const auto& album) { return m_InitAlbumID > 0 && album->ID == m_InitAlbumID; });
    MoveCarouselTo(initial >= 0 ? initial : m_ProcessAlbumIndex);
    co_await Wait::seconds(k_SettleSeconds);
}

void PuzzlePopup::FinishLoading()
{
    m_LoadingView->setVisible(false);
    m_CanCloseByBackButton = true;
    m_IsLoaded = true;
    m_ProcessAlbumIndex =
        indexWhere(m_AlbumVos, [](const auto& album) { return album->CurrentState == State::Process; });
    m_CarouselView->setVisible(!m_Albums.empty());
    // Without a cover the carousel stays hidden, and so has never been set up.
    m_NoCoversView->setVisible(m_Albums.empty());
    if (m_Albums.empty())
        return;
    m_Carousel->UpdateListItemsSize();
    m_Carousel->UpdateListItemPositions();
}

// Calls the page handler itself after the move, so hints, music and a waiting unlock do not depend
// on the carousel reporting the change.
void PuzzlePopup::MoveCarouselTo(int index)
{
    // A finished album shown alone has no page in progress: the carousel stays where it is.
    const int page = std::max(index, 0);
    m_Carousel->ChangePage(page);
    OnCarouselPageChange(page);
}

void PuzzlePopup::OnCarouselPageChange(int index)
{
    if (index < 0 || index >= int(m_Albums.size()))
        return;
    // m_AlbumIndex starts at 0, so the first move to page 0 would not count as a change; asking
    // about the hint catches that case.
    const bool changed = index != m_AlbumIndex || !m_Albums[index]->IsHintAsked();
    m_LeftArrow->play(m_Carousel->prevButton && m_Carousel->prevButton->isInteractable() ? "LeftBtnMove" : "Idle");
    m_RightArrow->play(m_Carousel->nextButton && m_Carousel->nextButton->isInteractable() ? "RightBtnMove" : "Idle");
    m_AlbumIndex = index;
    if (changed) {
        for (int each = 0; each < int(m_Albums.size()); ++each)
            each == index ? m_Albums[each]->ShowHandHint() : m_Albums[each]->HideHandHint();
        if (SoundManager::Instance && m_Albums[index]->Music())
            SoundManager::Instance->PlayMusic(m_Albums[index]->Music());
    }
    // Cleared before the unlock, so that a second report of the same page does not unlock the
    // album again.
    if (m_PendingUnlock && m_AlbumVos[index] == m_PendingUnlock) {
        m_PendingUnlock.reset();
        m_Albums[index]->Unlock();
    }
}

void PuzzlePopup::StopScrolling(bool stop)
{
    m_CarouselScroll->setScrollable(!stop);
    if (m_Carousel->prevButton)
        m_Carousel->prevButton->setVisible(!stop);
    if (m_Carousel->nextButton)
        m_Carousel->nextButton->setVisible(!stop);
}

void PuzzlePopup::PlaySound(const AudioClip& clip)
{
    if (clip)
        m_Sound->PlayVO(clip, true, false);
}

// After two seconds closes the finished book and looks for the next album to collect, among the
// later ones only. The cover may be gone by then, hence the Ref and its test.
void PuzzlePopup::OnAlbumFinished(PuzzleAlbum& finished)
{
    const Ref<PuzzleAlbum> album = &finished;
    Timer::after(this, 2, [this, album] {
        if (!album)
            return;
        album->CloseBook();
        album->Album()->CurrentState = State::Finish;
        const int at = m_AlbumVos.indexOf(album->Album());
        // An album without pages cannot be collected: the next one after it is.
        for (int next = at + 1; next < int(m_AlbumVos.size()); ++next) {
            const auto& candidate = m_AlbumVos[next];
            if (candidate->CurrentState == State::Finish || !openForCollecting(*candidate))
                continue;
            // Set before the move, because OnCarouselPageChange, which MoveCarouselTo calls, is
            // what reads it.
            m_PendingUnlock = candidate;
            MoveCarouselTo(next);
            return;
        }
    });
}

// Slides the panel to x, counted from the parent's middle; under a parent 1000 wide, opening ends
// at 500 - 370 = 130. A call during a slide is dropped, so a quick second tap does not turn the
// panel round.
void PuzzlePopup::SlideInfo(double x)
{
    if (tween.isPlaying())
        return;
    // Measured from the middle; at rest beyond the left edge it is hidden, so that no part of it peeps in.
    const double offset = m_InfoPanel->parentItem()->width() / 2;
    const Ref<QQuickItem> panel = m_InfoPanel;
    panel->setVisible(true);
    tween = Tween::value(this, panel->x() - offset, x, float(k_InfoSlideSeconds), [panel, offset](double at) {
                if (panel)
                    panel->setX(offset + at);
            }).onComplete(this, [panel, x] {
        if (panel)
            panel->setVisible(x != k_InfoHiddenX);
    });
}

void PuzzlePopup::OnOpenInfo()
{
    SlideInfo(k_InfoShownX);
}

void PuzzlePopup::OnCloseInfo()
{
    SlideInfo(k_InfoHiddenX);
}

void PuzzlePopup::OnWatchVideo()
{
    const QString address = SettingsVO().PuzzleInfoVideoURL();
    if (!address.isEmpty())
        Platform::get<UrlOpener>().open(address);
}

#include "moc_PuzzlePopup.cpp"
