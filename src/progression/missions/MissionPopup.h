#pragma once

#include "engine/time/Tween.h"
#include "progression/missions/MissionVO.h"
#include "ui/popups/BasicPopup.h"

class Animator;
class Button;
class Image;
class Label;
class MissionModel;
class MissionPage;

/// One weekly chest: the normal one, or the easy one of the players whose loyalty grants it.
class MissionGift : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_TargetText);
    WIRED(Button*, m_CollectButton);
    /// Plays "WeeklyMissionReward".
    WIRED(Animator*, m_CollectAnimation);
    WIRED(Image*, m_CollectButtonImage);
    WIRED(QQuickItem*, m_CollectBg);
    WIRED(QQuickItem*, m_CollectText);
    WIRED(Label*, m_RewardText);
    WIRED(QQuickItem*, m_Mask);
    WIRED_OPTIONAL(Button*, m_TipButton);

    Q_INVOKABLE void showLoyaltyTip();
};

/// The missions of the day in one series, with the weekly score and its two chests. The tournament variant also shows
/// the mission race.
class MissionPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(bool, isTournament) = false;
    WIRED(Label*, m_TimerText);
    WIRED(QQuickItem*, m_TimerObject);
    WIRED(Label*, m_DayText);
    WIRED(QQuickItem*, m_DayPage);
    WIRED(QQuickItem*, m_DayStar);
    WIRED(QQuickItem*, m_DayFirework);
    WIRED(QQuickItem*, m_MissionsContainer);
    WIRED(Animator*, m_WeekPage);
    WIRED(List<QQuickItem*>, m_WeekStars);
    WIRED(Image*, m_WeekChestBody);
    WIRED(Label*, m_WeekRewardText);
    WIRED(Image*, m_NormalBar);
    WIRED(QQuickItem*, m_NormalBarGroup);
    WIRED(Image*, m_EasyBar);
    WIRED(QQuickItem*, m_EasyBarGroup);
    WIRED(Label*, m_ScoreText);
    WIRED(QQuickItem*, m_NormalChestParent);
    WIRED(QQuickItem*, m_EasyChestParent);
    WIRED(QQuickItem*, m_CollectedText);
    WIRED(QQuickItem*, m_CollectedImage);
    WIRED(QQuickItem*, m_Arrow);
    WIRED(Template, m_LoyaltyTip);
    /// The loyalty tip now on the easy chest, if any.
    QQuickItem* ShownLoyaltyTip() const { return m_ShownLoyaltyTip.get(); }
    /// Mission collected, all missions done, weekly chest opened, mission refreshed.
    WIRED(List<AudioClip>, m_Sounds);
    /// The chest button and the opened chest, for coins and for chips.
    WIRED(List<Sprite>, m_CoinsSprites);
    WIRED(List<Sprite>, m_ChipsSprites);
    WIRED(List<QQuickItem*>, m_SlotStyle);
    WIRED(List<QQuickItem*>, m_BingoStyle);
    WIRED_OPTIONAL(QQuickItem*, m_TournamentMessage);
    WIRED_OPTIONAL(QQuickItem*, m_PlainBackground);

    static constexpr int MISSION_COUNT = 3;

    /// Queues the popup of that name from its bundle. `kind` sets the series when the screen plays none. In front, it
    /// opens under its own name before whatever shows.
    static void open(const QString& popupName, EMissionType kind, bool inFront = false);

    void ClosePopup() override;
    void ResetMission(qint64 missionID);
    void CollectMissionOnClick(qint64 missionID);
    Q_INVOKABLE void CollectWeekGiftOnClick();
    Q_INVOKABLE void CollectEasyWeekGiftOnClick();

    EMissionType eMissionType{};
    /// A mission or chest request is under way.
    bool waitCallBack = false;
    /// The "type" of the request that `waitCallBack` waits for.
    QString m_AwaitedRequest;
    bool finishAllMission = false;
    int leftDay = 6;

    /// Set on the chests before the popup starts, in place of loading them.
    void ShowLoyaltyTip();
    Ref<QQuickItem> m_ShownLoyaltyTip;
    Template m_NormalChest;
    Template m_EasyChest;

private:
    void onStart() override;
    void onDestroy() override;
    Task opening();
    Task loadChest(QString bundle, QString asset, Template* chest);
    void InitMissions();
    void InitUI();
    void UpdateState();
    void InitWeekReward();
    void ShowNewMissions();
    void DayPageAnimaion();
    void ShowWeeklyReward();
    void OnCollectMission();
    void OnCollectWeekMission();
    void OnRefreshMission();
    void collectChest(bool easy);
    void playSound(int index);
    void showStyle(const List<Ref<QQuickItem>>& slot, const List<Ref<QQuickItem>>& bingo) const;

    MissionModel* model = nullptr;
    List<Ref<MissionPage>> missionPages;
    Ref<MissionGift> m_NormalGift;
    Ref<MissionGift> m_EasyGift;
    Ref<Button> activeBtn;
    int targetScore = 0;
    Ref<Image> processBar;
    QString rewardEffectName = "effect_coins";
    Timer m_UpdateState;
    Timer m_ShowWeeklyReward;
    Tween m_ArrowTween;
    bool m_Ready = false;
    /// The popup manager's spinner stands until the popup has opened, or goes with the popup if it closes first.
    bool m_HoldsSpinner = true;
};

/// The race's message in the tournament variant of the popup.
class MissionZiderRacing : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Text);
    WIRED(Label*, m_Shadow);

private:
    void onCreate() override;
    void onDestroy() override;
    void show();
};
