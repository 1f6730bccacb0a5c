#pragma once

#include "core/events/AccountEvents.h"
#include "core/localization/Languages.h"
#include "ui/popups/BasicPopup.h"

#include <memory>

class Button;
class DropdownWithTitle;
class Image;
class Label;
class SlideButton;
class SettingsVO;
class Sprite;
class ToggleGroup;
class UILanguageCheckbox;

/// The settings, "popup_settings": the player's switches and language, who they are, and the ways out to help,
/// rating, the privacy page, logging out and deleting the account. A guest who has not linked may link from here.
/// Every value is read from the stores when shown and written back at once.
class SettingPopup : public BasicPopup {
    Q_OBJECT

public:
    /// One language that the dropdown offers; entry i is the language whose code is i.
    struct FlagImage {
        eLocalizationLanguages m_Language;
        QString m_Name;
    };

    WIRED(QQuickItem*, m_RateUsObj);
    WIRED(Button*, m_RateUsBtn);
    WIRED(QQuickItem*, m_DeleteUserObj);
    WIRED(Button*, m_DeleteUserBtn);
    WIRED(SlideButton*, m_MusicCheckbox);
    WIRED(SlideButton*, m_SFXCheckbox);
    WIRED(SlideButton*, m_ParticlesCheckbox);
    WIRED(SlideButton*, m_NotificationsCheckbox);
    WIRED(SlideButton*, m_CameraCallCheckBox);
    WIRED(Label*, m_UserID);
    WIRED(Label*, m_UserFullName);
    WIRED(Image*, m_UserImage);
    /// Holds the language toggles, which show the languages of the game with the one in use switched on.
    WIRED(ToggleGroup*, m_ToggleGroup);
    WIRED(QQuickItem*, m_GuestSection);
    WIRED(Button*, m_FBLogin);
    WIRED(Button*, m_GoogleLogin);
    WIRED(DropdownWithTitle*, m_LanguagesDropdown);
    WIRED(QQuickItem*, m_GuestLinkObj);
    WIRED_OPTIONAL(QQuickItem*, m_GuestLinked);
    WIRED(QQuickItem*, m_GuestNotLinked);
    WIRED(QQuickItem*, m_ProfileReminder);
    WIRED(Button*, m_PrivacyPolicyBtn);
    /// The way to the player's contact details and preferences.
    WIRED(QQuickItem*, m_ProfileObj);

    /// Logging out the way one sign-in provider wants it.
    class LogoutStrategy {
    public:
        virtual ~LogoutStrategy() = default;
        virtual void Logout() = 0;
    };

    /// A Facebook player logs out through the provider signed in, with nothing added.
    class FacebookLogoutStrategy final : public LogoutStrategy {
    public:
        void Logout() override;
    };

    /// Gives the way out for a provider's name: Facebook has one, every other provider (and none) has not.
    class LogoutStrategyFactory {
    public:
        static std::unique_ptr<LogoutStrategy> GetLogoutStrategy(const QString& provider);
    };

    /// In language-code order.
    static const List<FlagImage>& m_SettingFlagList();
    /// A text made safe to put in an address: everything but letters, digits and "-._~" is escaped, a space as
    /// "%20".
    static QString EscapeURL(const QString& text);
    /// The address of the privacy page, on the backend's own host.
    static QString PrivacyPolicyURL();

    bool isUserLinked = false;
    /// Every language toggle under the group, found when the popup starts.
    List<UILanguageCheckbox*> m_LanguageCheckboxes;

    SettingPopup();

    Q_INVOKABLE void OnMusic();
    Q_INVOKABLE void OnSfx();
    Q_INVOKABLE void OnEffects();
    Q_INVOKABLE void OnNotifications();
    Q_INVOKABLE void OnCameraCall();
    void SwitchLanguage(int index);
    Q_INVOKABLE void OnHelp();
    Q_INVOKABLE void OpenRateUsPopup();
    /// Opens the player's contact details and preferences in place of the settings.
    Q_INVOKABLE void OnOpenProfile();
    Q_INVOKABLE void OnLogout();
    Q_INVOKABLE void OnClickDeleteUserBtn();
    Q_INVOKABLE void OnClickPrivacyPolicyBtn();
    Q_INVOKABLE void ResetGame();
    Q_INVOKABLE void InitializeLinkToFacebook();
    Q_INVOKABLE void InitializeLinkToGoogle();
    void RaiseSettingsEvent(UISettingsChangedEvent::eSettingName name, const QString& value);
    void UpdateReminders();
    /// Switches on the toggle of the language in use (Portugal's Portuguese lights the Portuguese one too) and shows
    /// them all. None is switched off here.
    void ResetLanguages();

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onServerDeleteUser(const OnServerDeleteUser& event);
    /// Turns a stored switch over, applies it and tells the analytics.
    void flip(bool (SettingsVO::*read)() const, void (SettingsVO::*write)(bool),
              UISettingsChangedEvent::eSettingName name);
    void showCurrentLanguage();
    void applyLanguage(eLanguageCode code);
    void GetPicture(const Sprite& picture);
};
