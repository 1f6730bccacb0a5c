#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "progression/ladder/RankData.h"

class Button;
class Image;
class Label;
class LadderArt;
class PopupRank;
class UIOnTrophyEffectStart;

/// The lobby's ladder panel: the player's league and stage, the choice of a ticket, and the way into the Blackout room.
class LadderController : public Behaviour {
    Q_OBJECT
    /// False where the game is played without a connection: there is no league then, and the panel says why.
    Q_PROPERTY(bool hasLadder READ hasLadder NOTIFY ladderChanged)

public:
    WIRED(LadderArt*, m_Art);
    WIRED(Image*, m_LadderIcon);
    WIRED(Label*, m_LadderName);
    WIRED(Button*, m_LadderBtn);

    /// The filled part of the stage bar, which is `m_SliderHeadW` wide when full.
    WIRED(QQuickItem*, m_SliderHead);
    WIRED(int, m_SliderHeadW) = 454;
    WIRED(int, m_SliderAniTime) = 1;
    WIRED(Label*, m_StageText);
    /// Its children are the separators between the stages, and it spreads those that are shown over the bar.
    WIRED(QQuickItem*, m_LineGroup);

    WIRED(QQuickItem*, m_NextBonusTip);
    WIRED(Image*, m_NextBonusIcon);
    /// From the next bonus's separator to its tip.
    WIRED(Vec2, m_TipOffset) = Vec2(-3, -15);
    /// Shown while bonuses wait to be collected; what it holds is made when it is first shown, and sets the icon
    /// and the count then. Its button calls `OnClickNotCollectBtn`.
    WIRED(QQuickItem*, m_NotCollectBtn);
    WIRED_OPTIONAL(Image*, m_NotCollectIcon);
    WIRED_OPTIONAL(Label*, m_NotCollectCount);

    WIRED(Button*, m_LeftBtn);
    WIRED(Button*, m_RightBtn);
    WIRED(Label*, m_RewardText);
    WIRED(Label*, m_PriceText);
    WIRED(Button*, m_PlayBtn);

    Q_INVOKABLE void OnClickNotCollectBtn();
    bool hasLadder() const;
    /// From the panel that says that the ladder needs a connection.
    Q_INVOKABLE void SignIn();

signals:
    void ladderChanged();

private:
    void onStart() override;
    void InitUI();
    void refreshData();
    void refreshWaitingBonuses();

    void showLeague();
    void showTicket();
    void stepTicket(int step, const QString& action);
    void OnClickPlayBtn();

    void restartStageBar();
    Task runStageBar();
    int filledWidth() const;
    void showBonusTips();
    void showNextBonusTip();

    static PopupRank* openLadder();
    void onTrophiesArrived(const UIOnTrophyEffectStart& event);

    int m_TrophyCount = 0;
    std::shared_ptr<LadderConfig> m_CurrentLadderConfig;
    std::shared_ptr<LadderBonusConfig> m_CurrentLadderBonusConfig;
    std::shared_ptr<LadderBonusConfig> m_NextLadderBonusConfig;
    /// The stages of the player's league.
    LadderBonusConfigs m_LadderBonusConfigs;
    LadderBonusConfigs m_NotCollectBonusConfigs;
    std::shared_ptr<LadderBonusConfig> m_FirstNotCollectBonusConfig;
    int m_CurrentBetIndex = 0;
    Tween m_barRun;
};
