#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "progression/missions/MissionVO.h"

class Animator;
class Button;
class Image;
class Label;
class MissionPopup;

/// One mission of the popup: closed while locked, finished or collected, open with its progress while played.
class MissionPage : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Description);
    WIRED(Button*, m_CollectButton);
    WIRED(Button*, m_RefreshButton);
    WIRED(Image*, m_Bar);
    WIRED(Label*, m_BarText);
    /// One sprite for each state, in the order of the states.
    WIRED(Image*, m_Icon);
    WIRED(List<Sprite>, m_StateSprites);
    WIRED(QQuickItem*, m_LightGroup);
    WIRED(QQuickItem*, m_Light);
    WIRED(QQuickItem*, m_CloseBg);
    WIRED(QQuickItem*, m_OpenBg);
    WIRED(Label*, m_Tip);
    WIRED(QQuickItem*, m_Arrow);
    WIRED(QQuickItem*, m_Detailed);
    WIRED(QQuickItem*, m_Short);
    WIRED(QQuickItem*, m_ChestCover);
    WIRED(QQuickItem*, m_ChestContents);
    WIRED(Label*, m_CoinsText);
    WIRED(Label*, m_ScoreText);
    WIRED(QQuickItem*, m_ScoreBook);
    WIRED(QQuickItem*, m_ScoreBookTarget);
    WIRED(List<QQuickItem*>, m_SlotStyle);
    WIRED(List<QQuickItem*>, m_BingoStyle);
    /// Plays "starEffect" as a mission opens.
    WIRED(Animator*, m_PageAnimation);

    static constexpr float k_OpenHeight = 240;
    static constexpr float k_ClosedHeight = 159;

    void Init(std::shared_ptr<MissionVO> mission, MissionPopup* popup);
    /// Shows a change of state after a collect.
    void OnRefresh();
    void InitMissionStyle(EMissionType type);
    Q_INVOKABLE void FinishAnimation();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void collect();

    std::shared_ptr<MissionVO> mission() const { return missionVO; }
    EMissionType eMissionType{};

private:
    void onCreate() override;
    void onEnable() override;
    void showState();
    void playUnlock();
    void playCollect();

    std::shared_ptr<MissionVO> missionVO;
    Ref<MissionPopup> host;
    MissionVO::MissionState missionState{};
    Tween m_Animation;
};
