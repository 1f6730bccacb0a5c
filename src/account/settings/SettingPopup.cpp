/*
 * Runs the settings popup: it shows the player's settings, id, name and picture, and carries out
 * what is tapped. onCreate decides which sections show, binds the buttons and fills the language
 * list; onStart then sets the switches from the backend's SettingsVO, which the handlers fetch
 * again for each change. A switched setting is written there and announced with
 * UISettingsChangedEvent. Changing the language, logging out and deleting the account wait for a
 * dialog first. The listeners added in onCreate are removed in onDestroy.
 */
#include "account/settings/SettingPopup.h"

#include "account/link/GuestLink.h"
#include "account/login/Offline.h"
#include "account/support/ZendeskPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/CoreEvents.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizedElements.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/sidebar/LobbySideBarViewPresenter.h"
#include "platform/UrlOpener.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/dialogs/TextPopup.h"
#include "ui/dropdowns/DropdownWithTitle.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QUrl>

REGISTER_QML_TYPE(SettingPopup)

namespace {

using Setting = UISettingsChangedEvent::eSettingName;

const QString k_ContactInfo = "popup_contact_info";
const QString k_RateUs = "popup_rate_up";
const QString k_RateUsFromSettings = "popup_rate_up_settings";
const QString k_SupportForm = "popup_zendesk";

QString trueOrFalse(bool on)
{
    return on ? "True" : "False";
}

} // namespace

const List<SettingPopup::FlagImage>& SettingPopup::m_SettingFlagList()
{
    using enum eLocalizationLanguages;
    // The order matters: SwitchLanguage takes a row's index as the place in this list, while
    // showCurrentLanguage takes the language code's number as the row. Spanish stands at index 2,
    // so its code has to be 2 for the right row to show, and a new language must go where its
    // number says.
    static const List<FlagImage> list{{Portuguese, "Português (Brasil)"},
                                      {English, "English"},
                                      {Spanish, "Español"},
                                      {French, "Français"},
                                      {Filipino, "Filipino"},
                                      {Italian, "Italiano"},
                                      {PortuguesePT, "Português (Portugal)"}};
    return list;
}

QString SettingPopup::PrivacyPolicyURL()
{
    // The leading slash makes resolved() keep the scheme and host of the API address and replace
    // its whole path, so a path of /api/v1 becomes /privacy-policy.htm.
    return QUrl(SocialImpl::ApiURL()).resolved(QUrl("/privacy-policy.htm")).toString();
}

QString SettingPopup::EscapeURL(const QString& text)
{
    // Percent-encoding writes a space as "%20" already and a plus as "%2B", so no "+" is left to stand for a space.
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace("+", "%20");
}

void SettingPopup::FacebookLogoutStrategy::Logout()
{
    SocialEngine::backend().Logout({});
}

std::unique_ptr<SettingPopup::LogoutStrategy>
SettingPopup::LogoutStrategyFactory::GetLogoutStrategy(const QString& provider)
{
    // Any text other than exactly "Facebook" gives null, so a caller has to test the result.
    if (provider == "Facebook")
        return std::make_unique<FacebookLogoutStrategy>();
    return nullptr;
}

SettingPopup::SettingPopup() = default;

void SettingPopup::onCreate()
{
    // The cast gives null both for a player of another kind and when nobody is signed in, so the
    // guest section is hidden in either case.
    if (const auto* guest = dynamic_cast<GuestUserVO*>(SocialEngine::backend().GetUserVO())) {
        Scene::setActive(m_GuestSection, true);
        isUserLinked = guest->IsLinked();
        Scene::setActive(m_GuestNotLinked, !isUserLinked);
        Scene::setActive(m_GuestLinkObj, !isUserLinked);
        if (m_GuestLinked)
            Scene::setActive(m_GuestLinked, isUserLinked);
    } else {
        Scene::setActive(m_GuestSection, false);
    }

    const bool canRate = Storage::GetInstance().IsOpenRate();
    Scene::setActive(m_RateUsObj, canRate);
    // Bound only when its section is shown, as is the delete button below.
    if (canRate)
        m_RateUsBtn->onClick.add(this, &SettingPopup::OpenRateUsPopup);
    const bool canDelete = SocialEngine::backend().GetIsDeleteUser();
    Scene::setActive(m_DeleteUserObj, canDelete);
    if (canDelete)
        m_DeleteUserBtn->onClick.add(this, &SettingPopup::OnClickDeleteUserBtn);
    m_PrivacyPolicyBtn->onClick.add(this, &SettingPopup::OnClickPrivacyPolicyBtn);
    // Played without a connection nobody is signed in, and there is no profile to show.
    Scene::setActive(m_ProfileObj, SocialEngine::backend().GetUserVO() != nullptr);
    m_FBLogin->onClick.add(this, &SettingPopup::InitializeLinkToFacebook);
    m_GoogleLogin->onClick.add(this, &SettingPopup::InitializeLinkToGoogle);

    m_LanguagesDropdown->ClearOptions();
    List<QString> names;
    for (const FlagImage& flag : m_SettingFlagList())
        names.push_back(flag.m_Name.toUpper());
    m_LanguagesDropdown->AddOptions(names);
    showCurrentLanguage();
    // Bound only now, so that setting the list up asks nothing.
    m_LanguagesDropdown->onValueChanged.add(this, &SettingPopup::SwitchLanguage);

    // The event reports later changes only, so the badge is first filled here.
    UpdateReminders();
    Events::instance().AddListener<UIReminderCountUpdateEvent>(this, &SettingPopup::UpdateReminders);
    Events::instance().AddListener(this, &SettingPopup::onServerDeleteUser);
}

void SettingPopup::onStart()
{
    const SettingsVO settings = SocialEngine::backend().getSettingsVO();
    m_MusicCheckbox->SetState(settings.MusicVolume());
    m_SFXCheckbox->SetState(settings.SFXVolume());
    m_ParticlesCheckbox->SetState(settings.VisualEffects());
    m_NotificationsCheckbox->SetState(settings.Notifications());
    m_CameraCallCheckBox->SetState(settings.CameraCall());
    m_LanguageCheckboxes =
        Scene::findAllInChildren<UILanguageCheckbox>(m_ToggleGroup->item(), Scene::Search::WithInactive);
    ResetLanguages();

    // Played offline there is no player, and so no id to give.
    const QString userId = Storage::GetInstance().UserID();
    const QString version = Localization::Localize("settings_version") + " " + Storage::AppVersionNumber();
    // Without an id the label holds the version alone; otherwise the id is on the first line and
    // the version on the second.
    m_UserID->setPlainText(
        userId.isEmpty() ? version : Localization::Localize("settings_user_id") + " " + userId + "\n" + version);
    // The name comes from a network, so it is shown as it stands, never as markup.
    SocialImpl& backend = SocialEngine::backend();
    const SocialUserVO* player = backend.GetUserVO();
    m_UserFullName->setPlainText(Offline::PlayerName(player));
    backend.GetUserPicture("me", guarded(this, [this](const Sprite& picture) { GetPicture(picture); }));
}

void SettingPopup::onDestroy()
{
    Events::instance().RemoveListener<UIReminderCountUpdateEvent>(this, &SettingPopup::UpdateReminders);
    Events::instance().RemoveListener(this, &SettingPopup::onServerDeleteUser);
}

void SettingPopup::GetPicture(const Sprite& picture)
{
    // A null picture leaves the image that is already there.
    if (picture && m_UserImage)
        m_UserImage->setSprite(picture);
}

void SettingPopup::OnMusic()
{
    flip(&SettingsVO::MusicVolume, &SettingsVO::setMusicVolume, Setting::music);
}

void SettingPopup::OnSfx()
{
    flip(&SettingsVO::SFXVolume, &SettingsVO::setSFXVolume, Setting::SFX);
}

void SettingPopup::OnEffects()
{
    flip(&SettingsVO::VisualEffects, &SettingsVO::setVisualEffects, Setting::effect);
}

void SettingPopup::OnNotifications()
{
    flip(&SettingsVO::Notifications, &SettingsVO::setNotifications, Setting::notifications);
}

// Serves four switches through pointers to SettingsVO members. With music on, OnMusic reads true,
// writes false, has the engine apply the settings and raises the music event with "False". The
// value is read back after the write, so the event carries what the settings now hold, and
// listeners run after ApplySettings.
void SettingPopup::flip(bool (SettingsVO::*read)() const, void (SettingsVO::*write)(bool),
                        UISettingsChangedEvent::eSettingName name)
{
    SettingsVO settings = SocialEngine::backend().getSettingsVO();
    (settings.*write)(!(settings.*read)());
    SocialEngine::instance->ApplySettings();
    RaiseSettingsEvent(name, trueOrFalse((settings.*read)()));
}

// Does not go through flip, because this setting is kept with SaveCameraCall instead of being
// applied by the engine; what is saved is LocalCameraCall, read after the change.
void SettingPopup::OnCameraCall()
{
    SettingsVO settings = SocialEngine::backend().getSettingsVO();
    settings.setCameraCall(!settings.CameraCall());
    RaiseSettingsEvent(Setting::cameraCall, trueOrFalse(settings.CameraCall()));
    SocialEngine::backend().SaveCameraCall(settings.LocalCameraCall());
}

void SettingPopup::SwitchLanguage(int index)
{
    const List<FlagImage>& flags = m_SettingFlagList();
    if (index < 0 || index >= flags.count())
        return showCurrentLanguage();
    const auto code = static_cast<eLanguageCode>(flags[index].m_Language);
    // Besides sparing a pointless question, this keeps the dialog from opening again if the
    // dropdown reports the row that showCurrentLanguage puts back as a change.
    if (code == SocialEngine::backend().getSettingsVO().LanguageCode())
        return;
    // In front of this popup, which stays open behind it.
    ComPopupUtils::AddTextDialoguePopup(
        "switch_language_tittle", "switch_language_message", "switch_language_determine",
        guarded(this, [this, code] { applyLanguage(code); }), "switch_language_cancel", true, true)
        ->OnClose(guarded(this, [this] { showCurrentLanguage(); }));
}

// Reads the setting and not a remembered row, so closing the dialog undoes an unconfirmed choice:
// with English in use, picking French and cancelling moves the row from 3 back to 1.
void SettingPopup::showCurrentLanguage()
{
    m_LanguagesDropdown->setValue(static_cast<int>(SocialEngine::backend().getSettingsVO().LanguageCode()));
}

// Runs once the player has confirmed. The code is cast by number, so eLanguageCode and
// eLocalizationLanguages must number their languages alike. Localization is switched before
// UILanguageUpdate is raised, so that listeners fetch texts in the new language. Loading scene 0
// comes last, after the choice has been handed to the backend.
void SettingPopup::applyLanguage(eLanguageCode code)
{
    SettingsVO settings = SocialEngine::backend().getSettingsVO();
    settings.setLanguageCode(code);
    const auto language = static_cast<eLocalizationLanguages>(code);
    Localization& localization = Localization::instance();
    localization.setCurrentLanguage(nameOf(language));
    localization.CurrentLanguage = language;
    Events::instance().Raise(UILanguageUpdate());
    SocialEngine::backend().SaveLanguage(nameOf(code));
    SceneUtils::LoadScene(0);
}

void SettingPopup::ResetLanguages()
{
    using enum eLocalizationLanguages;
    const eLocalizationLanguages current = Localization::instance().CurrentLanguage;
    for (UILanguageCheckbox* toggle : m_LanguageCheckboxes) {
        // With PortuguesePT current, the toggle for Portuguese is turned on as well.
        if (toggle->Language == current || (current == PortuguesePT && toggle->Language == Portuguese)) {
            toggle->setOn(true);
            Scene::setActive(toggle, true);
        }
    }
    for (UILanguageCheckbox* toggle : m_LanguageCheckboxes)
        Scene::setActive(toggle, true);
}

void SettingPopup::UpdateReminders()
{
    if (!m_ProfileReminder)
        return;
    const int count = LobbySideBarViewPresenter::ReminderCount();
    // Inactive items are searched too, because a count of 0 hides the badge below: when the count
    // then rises to 2, the label has to be found while still hidden.
    if (auto* number = Scene::findInChildren<Label>(m_ProfileReminder, Scene::Search::WithInactive))
        number->setText(QString::number(count));
    Scene::setActive(m_ProfileReminder, count > 0);
}

void SettingPopup::OnHelp()
{
    // The support form takes the place of the settings, which close first, unlike the dialogs that
    // open in front of them. Rating and the profile do the same.
    ClosePopup();
    PopupManager::GetInstance()->AddPopup(k_SupportForm, false, ZendeskPopup::k_FromSettings, true);
}

void SettingPopup::OpenRateUsPopup()
{
    ClosePopup();
    PopupManager::GetInstance()->AddPopup(k_RateUs, false, k_RateUsFromSettings, true);
}

void SettingPopup::OnOpenProfile()
{
    ClosePopup();
    PopupManager::GetInstance()->AddClosablePopup(k_ContactInfo);
}

void SettingPopup::OnLogout()
{
    ComPopupUtils::AddTextDialoguePopup("setting_logout_title", "setting_logout_msg", "setting_logout_confirm",
                                        guarded(this,
                                                [this] {
                                                    // Raised before Logout, so listeners hear of it
                                                    // while the player's record is still held; a
                                                    // NetworkSession drops its record in Logout.
                                                    RaiseSettingsEvent(Setting::logout, "True");
                                                    SocialEngine::backend().Logout({});
                                                }),
                                        "setting_logout_cancel", true, true);
}

void SettingPopup::OnClickDeleteUserBtn()
{
    // The buttons are the reverse of the logout dialog's: the first cancels and has an empty
    // action, the second deletes. Texts and actions must be moved together, or the button that
    // reads as cancel would delete the account.
    ComPopupUtils::AddTextDialoguePopup(
        "delete_user_title", "delete_user_message", "delete_user_cancel", {}, "delete_user_determine",
        [] {
            EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
            SocialEngine::backend().CallDeleteUser();
        },
        true, true);
}

void SettingPopup::onServerDeleteUser(const OnServerDeleteUser& event)
{
    // A deletion that went through starts the game over (the lobby's social handler does it).
    if (event.m_DeleteUserStatus)
        return;
    // In front: the settings stay open behind it.
    ComPopupUtils::AddTextDialoguePopup("delete_user_error_title", "delete_user_error_message", "OK", true, true);
}

void SettingPopup::OnClickPrivacyPolicyBtn()
{
    Platform::get<UrlOpener>().open(PrivacyPolicyURL());
}

void SettingPopup::ResetGame()
{
    SceneUtils::LoadScene(0);
}

void SettingPopup::InitializeLinkToFacebook()
{
    GuestLink::LinkFacebook();
}

void SettingPopup::InitializeLinkToGoogle()
{
    GuestLink::LinkGoogle();
}

// The value travels as text: the switches send "True" or "False" and logging out sends "True", so
// listeners have to match these spellings.
void SettingPopup::RaiseSettingsEvent(UISettingsChangedEvent::eSettingName name, const QString& value)
{
    Events::instance().Raise(UISettingsChangedEvent(name, value));
}

#include "moc_SettingPopup.cpp"
