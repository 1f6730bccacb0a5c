/*
 * Asks for a birth date and sends the age worked out from it, or shows a countdown while the next
 * attempt is locked. The lists hold positions, which SelectYear and OnConfirm turn back into a
 * date. The verdict comes as an event, but its content is read from the shared age record, which
 * must therefore exist before the popup starts. OnConfirmAge then closes the gate, starts the
 * countdown or shows the tip.
 */
#include "account/age/AgePopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/AgeVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/Events.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/dropdowns/DropdownWithTitle.h"

#include <QTimeZone>

REGISTER_QML_TYPE(AgePopup)

namespace {

constexpr int k_Months = 12;

} // namespace

AgePopup::AgePopup()
{
    // Only an allowed answer or the logout takes the gate away.
    m_CanCloseByBackButton = false;
    m_AllowBackgroundClose = false;
}

void AgePopup::onStart()
{
    m_LogoutBtn->onClick.add(this, [] { SocialEngine::backend().Logout({}); });
    m_Age = SocialEngine::backend().AgeModel;
    if (!m_Age)
        throw Error("The age gate opened before the login reply");

    m_Month->ClearOptions();
    List<QString> months;
    for (int month = 1; month <= k_Months; ++month)
        months.push_back(Localization::Localize("month_" + QString::number(month)));
    m_Month->AddOptions(months);

    m_Year->ClearOptions();
    // Kept for SelectYear, so that the list and its reading agree even if the year turns while the
    // popup is open: with 2024, position 30 means 1994.
    m_CurrentYear = Time::localNow().date().year();
    List<QString> years;
    for (int i = 0; i < m_Years; ++i)
        years.push_back(QString::number(m_CurrentYear - i));
    m_Year->AddOptions(years);

    SetDays();
    m_Year->onValueChanged.add(this, [this](int) { SetDays(); });
    m_Month->onValueChanged.add(this, [this](int) { SetDays(); });
    m_ConfirmBtn->onClick.add(this, &AgePopup::OnConfirm);
    Events::instance().AddListener<ServerConfirmAgeEvent>(this, &AgePopup::OnConfirmAge);

    if (Storage::GetInstance().ServerTime > m_Age->NextConfirmTime)
        showEntry();
    else
        startCountDown();
}

void AgePopup::onDestroy()
{
    Events::instance().RemoveListener<ServerConfirmAgeEvent>(this, &AgePopup::OnConfirmAge);
}

int AgePopup::SelectYear() const
{
    return m_CurrentYear - m_Year->value();
}

// Refills the days for the chosen year and month, where month position 1 is February: 28 entries
// in 2023, 29 in 2024. It also takes down the tip of the last refusal.
void AgePopup::SetDays()
{
    Scene::setActive(m_TextTip, false);
    const int count = QDate(SelectYear(), m_Month->value() + 1, 1).daysInMonth();
    List<QString> days;
    for (int day = 1; day <= count; ++day)
        days.push_back(QString::number(day));
    m_Day->ClearOptions();
    m_Day->AddOptions(days);
    // The 31st kept through a change to April would be no date at all.
    if (m_Day->value() >= count)
        m_Day->setValue(count - 1);
    m_Day->RefreshShownValue();
}

void AgePopup::SetTime()
{
    double remaining = m_Age->NextConfirmTime - Storage::GetInstance().ServerTime;
    // The lock has run out: the entry view returns, and the label gets zero instead of a negative
    // time.
    if (remaining < 0) {
        m_countDown.cancel();
        showEntry();
        remaining = 0;
    }
    m_TextTimer->setText(Localization::Localize("lock_duration") + ": " + TimeUtils::FormatTimeToHms(remaining));
}

void AgePopup::OnConfirm()
{
    const QDate birth(SelectYear(), m_Month->value() + 1, m_Day->value() + 1);
    // Only the age leaves the popup, not the birth date.
    SocialEngine::backend().CallConfirmAge(AgeAt(birth, Time::localNow()));
}

int AgePopup::AgeAt(QDate birth, const QDateTime& now)
{
    const int years = now.date().year() - birth.year();
    // Qt moves 29 February to the 28th when the later year has none.
    const QDateTime birthday(birth.addYears(years), QTime(0, 0), now.timeZone());
    // Someone born on 15 June 2000 has a difference of 20 throughout 2020, but is 19 until
    // midnight begins 15 June.
    return birthday > now ? years - 1 : years;
}

void AgePopup::OnConfirmAge()
{
    if (m_Age->IsAllowed())
        return ClosePopup();
    if (m_Age->NextConfirmTime > Storage::GetInstance().ServerTime)
        startCountDown();
    else
        Scene::setActive(m_TextTip, true);
}

void AgePopup::ClosePopup()
{
    // Stops the ticks before the popup goes.
    m_countDown.cancel();
    BasicPopup::ClosePopup();
}

void AgePopup::showEntry()
{
    Scene::setActive(m_InputView, true);
    Scene::setActive(m_CountDownView, false);
}

void AgePopup::startCountDown()
{
    Scene::setActive(m_InputView, false);
    Scene::setActive(m_CountDownView, true);
    // A lock renewed during a countdown replaces the timer rather than adding a second. SetTime is
    // called directly so that the label is not left with an old time.
    m_countDown.cancel();
    SetTime();
    m_countDown = callRepeating(1, 1, [this] { SetTime(); });
}

#include "moc_AgePopup.cpp"
