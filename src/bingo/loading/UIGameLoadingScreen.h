#pragma once

#include "engine/Engine.h"

class Image;
class Slider;

/// The screen in front of a room that is loading. Its bar fills as the view arrives and the connection makes its way
/// into the room; when it is full, the screen closes and raises `UIEnterGame`.
class UIGameLoadingScreen : public Behaviour {
    Q_OBJECT

public:
    WIRED(AudioClip, m_GameMusic);
    WIRED(AudioClip, m_LoadingMusic);
    WIRED_OPTIONAL(Image*, m_GameIcon);
    /// Hidden until the connection has started.
    WIRED_OPTIONAL(QQuickItem*, m_HomeBtn);

    void Init(int gameID);
    /// Counts the view's share of the bar up to `percent`, from 0 to 1.
    void OnLoadingAsset(float percent);
    int GameID() const { return m_GameID; }

private:
    void onCreate() override;
    void onFrame() override;

    void listen();
    void showGameIcon();
    void advance();
    void finish();

    Ref<Slider> m_ProgressBar;
    int m_GameID = 0;
    float m_CurrentBarValue = 0;
    float m_CurrentDownloadProgress = 0;
    bool m_Finished = false;
    Tween m_Tween;
};
