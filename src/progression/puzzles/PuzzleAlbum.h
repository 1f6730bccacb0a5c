#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"

class AlbumVO;
class Animator;
class Button;
class Label;
class PuzzlePage;
class PuzzlePopup;

/// One album of the carousel: its cover, and the book of its pages that the cover opens into. The cover comes from
/// the album's cover bundle and the pages from its pages bundle, which is fetched the first time the book opens.
class PuzzleAlbum : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Bookmark);
    WIRED(Animator*, m_Animator);
    WIRED(QQuickItem*, m_Background);
    WIRED(Button*, m_OpenButton);
    WIRED(Button*, m_ReturnButton);
    WIRED(Button*, m_CloseButton);
    WIRED(QQuickItem*, m_Content);
    WIRED(QQuickItem*, m_Lock);
    WIRED(QQuickItem*, m_LockInfo);
    WIRED(Button*, m_LeftArrow);
    WIRED(Button*, m_RightArrow);
    WIRED(QQuickItem*, m_HandHint);
    WIRED(Animator*, m_RewardAnimator);
    WIRED(QQuickItem*, m_RewardCoinPart);
    WIRED(QQuickItem*, m_RewardCompletedPart);
    WIRED(Label*, m_RewardAmount);
    WIRED(QQuickItem*, m_RewardCoinIcon);
    WIRED(QQuickItem*, m_RewardChipIcon);
    WIRED(QQuickItem*, m_TimeWindow);
    WIRED(Label*, m_TimeText);
    WIRED(AudioClip, m_Music);
    /// The album's name, and the texts that its bundle gives for it: one, or a table by language name.
    WIRED(Label*, m_Title);
    WIRED_OPTIONAL(QVariant, m_TitleTexts);

    static constexpr double k_HandHintSeconds = 5;
    static constexpr double k_LockInfoSeconds = 3;
    static constexpr double k_NextPageSeconds = 2;

    void Init(PuzzlePopup* host, std::shared_ptr<AlbumVO> album);
    const std::shared_ptr<AlbumVO>& Album() const { return m_AlbumVO; }
    const AudioClip& Music() const { return m_Music; }
    PuzzlePopup& Host() const;

    void ShowAlbum();
    void ShowHandHint();
    void HideHandHint();
    bool IsHintAsked() const { return m_HintAsked; }
    /// The album's lock shakes and goes, and its cover takes its colours.
    void Unlock();
    void CloseBook();

    Q_INVOKABLE void OnOpen();
    Q_INVOKABLE void OnReturn();
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void PreviousPage();
    /// Called by the finish clip of a page.
    Q_INVOKABLE void OnFinishPuzzle() { HideRewardBar(); }

    void OnPageTurned();
    void ShowRewardBar();
    void HideRewardBar();
    /// The page's collect was paid: it is done, and the one after it opens.
    void UnlockNextPage(PuzzlePage& collected);
    bool IsOpen() const { return m_IsOpen; }
    int CurrentPage() const { return m_CurrentPage; }
    int FinishedPage() const { return m_FinishedPage; }
    const List<Ref<PuzzlePage>>& Pages() const { return m_Pages; }

    /// Shakes the lock, then grows and fades it.
    static Tween LockAnimation(const Owner& owner, QQuickItem* lock, Action onEnd);

private:
    void onCreate() override;
    void onStart() override;
    void RefreshBookmark();
    void RefreshTimeText();
    void RefreshArrows();
    Task LoadPages();

    std::shared_ptr<AlbumVO> m_AlbumVO;
    Ref<PuzzlePopup> m_Host;
    List<Ref<PuzzlePage>> m_Pages;
    int m_CurrentPage = 1;
    bool m_IsOpen = false;
    int m_FinishedPage = 0;
    bool m_ShowCoinsBar = false;
    bool m_IsDelayUnlock = false;
    bool m_PagesRequested = false;
    bool m_HintAsked = false;
    bool m_LockInfoShown = false;
    Timer m_HandTimer;
    Timer m_WindowTimer;
    Tween m_LockTween;
};
