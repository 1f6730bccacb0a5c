/*
 * Lets the player submit an e-mail address or phone number, confirm it with a code, collect the
 * bonus and choose about SMS. Each action checks its input, puts up a spinner and calls the
 * backend; the answer comes back as an event to onInfoUpdate or onBonusCollected. The apply
 * methods then redraw from the popup's own copies, Storage and the user record, so those must be
 * up to date first. Parts of the phone, code and SMS pages do not exist until shown, which is why
 * many steps test for null or show a page before filling it.
 */
#include "account/contact/UserContactInfoPopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/FlightEffect.h"

#include <QRegularExpression>

REGISTER_QML_TYPE(UserContactInfoPopup)

namespace {

// Used both as the text of the dialog in isBlocked and as the localization key for a refused code.
const QString k_Wait = "need to wait 30 minutes";
const QString k_FlyStart = "EmailBonusCoinsFlyStartPosition";

void addSpinner()
{
    EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
}

SocialUserVO& user()
{
    return SocialEngine::backend().user();
}

/// Shows the state of a bonus: 0 not earned, 1 to collect, 2 collected; anything else changes nothing.
void applyBonus(int status, QQuickItem* noReward, Button* collect)
{
    switch (status) {
    case 0:
    case 1:
        Scene::setActive(noReward, false);
        collect->setInteractable(status == 1);
        break;
    case 2: Scene::setActive(noReward, true); break;
    default: break;
    }
}

} // namespace

// Anchoring adds a strict end to the pattern. A "$" alone also matches before a final line break,
// so "123456" followed by one would pass as a code.
bool UserContactInfoPopup::Matches(const QString& pattern, const QString& text)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

void UserContactInfoPopup::onStart()
{
    showVerifyPage(false);
    Scene::setActive(m_SMSPage, false);
    Scene::setActive(m_PhoneTab, false);
    Scene::setActive(m_PreferenceTab, false);
    Scene::setActive(m_EmailTab, true);

    const Storage& storage = Storage::GetInstance();
    // Copies that the apply methods draw from. They are set before the first of those calls, and
    // onVerified renews them later.
    email = storage.UserEmail();
    phone = storage.UserPhone();
    isEmailVerified = storage.IsEmailVerified();
    isPhoneVerified = storage.IsPhoneVerified();
    m_EmailText->setPlainText(email);

    // Also the figure from which onBonusCollected counts down.
    currentAmount = storage.InfoEmailBonusCoins();
    if (m_CoinAmount)
        m_CoinAmount->setText(Utils::FormatNumber(currentAmount));
    m_EmailRewardSentence->setText(
        Utils::Format(Localization::Localize("email_bonus_reward"), Utils::FormatNumber(currentAmount)));

    applyEmailBonus();
    applyTabs();
    applyPreferenceBadges();
    applyPhonePage();

    Events& events = Events::instance();
    events.AddListener<SocialUserInfoUpdateEvent>(
        this, [this](const SocialUserInfoUpdateEvent& event) { onInfoUpdate(event.param); });
    events.AddListener<SocialUserInfoBonusCollectedEvent>(
        this, [this](const SocialUserInfoBonusCollectedEvent& event) { onBonusCollected(event.param); });
    // Both kinds of badge are redrawn, as the event does not say here which count has changed.
    events.AddListener<UIReminderCountUpdateEvent>(this, [this] {
        applyTabs();
        applyPreferenceBadges();
    });
}

void UserContactInfoPopup::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void UserContactInfoPopup::applyEmailBonus()
{
    applyBonus(user().InfoEmailBonusStatus(), m_EmailNoReward, m_CollectEmailBtn);
}

void UserContactInfoPopup::applyPhoneBonus()
{
    // The button stands for the whole phone page: while it is null, there is no bonus to draw.
    if (m_CollectPhoneBtn)
        applyBonus(user().InfoPhoneBonusStatus(), m_PhoneNoReward, m_CollectPhoneBtn);
}

// Called at the start and again when the tab is first opened. Before the page is made it does
// nothing, and the values wait in the members and in Storage.
void UserContactInfoPopup::applyPhonePage()
{
    if (!m_PhoneText)
        return;
    const Storage& storage = Storage::GetInstance();
    m_PhoneText->setPlainText(phone);
    // Whole days, with the remainder dropped: 604800 gives 7, and 100000 gives 1.
    const qint64 days = storage.InfoLoyaltyBuffDuration() / (24 * 3600);
    m_LoyaltyBuffDuration->setText(Utils::FormatDays(days));
    m_PhoneRewardSentence->setText(Utils::Format(Localization::Localize("phone_bonus_reward"), days));
    applyPhoneBonus();
    applyTabs();
    m_SubmitPhoneBtn->setInteractable(storage.InfoSMSFlag());
}

// Swaps the entry fields for the plain text once a detail is verified, and hides its reminders. It
// goes by the popup's own flags, so a caller has to set those first.
void UserContactInfoPopup::applyTabs()
{
    Scene::setActive(m_SubmitEmailBtn, !isEmailVerified);
    Scene::setActive(m_EmailInput, !isEmailVerified);
    // The parent is switched, so whatever surrounds the label goes with it.
    Scene::setActive(m_EmailText->parentItem(), isEmailVerified);
    for (const auto& badge : m_EmailReminders)
        Scene::setActive(badge, !isEmailVerified);

    for (const auto& badge : m_PhoneReminders)
        Scene::setActive(badge, !isPhoneVerified);
    // The other phone widgets are made with this label, so one test covers them.
    if (m_PhoneText) {
        Scene::setActive(m_SubmitPhoneBtn, !isPhoneVerified);
        Scene::setActive(m_InternationalCode, !isPhoneVerified);
        Scene::setActive(m_PhoneInput, !isPhoneVerified);
        Scene::setActive(m_PhoneText->parentItem(), isPhoneVerified);
    }
}

void UserContactInfoPopup::applyPreferenceBadges()
{
    const int pending = user().UserPendingPreferencesCount();
    for (const auto& badge : m_PreferenceReminders) {
        Scene::setActive(badge, pending > 0);
        // The label may sit in a hidden badge, so the search takes in inactive items. With nothing
        // pending the badge is hidden and its old number is left alone.
        if (auto* number = Scene::findInChildren<Label>(badge, Scene::Search::WithInactive); number && pending > 0)
            number->setText(QString::number(pending));
    }
}

// Not a mere query: a block also shows the notice and closes the popup, so callers must return at
// once. With a block until 12:30, a try at 12:29 is stopped and one at 12:30 goes through.
bool UserContactInfoPopup::isBlocked(int kind)
{
    const Storage& storage = Storage::GetInstance();
    // Any kind but Email is read as the phone.
    const QDateTime& until = kind == Email ? storage.EmailVerifyCodeBlockTime : storage.PhoneVerifyCodeBlockTime;
    if (Time::localNow() >= until)
        return false;
    showTextPopup(k_Wait);
    ClosePopup();
    return true;
}

void UserContactInfoPopup::onSubmitEmail()
{
    if (isBlocked(Email))
        return;
    email = m_EmailInput->text();
    // Checked before the spinner goes up, since a refused text sends no request that could end it.
    if (!Matches(k_EmailPattern, email))
        return showTextPopup("Email Incorrect Format");
    addSpinner();
    SocialEngine::backend().CallSubmitEmail(email);
}

void UserContactInfoPopup::onSubmitPhone()
{
    // The block is tested first, so its notice appears even when the phone page has not been made.
    if (isBlocked(Phone) || !m_PhoneInput)
        return;
    if (m_InternationalCode->text().isEmpty())
        return showTextPopup("enter_country_code");
    // A code typed for an earlier submission must not be left for the new one.
    if (m_VerifyCode)
        m_VerifyCode->setText({});
    // Country code "1" and number "555 0100" give "+1555 0100", which passes with exactly the
    // eight digits the pattern asks for at least; spaces and hyphens between digits are allowed.
    phone = "+" + m_InternationalCode->text() + m_PhoneInput->text();
    if (!Matches(k_PhonePattern, phone))
        return showTextPopup("Telephone Incorrect Format");
    addSpinner();
    SocialEngine::backend().CallSubmitPhone(phone);
}

void UserContactInfoPopup::onSubmitVerifyCode()
{
    // Before a submission is accepted there is no kind whose block could be tested.
    if ((currentlyVerifying == Email || currentlyVerifying == Phone) && isBlocked(currentlyVerifying))
        return;
    // Without the field the code is empty, which the six-digit pattern refuses.
    const QString code = m_VerifyCode ? m_VerifyCode->text() : QString();
    if (!Matches(k_CodePattern, code))
        return showTextPopup("enter_correct_info");
    addSpinner();
    SocialEngine::backend().CallVerifyPersonalInfo(code, currentlyVerifying == Email ? "email" : "telephone");
}

// Sorts the answers by "type": a submission opens the code page, a verification goes to onVerified
// or onVerifyRefused, and an SMS change closes its page and moves the switch.
void UserContactInfoPopup::onInfoUpdate(const Dict& reply)
{
    // The spinner went with the request, whether or not this popup was still there to hear its answer.
    const QString type = reply.get("type").text();
    const QString status = reply.get("status").text();
    if (type == "email" || type == "phone") {
        if (status == "ok") {
            // The page may have been opened again while the submission was out: it shows what was submitted.
            (type == "email" ? email : phone) = reply.get("value").text();
            // Shown before it is filled, because the first showing makes the label and the error
            // line; until then both are null.
            showVerifyPage(true);
            if (m_InfoToVerify)
                m_InfoToVerify->setPlainText(type == "email" ? email : phone);
            // Set only when the submission is accepted, so a refused one leaves the code page tied
            // to the kind it was waiting for.
            currentlyVerifying = type == "email" ? Email : Phone;
            if (m_ErrorMsg)
                m_ErrorMsg->setText({});
        } else if (status == "error") {
            showTextPopup(reply.get("msg").text());
        }
    } else if (type == "verify") {
        if (status == "ok")
            onVerified(reply.get("verify_type").text() == "email" ? Email : Phone);
        else if (status == "error")
            onVerifyRefused(reply);
        else
            showTextPopup("error_unknow");
    } else if (type == "SMS") {
        Scene::setActive(m_SMSPage, false);
        OnSlideOrClick();
    }
}

// The flag is set before applyTabs, which reads it, and the bonus is redrawn last, as the
// verification may have changed its status. Only a phone leads on to the SMS question.
void UserContactInfoPopup::onVerified(int kind)
{
    const Storage& storage = Storage::GetInstance();
    if (kind == Phone) {
        isPhoneVerified = true;
        phone = storage.UserPhone();
        showSMSPage();
        showVerifyPage(false);
        applyTabs();
        if (m_PhoneText)
            m_PhoneText->setPlainText(phone);
        applyPhoneBonus();
    } else {
        isEmailVerified = true;
        email = storage.UserEmail();
        showVerifyPage(false);
        applyTabs();
        m_EmailText->setPlainText(email);
        applyEmailBonus();
    }
}

void UserContactInfoPopup::onVerifyRefused(const Dict& reply)
{
    // The backend client keeps the block time of too many wrong codes.
    if (!reply.contains("error_code_num"))
        return;
    // Number 3 tells the player to wait, 2 warns of the attempts, and any other number gives the
    // general message.
    const int number = reply.get("error_code_num").toInt();
    if (m_ErrorMsg)
        m_ErrorMsg->setText(Localization::Localize(number == 3   ? k_Wait
                                                   : number == 2 ? QString("two_attempts")
                                                                 : QString("verify code is error")));
}

// Takes k_EmailCollect or k_PhoneCollect. The latter is "telephone", while the answer handled in
// onBonusCollected says "phone"; the two words must not be mixed up.
void UserContactInfoPopup::CallGetBonusCoin(const QString& collectType)
{
    addSpinner();
    SocialEngine::backend().CallCollectInfoBonus(collectType);
}

void UserContactInfoPopup::onBonusCollected(const Dict& reply)
{
    if (reply.get("type").text() == "phone")
        return applyPhoneBonus();
    if (reply.get("type").text() != "email")
        return;
    m_countDown.complete();
    // Runs the shown amount evenly down to zero in one second, so 500 reads 250 halfway. Fractions
    // are rounded for display only. The bonus state is redrawn at the end, so that the count is
    // seen first.
    m_countDown = Tween::value(this, currentAmount, 0, k_CountSeconds,
                               [this](double amount) {
                                   currentAmount = amount;
                                   if (m_CoinAmount)
                                       m_CoinAmount->setText(Utils::FormatNumber(std::round(amount)));
                               })
                      .ease(Ease::Linear)
                      .onComplete(this, [this] { applyEmailBonus(); });
    // The flying coins are an extra: without the effect or its flight part, the count goes on
    // alone.
    if (QQuickItem* coins = EffectManager::instance->Add("effect_coins", eEffectLayer::PopupEffect)) {
        if (auto* flight = Scene::find<FlightEffect>(coins)) {
            flight->m_StartObjectLabel = k_FlyStart;
            flight->m_StartAtStartObject = true;
            flight->m_PathList = {};
        }
    }
}

void UserContactInfoPopup::CallChangeSMSSetting()
{
    addSpinner();
    // Asks for the opposite of the stored choice: 0 becomes 1, anything else 0. The switch does
    // not move yet; it follows when the "SMS" answer reaches onInfoUpdate.
    SocialEngine::backend().CallUpdateSMSSetting(Storage::GetInstance().IsAlowSMS() == 0 ? 1 : 0);
}

// Moves the switch from where it stands to the stored choice, without changing that choice. A
// slide still under way is completed first, so two never pull at the switch.
void UserContactInfoPopup::OnSlideOrClick()
{
    m_ActiveTween.complete();
    if (!m_SMSSlider)
        return;
    const float to = static_cast<float>(Storage::GetInstance().IsAlowSMS());
    // The slider is held through a Ref and tested at each step, as it may be gone before the slide
    // ends.
    m_ActiveTween = Tween::value(this, m_SMSSlider->value(), to, k_SlideSeconds,
                                 [slider = Ref<Slider>(m_SMSSlider.get())](double value) {
                                     if (slider)
                                         slider->setValue(static_cast<float>(value));
                                 });
}

void UserContactInfoPopup::showSMSPage()
{
    // Has to be read before the page is shown, since showing it is what makes the slider. A slider
    // that already existed keeps its position.
    const bool isMade = m_SMSSlider.get() != nullptr;
    Scene::setActive(m_SMSPage, true);
    // Made just now, its switch starts where the player's choice stands.
    if (!isMade && m_SMSSlider)
        m_SMSSlider->setValue(static_cast<float>(Storage::GetInstance().IsAlowSMS()));
}

void UserContactInfoPopup::OnNoButton()
{
    Scene::setActive(m_SMSPage, false);
}

void UserContactInfoPopup::onBackButton()
{
    showVerifyPage(false);
}

void UserContactInfoPopup::showVerifyPage(bool show)
{
    Scene::setActive(m_VerifyPage, show);
}

void UserContactInfoPopup::showTab(QQuickItem* tab)
{
    // Shows one tab and hides the other two in the same pass.
    for (QQuickItem* each : {m_EmailTab.get(), m_PhoneTab.get(), m_PreferenceTab.get()})
        Scene::setActive(each, each == tab);
}

void UserContactInfoPopup::onEmailTab()
{
    showTab(m_EmailTab);
}

void UserContactInfoPopup::onPhoneTab()
{
    // Read before showTab, which makes the page on its first showing. Only then is it filled here;
    // later changes reach it through the event handlers.
    const bool isMade = m_PhoneText.get() != nullptr;
    showTab(m_PhoneTab);
    if (!isMade)
        applyPhonePage();
}

void UserContactInfoPopup::onPreferenceTab()
{
    showTab(m_PreferenceTab);
}

void UserContactInfoPopup::showTextPopup(const QString& message)
{
    ComPopupUtils::AddTextDialoguePopup(k_ErrorTitle, message, "bonus_link_error_button", true, true);
}

#include "moc_UserContactInfoPopup.cpp"
