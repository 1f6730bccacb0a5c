#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Ref.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class SocialUserVO;
class VOSource;

/// The run of daily visits as the short cycle of the player data tells it, and its collect.
class DailyPopupModel : public Tracked {
public:
    DailyPopupModel();

    void CallCollect();

    SocialUserVO& m_UserData;
    /// Once, when the answer has come.
    Callbacks<> DailyCollected;
    /// From 1, within the cycle.
    int CurrentDay = 1;
    List<double> DailyBonusesAmount;

private:
    bool m_IsListening = true;
};

/// One tile of the strip.
class DailyPopupSingleViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(int, m_DayNumber) = 1;
    WIRED(Label*, m_DayCoinAmount);

    virtual void Initialize() {}
    void SetAmount(double amount);

    double m_DayAmount = 0;
};

/// A tile of the template: darkened once its day is past.
class DailyPopupDayViewPresenter : public DailyPopupSingleViewPresenter {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Darken);
    WIRED_OPTIONAL(QQuickItem*, m_Arrow);

    void AlphaTint();
    void DestroyArrow();
};

/// Today's tile, laid over the template's: the player taps it to collect, and it counts the coins.
class DailyPopupTodayViewPresenter : public DailyPopupSingleViewPresenter {
    Q_OBJECT

public:
    WIRED(Button*, m_Button);
    WIRED_OPTIONAL(QQuickItem*, m_DayCoinAmountOutline);
    WIRED_OPTIONAL(QQuickItem*, m_CoinsText);
    WIRED_OPTIONAL(QQuickItem*, m_CoinsTextOutline);
    WIRED_OPTIONAL(QQuickItem*, m_ButtonAlphaToTint);
    WIRED_OPTIONAL(QQuickItem*, m_NextDayArrow);
    /// The badge that shows the loyalty share growing; without it the coins count on alone.
    WIRED_OPTIONAL(Template, m_EffectLoyaltyExtraCoins);
    WIRED_OPTIONAL(QQuickItem*, m_EffectPosition);
    WIRED_OPTIONAL(QQuickItem*, m_EffectPositionDay5);

    void Initialize() override;
    void AnimateExtraCoins(double boost);
    /// Takes taps again after a collect that did not go through.
    void Free();
    void updateText();
};

/// The strip of five days, and its opening.
class DailyPopupView : public Behaviour {
    Q_OBJECT

public:
    WIRED(AudioClip, m_LightsOn);
    WIRED(AudioClip, m_MusicLoop);
    WIRED(AudioClip, m_TileOpen);
    WIRED(QQuickItem*, m_Grid);
    WIRED(Template, m_TodayTemplate);
    WIRED(QQuickItem*, m_DarkBackgroundToAnimate);
    WIRED(QQuickItem*, m_DailyBonusTitleToAnimate);

    void FillDaysButtons(int currentDay, const List<double>& amounts);
    void Show(bool activate, bool animate);
    void ShowLoyaltyExtraCoins();

    List<Ref<DailyPopupSingleViewPresenter>> m_DaysList;
    Ref<DailyPopupTodayViewPresenter> m_TodayView;
    double loyaltyBoost = 0;

private:
    void openTiles();

    Ref<VOSource> m_SoundSource;
    Tween m_TileSequence;
};

/// The five-day daily bonus: today's tile collects, the loyalty share grows on top, the coins fly and it closes.
class DailyPopupController : public BasicPopup {
    Q_OBJECT

public:
    WIRED(AudioClip, m_LobbyMusic);

    std::unique_ptr<DailyPopupModel> m_DailyModel;
    Ref<DailyPopupView> m_DailyView;

private:
    void onStart() override;
    void onDestroy() override;
    void onCollectCalled();
};
