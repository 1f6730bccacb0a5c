// The club's events: goal races in one game, where the members' wins earn the club league points, with up to three
// goals that pay every member coins and the club more points.
#pragma once

#include "clubs/model/ClubVO.h"
#include "engine/Engine.h"

#include <QDateTime>

class Button;
class Image;
class Label;
class ScrollView;
class UIClubTutorial;

/// One goal on an event's progress bar: its target, its rewards and its mark, which stays once the goal is reached.
class UIClubEventNode : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Mark) = nullptr;
    /// The mark's picture once the goal is reached.
    WIRED(QString, m_FinishedSprite);
    WIRED(Label*, m_RewardCoins) = nullptr;
    WIRED(Label*, m_RewardLeaguePoints) = nullptr;
    WIRED(Label*, m_Target) = nullptr;

    void Init(const ClubEventVO::Goal& goal, int index);
    void SetFinished();

    ClubEventVO::Goal Goal;
    bool IsFinish = false;
    double m_LevelCoinsMulti = 1;
};

/// One event of the page: its title, its countdown and its overall bar, and, opened, the goals on their bar and the
/// button into the event's game.
class UIClubEvent : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_GameBtn) = nullptr;
    /// The game button's picture: the game's own.
    WIRED(Image*, m_GameImage) = nullptr;
    WIRED(Button*, m_InfoBtn) = nullptr;
    WIRED(Label*, m_EndTime) = nullptr;
    WIRED(Label*, m_Description) = nullptr;
    WIRED(Image*, m_ProcessBar) = nullptr;
    WIRED(Image*, m_OverviewProcessBar) = nullptr;
    /// The overall bar's holder, hidden while the row is open.
    WIRED(QQuickItem*, m_OverviewProcess) = nullptr;
    WIRED(QQuickItem*, m_OverviewReward) = nullptr;
    WIRED(QQuickItem*, m_Detail) = nullptr;

    void Init(const ClubEventVO& event);
    /// Marks the goals reached and draws both bars from the event's points as they are now.
    void UpdateProgress();
    void ToShrink();
    void ToExpand();
    /// Lets go of the event, which belongs to an earlier list.
    void Forget();

    const ClubEventVO* EventVO = nullptr;
    bool Expand = false;
    float Hight = 0;
    double m_LevelCoinsMulti = 1;
    const List<Ref<UIClubEventNode>>& nodes() const { return m_UIClubEventNodes; }
    /// All goals reached: the countdown has stopped for good.
    bool isCompleted() const { return m_IsCompleted; }

private:
    void onCreate() override;
    void onEnable() override;
    void BindGameButton();
    void SetTime();
    /// The node's centre along the progress bar.
    float positionOf(const UIClubEventNode& node) const;

    float m_DetailHeight = 0;
    List<Ref<UIClubEventNode>> m_UIClubEventNodes;
    float m_ProcessBarLength = 0;
    QDateTime m_EventEndTime;
    Timer m_Countdown;
    bool m_IsCompleted = false;
};

/// The page of the club's current events, one row each; one row is open at a time.
class UIClubEventPage : public Behaviour {
    Q_OBJECT

public:
    WIRED(UIClubTutorial*, m_Tutorial) = nullptr;
    WIRED(UIClubTutorial*, m_TutorialDetail) = nullptr;
    /// Holds the rows, and moves an opened one to its top.
    WIRED(ScrollView*, m_RowsScroll) = nullptr;

    /// The events stay the chat view's, which writes their new points before it calls `UpdateEvent`.
    void Init(const List<ClubEventVO>& events);
    void UpdateEvent(int eventId);
    void ClickOpenItem(UIClubEvent* row);
    const List<Ref<UIClubEvent>>& rows() const { return m_ClubEvents; }

    double m_LevelCoinsMulti = 1;

private:
    void onEnable() override;
    Task pulse(Button* button);

    List<Ref<UIClubEvent>> m_ClubEvents;
    TaskHandle m_Pulse;
    Tween m_Slide;
};
