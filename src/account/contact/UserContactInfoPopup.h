#pragma once

#include "engine/base/Value.h"
#include "ui/popups/BasicPopup.h"

class Button;
class InputField;
class Label;
class Slider;

/// The player's contact details, "popup_contact_info", in three tabs: an e-mail address and a phone number, each
/// verified with a six-digit code that the backend sends and each earning a bonus to collect, and the preference
/// questionnaire. After a phone is verified the player is asked whether SMS may be sent. Too many wrong codes block
/// that kind of submission for as long as the backend says.
class UserContactInfoPopup : public BasicPopup {
    Q_OBJECT

public:
    enum Verifying { None, Email, Phone };

    static inline const QString k_EmailPattern =
        R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)";
    static inline const QString k_PhonePattern = R"(^\s*\+?\s*([0-9][\s-]*){8,20}$)";
    static inline const QString k_CodePattern = R"(^\d{6,6}$)";
    static inline const QString k_ErrorTitle = "gerneral_error_message_title";
    static inline const QString k_EmailCollect = "email";
    static inline const QString k_PhoneCollect = "telephone";
    static constexpr float k_CountSeconds = 1;
    static constexpr float k_SlideSeconds = 0.4f;

    WIRED(InputField*, m_EmailInput);
    WIRED(Label*, m_EmailText);
    WIRED_OPTIONAL(InputField*, m_PhoneInput);
    WIRED_OPTIONAL(Label*, m_PhoneText);
    WIRED_OPTIONAL(InputField*, m_InternationalCode);
    // The code page and the SMS page are made when they are first shown: until then these are null.
    WIRED_OPTIONAL(InputField*, m_VerifyCode);
    WIRED_OPTIONAL(Label*, m_LoyaltyBuffDuration);
    WIRED_OPTIONAL(Label*, m_InfoToVerify);
    WIRED_OPTIONAL(Label*, m_ErrorMsg);
    WIRED(Button*, m_SubmitEmailBtn);
    WIRED_OPTIONAL(Button*, m_SubmitPhoneBtn);
    WIRED(Button*, m_CollectEmailBtn);
    WIRED_OPTIONAL(Button*, m_CollectPhoneBtn);
    WIRED_OPTIONAL(Button*, m_VerifyBtn);
    WIRED(QQuickItem*, m_EmailNoReward);
    WIRED_OPTIONAL(QQuickItem*, m_PhoneNoReward);
    WIRED(QQuickItem*, m_VerifyPage);
    WIRED(QQuickItem*, m_PhoneTab);
    WIRED_OPTIONAL(Label*, m_CoinAmount);
    WIRED(Label*, m_EmailRewardSentence);
    WIRED_OPTIONAL(Label*, m_PhoneRewardSentence);
    WIRED(QQuickItem*, m_SMSPage);
    WIRED_OPTIONAL(Slider*, m_SMSSlider);
    WIRED_OPTIONAL(Button*, m_SMSCheckBox);
    WIRED(QQuickItem*, m_PreferenceTab);
    WIRED(QQuickItem*, m_EmailTab);
    WIRED(List<QQuickItem*>, m_EmailReminders);
    WIRED(List<QQuickItem*>, m_PhoneReminders);
    WIRED(List<QQuickItem*>, m_PreferenceReminders);

    double currentAmount = 0;
    QString email;
    QString phone;
    bool isEmailVerified = false;
    bool isPhoneVerified = false;
    /// Which code the code page waits for. Kept after a verification, so that the next submission decides.
    int currentlyVerifying = None;

    Q_INVOKABLE void onSubmitEmail();
    Q_INVOKABLE void onSubmitPhone();
    Q_INVOKABLE void onSubmitVerifyCode();
    Q_INVOKABLE void CallGetBonusCoin(const QString& collectType);
    Q_INVOKABLE void CallChangeSMSSetting();
    Q_INVOKABLE void OnNoButton();
    Q_INVOKABLE void onBackButton();
    Q_INVOKABLE void showVerifyPage(bool show);
    Q_INVOKABLE void onEmailTab();
    Q_INVOKABLE void onPhoneTab();
    Q_INVOKABLE void onPreferenceTab();
    Q_INVOKABLE void OnSlideOrClick();

    /// Whether the whole text matches, case-sensitively.
    static bool Matches(const QString& pattern, const QString& text);

private:
    void onStart() override;
    void onDestroy() override;
    void onInfoUpdate(const Dict& reply);
    /// Shows what the backend client stored for the verified kind.
    void onVerified(int kind);
    void onVerifyRefused(const Dict& reply);
    void onBonusCollected(const Dict& reply);
    void applyEmailBonus();
    void applyPhoneBonus();
    void applyTabs();
    /// Fills in the phone page, once its tab has made it.
    void applyPhonePage();
    void applyPreferenceBadges();
    void showTab(QQuickItem* tab);
    void showSMSPage();
    /// Tells of a refused submission, unless this kind is blocked, when it says so and closes the popup.
    bool isBlocked(int kind);
    void showTextPopup(const QString& message);

    Tween m_ActiveTween;
    Tween m_countDown;
};
