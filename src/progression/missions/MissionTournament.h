#pragma once

#include "engine/scene/Behaviour.h"
#include "progression/missions/MissionVO.h"

class Button;
class Image;
class Label;
class MissionModel;
class MissionPopup;
class ScrollView;
class SocialUserPictureQueue;
class UIUserImage;

/// One row of the mission race's ranking.
class MissionTournamentUser : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_RankText);
    WIRED(Label*, m_ScoreText);
    WIRED(Label*, m_RewardText);
    WIRED(UIUserImage*, m_Picture);
    WIRED(QQuickItem*, m_NormalBg);
    WIRED(QQuickItem*, m_HighlightBg);

    static inline const QColor k_OwnRewardColor{255, 235, 4};

    void SetInfo(const MissionTournamentUserVO& user, SocialUserPictureQueue& pictures);
    Q_INVOKABLE void UpdateScore();

private:
    std::optional<MissionTournamentUserVO> m_UserVO;
};

/// The mission race inside its popup: the ranking with its countdown while it runs, then the checking page, then the
/// win or the failure page.
class MissionTournament : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_EndView);
    WIRED(QQuickItem*, m_LoadingImage);
    WIRED(Label*, m_CountdownText);
    WIRED(Label*, m_LeftMissionsText);
    WIRED(Label*, m_NextUpdateText);
    WIRED(QQuickItem*, m_WinView);
    WIRED(UIUserImage*, m_WinPicture);
    WIRED(Label*, m_WinName);
    WIRED(Label*, m_WinRank);
    WIRED(Label*, m_WinReward);
    WIRED(QQuickItem*, m_FailView);
    WIRED(UIUserImage*, m_FailPicture);
    WIRED(Label*, m_FailName);
    WIRED(Label*, m_FailRank);
    WIRED(ScrollView*, m_Scroll);
    WIRED(QQuickItem*, m_List);
    WIRED(SocialUserPictureQueue*, m_DownloadImageQueue);

    /// How often the ranking is asked for when the server gives no interval.
    static constexpr int k_FallbackRefreshSeconds = 60;

    Q_INVOKABLE void collect();
    Q_INVOKABLE void closeFailure();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDestroy() override;
    void OnUpdateTournament();
    void scheduleRefresh();
    void showChecking();
    void ShowResultView();
    void OnCollectReward();
    void writeLeftMissions();
    double secondsToRefresh() const;

    MissionModel* m_Model = nullptr;
    List<Ref<MissionTournamentUser>> m_Users;
    bool m_IsEnd = false;
    bool m_WasEnabled = false;
    bool m_Collecting = false;
    double m_TmpTimer = 0;
    Timer m_Refresh;
    Timer m_GetResult;
};
