#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/time/Tween.h"
#include "ui/popups/BasicPopup.h"

class AlbumVO;
class Animator;
class Button;
class PuzzleAlbum;
class ScrollSnapWithAutoLoop;
class ScrollView;
class UIFloatLoading;
class VOSource;

/// The album screen: the player's albums as a carousel of covers, each of which opens into the book of its pages.
/// The covers come from the albums' own bundles, two at a time, behind a progress bar.
class PuzzlePopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_AlbumParent);
    WIRED(ScrollSnapWithAutoLoop*, m_Carousel);
    WIRED(ScrollView*, m_CarouselScroll);
    /// What is hidden until the covers are in.
    WIRED(QQuickItem*, m_CarouselView);
    WIRED(UIFloatLoading*, m_Loading);
    WIRED(QQuickItem*, m_LoadingView);
    /// Tells that no album's cover came.
    WIRED(QQuickItem*, m_NoCoversView);
    WIRED(Animator*, m_LeftArrow);
    WIRED(Animator*, m_RightArrow);
    WIRED(QQuickItem*, m_InfoPanel);
    WIRED(QQuickItem*, m_VideoButton);
    WIRED(VOSource*, m_Sound);
    WIRED(AudioClip, m_OpenClip);
    WIRED(AudioClip, m_CloseClip);
    WIRED(AudioClip, m_TurnClip);
    WIRED(AudioClip, m_FinishClip);
    WIRED(AudioClip, m_PraiseClip);
    WIRED(AudioClip, m_FireworkClip);
    WIRED(AudioClip, m_PieceClip);

    static constexpr double k_InfoShownX = -370;
    static constexpr double k_InfoHiddenX = -1100;
    static constexpr double k_InfoSlideSeconds = 0.5;

    int m_InitAlbumID = 0;

    Q_INVOKABLE void OnOpenInfo();
    Q_INVOKABLE void OnCloseInfo();
    Q_INVOKABLE void OnWatchVideo();

    /// The covers' calls.
    void StopScrolling(bool stop);
    void PlaySound(const AudioClip& clip);
    const AudioClip& TurnClip() const { return m_TurnClip; }
    const AudioClip& PraiseClip() const { return m_PraiseClip; }
    const AudioClip& FireworkClip() const { return m_FireworkClip; }
    const AudioClip& PieceClip() const { return m_PieceClip; }
    const AudioClip& FinishClip() const { return m_FinishClip; }
    const AudioClip& OpenClip() const { return m_OpenClip; }
    const AudioClip& CloseClip() const { return m_CloseClip; }
    /// The last page of the album shown was collected.
    void OnAlbumFinished(PuzzleAlbum& album);

    const List<std::shared_ptr<AlbumVO>>& AlbumVos() const { return m_AlbumVos; }
    int AlbumIndex() const { return m_AlbumIndex; }
    bool IsLoaded() const { return m_IsLoaded; }

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void ChooseAlbums();
    Task LoadCovers();
    void FinishLoading();
    void OnCarouselPageChange(int index);
    void MoveCarouselTo(int index);
    void SlideInfo(double x);

    List<std::shared_ptr<AlbumVO>> m_AlbumVos;
    List<Ref<PuzzleAlbum>> m_Albums;
    int m_AlbumIndex = 0;
    int m_ProcessAlbumIndex = -1;
    AudioClip m_BGMusic;
    Tween tween;
    bool m_IsLoaded = false;
    bool m_FollowsPages = false;
    /// The album to unlock once the carousel has moved to it.
    std::shared_ptr<AlbumVO> m_PendingUnlock;
};
