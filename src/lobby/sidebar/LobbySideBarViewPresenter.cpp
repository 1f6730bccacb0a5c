/*
 * Runs the lobby's side menu, hides the settings button while its popup is lacking, and animates
 * an on and off switch. The menu is set up in two steps: onCreate works before the contents exist,
 * and contentsMade fills them in later, so the handlers that events call check for missing entries
 * first. Those handlers take nothing from the event and read the backend and storage afresh. The
 * side toggle holds whether the menu is open, and the bar's slide follows from it.
 */
#include "lobby/sidebar/LobbySideBarViewPresenter.h"

#include "account/login/Offline.h"
#include "account/support/ZendeskPopup.h"
#include "account/survey/SurveyPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/UrlOpener.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LobbySideBarViewPresenter)
REGISTER_QML_TYPE(SettingsViewPresenter)
REGISTER_QML_TYPE(SlideButton)

namespace {

constexpr qreal k_SlideDistance = 385;
constexpr float k_SlideSeconds = 0.5f;
constexpr double k_LeaveWaitSeconds = 1;
constexpr float k_SwitchSeconds = 0.4f;
// Compared with lower-cased text, so it must stay in lower case itself.
const QString k_TalkToUs = "talk to us";
const QString k_SupportForm = "popup_zendesk";
const QString k_Questionnaire = "popup_questionnaire";
const QString k_Settings = "popup_settings";

// A player without a loyalty record counts as level 0, which keeps support locked for a required
// level of 1 or more.
int loyaltyLevel()
{
    const LoyaltyVO* loyalty = SocialEngine::backend().LoyaltyVO();
    return loyalty ? loyalty->Level() : 0;
}

/// The level of the first privilege row that grants a talk with support, if there is one.
std::optional<int> talkToUsLevel()
{
    const LoyaltyVO* loyalty = SocialEngine::backend().LoyaltyVO();
    if (!loyalty)
        return std::nullopt;
    for (const Dict& row : loyalty->PrivilegeDictionary()) {
        if (row.get("customer_service_type").text().toLower() == k_TalkToUs)
            return row.get("level").tryInt();
    }
    return std::nullopt;
}

// The label is looked up among inactive objects too, since a badge that stood at 0 is hidden. A
// count of 2 writes "2" and shows the badge; 0 hides it.
void setBadge(QQuickItem* badge, int count)
{
    if (!badge)
        return;
    if (auto* number = Scene::findInChildren<Label>(badge, Scene::Search::WithInactive))
        number->setText(QString::number(count));
    Scene::setActive(badge, count > 0);
}

// Holds the menu created last, and is empty until there is one, so callers must check it.
Ref<LobbySideBarViewPresenter>& currentMenu()
{
    static Ref<LobbySideBarViewPresenter> menu;
    return menu;
}

} // namespace

bool LobbySideBarViewPresenter::CloseOpenMenu()
{
    LobbySideBarViewPresenter* menu = currentMenu().get();
    if (!menu || !menu->isActive() || !menu->m_SideButton->isOn())
        return false;
    // Only the toggle is changed here; moving the bar is left to OnSideBarToggle, so the two
    // cannot disagree about who slides it.
    menu->m_SideButton->setOn(false);
    return true;
}

void LobbySideBarViewPresenter::onCreate()
{
    currentMenu() = Ref(this);
    // Read before contentsMade first applies the lock. With no such level the wired value stands,
    // which is 3 by default.
    if (const auto level = talkToUsLevel())
        VIPServiceRequiredLevel = *level;
    // Reaches the badge on the button, which exists already; setBadge passes over the portrait's
    // badge until the contents are made.
    updateReminders();

    Events& events = Events::instance();
    events.AddListener<SocialUserLoyaltyLevelUpEvent>(this, &LobbySideBarViewPresenter::onLoyaltyLevelEvent);
    events.AddListener<SocialUserLoyaltyLevelDownEvent>(this, &LobbySideBarViewPresenter::onLoyaltyLevelEvent);
    events.AddListener<SocialUserSurveyUpdateEvent>(this, &LobbySideBarViewPresenter::onSurveyUpdateEvent);
    events.AddListener<UIReminderCountUpdateEvent>(this, &LobbySideBarViewPresenter::onReminderCountUpdate);
}

void LobbySideBarViewPresenter::contentsMade()
{
    // The entries whose popups the app does not have yet are not drawn.
    if (m_Opinion)
        Scene::setActive(m_Opinion, PopupManager::GetInstance()->HasTemplate(k_SupportForm));
    // Must come before the lock is applied, which may turn the text grey. Read afterwards, the
    // grey would be kept as the normal colour and come back on unlocking.
    m_SupportTextColor = m_SupportText->color();
    applySupportLock(true);

    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    m_UserNameText->setPlainText(Offline::PlayerName(player));
    showSurvey();
    updateReminders();
}

bool LobbySideBarViewPresenter::IsSupportLocked() const
{
    // The required level itself is enough: with 3 required, level 2 is locked and level 3 is open.
    return loyaltyLevel() < VIPServiceRequiredLevel;
}

// Draws the support entry as locked or open. While the contents are being made, an open entry
// keeps the look and the state it was built with; after a level change everything is set both
// ways, because an earlier lock may have to be undone.
void LobbySideBarViewPresenter::applySupportLock(bool isCreation)
{
    if (!m_Support)
        return;
    const bool isLocked = IsSupportLocked();
    Scene::setActive(m_SupportLock, isLocked);
    if (isLocked) {
        m_SupportLock->setSprite(LoyaltyVO::GetLoyaltyIcon(VIPServiceRequiredLevel));
        m_Support->setInteractable(false);
    } else if (!isCreation) {
        m_Support->setInteractable(true);
    }
    if (isLocked || !isCreation) {
        m_SupportImage->setGrey(isLocked);
        m_SupportIcon->setGrey(isLocked);
        m_SupportText->setColor(isLocked ? m_GrayScale : m_SupportTextColor);
    }
}

void LobbySideBarViewPresenter::onLoyaltyLevelEvent()
{
    applySupportLock(false);
}

void LobbySideBarViewPresenter::showSurvey()
{
    if (!m_SurveyButton)
        return;
    const int questions = SurveyPopup::QuestionCount();
    // Both are needed: without the popup's template a tap would have nothing to open.
    const bool isPending = questions > 0 && PopupManager::GetInstance()->HasTemplate(k_Questionnaire);
    Scene::setActive(m_SurveyButton, isPending);
    if (isPending && m_ReminderCount)
        m_ReminderCount->setText(QString::number(questions));
}

void LobbySideBarViewPresenter::onSurveyUpdateEvent()
{
    showSurvey();
}

int LobbySideBarViewPresenter::ReminderCount()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (!player)
        return 0;
    const Storage& storage = Storage::GetInstance();
    // An unverified phone, a verified e-mail address and two unanswered preferences give 1 + 0 + 2
    // = 3.
    return (storage.IsPhoneVerified() ? 0 : 1) + (storage.IsEmailVerified() ? 0 : 1) +
           player->UserPendingPreferencesCount();
}

void LobbySideBarViewPresenter::updateReminders()
{
    const int count = ReminderCount();
    setBadge(m_PortraitReminder, count);
    setBadge(m_ProfileReminder, count);
}

void LobbySideBarViewPresenter::OnSideBarToggle(bool on)
{
    // The picture is asked for when the menu is first seen, rather than beside the header's own at every arrival.
    if (on && !std::exchange(m_askedForPicture, true)) {
        // The answer comes later, so it is guarded by this menu's lifetime. An empty picture
        // leaves the portrait as it was.
        SocialEngine::backend().GetUserPicture("me", guarded(this, [this](const Sprite& picture) {
                                                   if (picture && m_UserPortrait)
                                                       m_UserPortrait->setSprite(picture);
                                               }));
    }
    // Ends a slide that is still under way, so that the next starts from a resting place.
    // Otherwise closing after 100 of the 385 units would move the bar 385 back from there, 285
    // beyond its closed place.
    m_Tween.complete();
    Scene::setActive(m_BlockClick, on);
    Events::instance().Raise(UISideMenuToggled(on));
    const qreal from = m_SideBar->x();
    const qreal to = from + (on ? k_SlideDistance : -k_SlideDistance);
    // The bar is held by a checked reference, as it may be gone before the slide ends.
    m_Tween = Tween::value(m_SideBar, from, to, k_SlideSeconds, [bar = Ref(m_SideBar.get())](double x) {
        if (bar)
            bar->setX(x);
    });
}

void LobbySideBarViewPresenter::BlockClick()
{
    m_SideButton->setOn(false);
}

void LobbySideBarViewPresenter::OnZendeskClicked(bool on)
{
    if (!on)
        return;
    // The toggle serves as a push button: switched off at once, it can be switched on again by the
    // next tap. The check above lets a call with false pass without opening a popup.
    m_Opinion->setOn(false);
    PopupManager::GetInstance()->AddPopup(k_SupportForm, false, ZendeskPopup::k_FromSidebar, false);
}

void LobbySideBarViewPresenter::ClickOpenSupport()
{
    PopupManager::GetInstance()->AddPopup(k_SupportForm, false, ZendeskPopup::k_FromSettings, true);
}

void LobbySideBarViewPresenter::OnSupportClicked(bool on)
{
    if (on)
        startTask(supportChat());
}

// Opens the address for the Facebook app, waits one real second and then reads isLeft, which
// onPause sets. If it is set, the flag is cleared and nothing more is opened; if not, the web
// address is opened instead.
Task LobbySideBarViewPresenter::supportChat()
{
    const SettingsVO settings;
    Platform::get<UrlOpener>().open(settings.FacebookAppSupportURL());
    co_await Wait::realSeconds(k_LeaveWaitSeconds);
    m_Support->setOn(false);
    if (isLeft)
        isLeft = false;
    else
        Platform::get<UrlOpener>().open(settings.FacebookSupportURL());
}

void LobbySideBarViewPresenter::onPause(bool)
{
    isLeft = true;
}

void LobbySideBarViewPresenter::OnSurveyClicked()
{
    PopupManager::GetInstance()->AddPopup(k_Questionnaire, false, {}, false);
}

void SettingsViewPresenter::onCreate()
{
    setActive(PopupManager::GetInstance()->HasTemplate(k_Settings));
}

void SettingsViewPresenter::onSettings()
{
    PopupManager::GetInstance()->AddClosablePopup(k_Settings);
}

void SlideButton::onCreate()
{
    m_Button = require<Button>();
    m_Slider = findInChildren<Slider>(Scene::Search::WithInactive);
    m_Button->onClick.add(this, &SlideButton::OnSlideOrClick);
}

void SlideButton::OnSlideOrClick()
{
    // Finishing the running slide first puts the value at 0 or 1, so a quick second tap turns the
    // switch back instead of starting from halfway.
    m_ActiveTween.complete();
    const float from = m_Slider->value();
    const float to = from < 0.5f ? 1 : 0;
    m_ActiveTween = Tween::value(this, from, to, k_SwitchSeconds,
                                 [slider = m_Slider](double value) { slider->setValue(static_cast<float>(value)); });
}

// Sets the switch at once, without the slide that a tap gives.
void SlideButton::SetState(bool on)
{
    m_Slider->setValue(on ? 1 : 0);
}

// Takes the number as the slider's value, so 0 is off and 1 is on.
void SlideButton::SetState(int value)
{
    m_Slider->setValue(static_cast<float>(value));
}

#include "moc_LobbySideBarViewPresenter.cpp"
