#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Button;
class Image;
class Label;
class Slider;
class Toggle;

/// The lobby's side menu, which slides out from the left: the player with a badge of what their profile still lacks,
/// the support form, the support chat from the loyalty level that grants it, and the questionnaire while one waits.
class LobbySideBarViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_BlockClick);
    WIRED(QQuickItem*, m_SideBar);
    WIRED(Toggle*, m_SideButton);
    /// The colour of the locked entry's text.
    WIRED(QColor, m_GrayScale);
    /// The button's badge, which holds a number.
    WIRED_OPTIONAL(QQuickItem*, m_ProfileReminder);

    /// The menu's contents, which are made when it first opens and set these before they call `contentsMade`.
    WIRED_OPTIONAL(Label*, m_UserNameText);
    WIRED_OPTIONAL(Image*, m_UserPortrait);
    /// Drawn only once the support form exists.
    WIRED_OPTIONAL(Toggle*, m_Opinion);
    WIRED_OPTIONAL(Toggle*, m_Support);
    WIRED_OPTIONAL(Toggle*, m_Info);
    WIRED_OPTIONAL(Image*, m_SupportIcon);
    /// The support entry's own picture and text, greyed while it is locked.
    WIRED_OPTIONAL(Image*, m_SupportImage);
    WIRED_OPTIONAL(Label*, m_SupportText);
    WIRED_OPTIONAL(Image*, m_SupportLock);
    /// Drawn only once the questionnaire exists.
    WIRED_OPTIONAL(QQuickItem*, m_SurveyButton);
    WIRED_OPTIONAL(Label*, m_ReminderCount);
    /// Holds a number.
    WIRED_OPTIONAL(QQuickItem*, m_PortraitReminder);
    WIRED_AS(int, VIPServiceRequiredLevel, vipServiceRequiredLevel) = 3;

    Q_INVOKABLE void OnSideBarToggle(bool on);
    Q_INVOKABLE void BlockClick();
    Q_INVOKABLE void OnZendeskClicked(bool on);
    Q_INVOKABLE void ClickOpenSupport();
    Q_INVOKABLE void OnSupportClicked(bool on);
    Q_INVOKABLE void OnSurveyClicked();
    Q_INVOKABLE void OnInfoClicked(bool) {}
    /// Fills in the menu's contents, once they are made.
    Q_INVOKABLE void contentsMade();
    void updateReminders();

    bool IsSupportLocked() const;
    /// Closes the lobby's menu if it is open, and says whether it was: the back key closes it before anything else.
    static bool CloseOpenMenu();
    /// The profile reminders still open, which the portrait and the settings count alike: an unverified phone, an
    /// unverified e-mail address and the unanswered preference questions. None while nobody is signed in.
    static int ReminderCount();

private:
    void onCreate() override;
    void onPause(bool paused) override;
    void onLoyaltyLevelEvent();
    void onSurveyUpdateEvent();
    void onReminderCountUpdate() { updateReminders(); }
    void applySupportLock(bool isCreation);
    void showSurvey();
    Task supportChat();

    Tween m_Tween;
    bool isLeft = false;
    bool m_askedForPicture = false;
    QColor m_SupportTextColor;
};

/// The lobby's settings button.
class SettingsViewPresenter : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void onSettings();

private:
    /// It is drawn only once the settings popup exists.
    void onCreate() override;
};

/// An on and off switch that slides, for the settings popup.
class SlideButton : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OnSlideOrClick();
    void SetState(bool on);
    void SetState(int value);

private:
    void onCreate() override;

    Ref<Button> m_Button;
    Ref<Slider> m_Slider;
    Tween m_ActiveTween;
};
