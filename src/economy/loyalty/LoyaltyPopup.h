#pragma once

#include "engine/base/Value.h"
#include "ui/popups/BasicPopup.h"

class Image;
class Label;
class LoyaltyVO;
class ScrollSnapWithAutoLoop;
class ScrollView;
class Slider;
class Toggle;
class ToggleGroup;

/// A header, a level's title or a cell of the privilege table; a header opens a bubble that explains its privilege.
class PrivilegeUILable : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_ToDisplay);
    WIRED_OPTIONAL(Image*, m_Icon);
    WIRED_OPTIONAL(Image*, m_HighLight);
    /// The bubble, with a label among its children; its opacity shows the text.
    WIRED_OPTIONAL(QQuickItem*, m_Details);
    WIRED_OPTIONAL(QQuickItem*, m_DetailsText);
    WIRED_OPTIONAL(Toggle*, m_InfoToggle);

    Q_INVOKABLE void OnValueChanged(bool on);
    void OnCloseInfo() { OnValueChanged(false); }

private:
    void onCreate() override;

    Tween m_Tween;
    Tween m_TweenArrow;
};

/// The table of every level against every privilege.
class LoyaltyPrivilegeViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_LoyaltyColumn);
    WIRED(Template, m_LoyaltyLable);
    WIRED(Template, m_Header);
    WIRED(Template, m_LevelTitle);
    WIRED(QQuickItem*, m_ScrollMain);
    WIRED(QQuickItem*, m_ScrollColumn);
    WIRED(QQuickItem*, m_ScrollRow);
    WIRED_OPTIONAL(ScrollView*, m_ScrollRect);
    WIRED(Sprite, m_Copper);
    WIRED(Sprite, m_Silver);
    WIRED(Sprite, m_Golden);
    WIRED(QColor, m_CopperText);
    WIRED(QColor, m_SilverText);
    WIRED(QColor, m_GoldenText);

    void InitView(LoyaltyVO* loyalty) { m_LoyaltyVO = loyalty; }
    /// A press anywhere on the page closes every bubble.
    Q_INVOKABLE void onPressed() { CloseInfo(); }

    Callbacks<> CloseInfo;
    LoyaltyVO* m_LoyaltyVO = nullptr;
    List<Ref<QQuickItem>> loyaltyColumns;

signals:
    void SetInitialValue(float position);

private:
    void onStart() override;
    Task build();
    Sprite tierPicture(int level) const;
    QColor tierText(int level) const;

    Ref<ToggleGroup> m_ToggleGroup;
};

/// The questions page: a list of questions, and the answer of the one tapped.
class LoyaltyFAQViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_QuestionView);
    /// With two labels: the question and its answer.
    WIRED(QQuickItem*, m_AnswerView);
    WIRED(QQuickItem*, m_BtnBack);

    static inline const QString k_AnswerSuffix = "_a";

    Q_INVOKABLE void ShowAnswer(const QString& question);
    Q_INVOKABLE void OnBackButton();

private:
    void onStart() override { OnBackButton(); }
};

/// Four tips over the loyalty popup: at its first opening, and again from its help button.
class LoyaltyTutorialController : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Tip1);
    WIRED(QQuickItem*, m_Tip2);
    WIRED(QQuickItem*, m_Tip3);
    WIRED(QQuickItem*, m_Tip4);
    /// What each tip lifts above the popup while it shows.
    WIRED(QQuickItem*, m_CanvasTip1);
    WIRED(QQuickItem*, m_CanvasTip2);
    WIRED(QQuickItem*, m_CanvasTip3);
    WIRED(QQuickItem*, m_CanvasTip4);
    WIRED(ScrollSnapWithAutoLoop*, m_PageScroller);

    Q_INVOKABLE void onTutorialButton();
    Q_INVOKABLE void Skip();
    /// A tap on the overlay.
    Q_INVOKABLE void Next();

    bool isTutorialShowed = false;
    int currentTip = 1;

private:
    void onCreate() override;
    void onStart() override;
    Task begin();
    void fadeIn();
    void showTip(int tip);
    void end();
    QQuickItem* tip(int number) const;
    QQuickItem* canvas(int number) const;
};

/// The loyalty programme: the player's level, the way to the next, a temporary raise's countdown and the privileges;
/// further pages hold the table of all levels and the questions.
class LoyaltyPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_NormalTitle);
    WIRED(QQuickItem*, m_FAQTitle);
    WIRED(Image*, m_Icon);
    WIRED(Label*, m_LevelTitle);
    WIRED(Label*, m_PointsPercentage);
    WIRED(Label*, m_PointsToNext);
    WIRED(Label*, m_BuffTimer);
    WIRED(Slider*, m_PointsIndicator);
    WIRED(Template, m_PrevilegeDescription);
    WIRED(QQuickItem*, m_Content);
    WIRED(LoyaltyPrivilegeViewPresenter*, m_PrivilegeView);
    WIRED(ScrollSnapWithAutoLoop*, m_PageScroller);

    static inline const QString m_PointsToGetKey = "points_to_get";

    /// Queues the popup over the player's own record: from the lobby's button, or, in front of whatever shows, from a
    /// banner.
    static LoyaltyPopup* Open(bool inFront = false);
    static constexpr int k_TopLevel = 6;

    void Init(LoyaltyVO* loyalty);
    void onPageChange(int page);
    /// The slider at `value`, and its label.
    void showSlider(float value);

    LoyaltyVO* m_LoyaltyVO = nullptr;
    Dict m_Privileges;
    float m_SliderValue = 0;
    float m_SliderDes = 0;
    double m_LoyaltyBuffEndTime = 0;
    double m_TimeLeft = 0;
    bool m_IsUnderBuff = false;
    float m_Interval = 0;
    double pauseTime = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void showTimeLeft();
};
