/*
 * Lets a player give a club one or more multiples of a base donation value and shows how long
 * until donating is possible again. Init stores the club and the callbacks and prepares the steps;
 * onEnable then resets the slider, draws the state and asks for the next donation time. That time
 * arrives through the UIOnGetDonationNextTime event, which starts or hides a one-second countdown.
 * Slider moves pass through OnSelectStep, which caps the choice at m_LeftDonationTimes. A click
 * locks the button and hands the chosen step to the donation callback, and ShowResult unlocks it
 * and hides the page.
 */
#include "clubs/donation/UIDonationPage.h"

#include "clubs/help/UIClubTutorial.h"
#include "clubs/model/ClubMemberVO.h"
#include "clubs/model/ClubVO.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIDonationStep)
REGISTER_QML_TYPE(UIDonationPage)

namespace {

constexpr auto k_CoinSprite = "<sprite=\"po_coin\" index=0>";
constexpr auto k_DonationCoinSprite = "<sprite=\"donation_coin\" index=0>";
// Alpha of a step beyond the donations left; the player's coin balance plays no part in it.
constexpr float k_Unaffordable = 0.5f;

} // namespace

// Light and alpha are left as they were: CheckState sets them once the page is enabled.
void UIDonationStep::Init(int number, double coins)
{
    m_Num->setText(QString::number(number));
    m_Coins->setText(Utils::FormatBalance(coins) + k_CoinSprite);
    SetSelected(false);
}

void UIDonationStep::SetSelected(bool selected)
{
    Scene::setActive(m_CoinsHolder, selected);
}

void UIDonationStep::SetLight(bool lit)
{
    Scene::setActive(m_LightPoint, lit);
}

void UIDonationStep::SetAlpha(float alpha)
{
    m_Group->setAlpha(alpha);
}

void UIDonationPage::onCreate()
{
    // The listener lives from creation to destruction, not just while the page is visible, so the
    // handler must cope with an event that comes while it is hidden.
    Events::instance().AddListener<UIOnGetDonationNextTime>(
        this, [this](const UIOnGetDonationNextTime& event) { OnGetDonationNextTime(event); });
    m_DonationBtn->onClick.add(this, &UIDonationPage::OnClickDonation);
}

void UIDonationPage::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

// Has to run before the page is enabled, because onEnable returns at once without a club. It may
// run again for another club: the steps are collected afresh and the slider handler is replaced.
void UIDonationPage::Init(std::function<void(int)> donation, std::shared_ptr<ClubVO> club,
                          std::function<void(int)> getDonationNextTime, std::function<bool()> isDonating)
{
    m_IsDonating = std::move(isDonating);
    m_Donation = std::move(donation);
    m_Club = std::move(club);
    m_GetDonationNextTimeForUserId = std::move(getDonationNextTime);
    m_DonationSteps.clear();
    for (UIDonationStep* step : Scene::findAllInChildren<UIDonationStep>(item(), Scene::Search::WithInactive))
        m_DonationSteps.push_back(step);
    // Steps are numbered in the order the search returned them. With a base value of 50 they show
    // 50, 100, 150 and so on.
    for (int index = 0; index < m_DonationSteps.count(); ++index)
        m_DonationSteps[index]->Init(index + 1, m_Club->SelfDoantionValue * (index + 1));
    // Without a Self entry the player counts as having no donations left, which greys the page.
    m_LeftDonationTimes = m_Club->Self ? m_Club->Self->LeftDonationTimes : 0;
    m_MaxDonationTimes = m_Club->max_donation_times_24_hours;
    // Cleared first so that a second Init does not leave OnSelectStep attached twice.
    m_DonationBar->onValueChange.clear();
    m_DonationBar->onValueChange.add(this, &UIDonationPage::OnSelectStep);
    m_NextDonationTimeStr = m_Club->Self ? m_Club->Self->NextDonationTime : QString();
}

void UIDonationPage::onEnable()
{
    if (!m_Club)
        return;
    // Set without notifying, so OnSelectStep does not run; the fill bar and the step lights are
    // therefore reset by the two calls that follow.
    m_DonationBar->setValueWithoutNotify(0);
    m_FillBar->setValue(0);
    CheckState();
    m_Tutorial->ActiveTutorial();
    GetDonationTime();
    InitLevelInfo();
}

void UIDonationPage::onDisable()
{
    // Enabling the page asks for the time again, and the answer restarts the countdown if one is
    // needed.
    m_Countdown.cancel();
}

void UIDonationPage::GetDonationTime()
{
    if (m_GetDonationNextTimeForUserId)
        m_GetDonationNextTimeForUserId(-1);
}

void UIDonationPage::CheckState()
{
    for (int index = 0; index < m_DonationSteps.count(); ++index) {
        m_DonationSteps[index]->SetSelected(index == 0);
        m_DonationSteps[index]->SetLight(index == 0);
        // With 2 donations left, the steps at index 0 and 1 are opaque and those from index 2 on
        // are half transparent.
        m_DonationSteps[index]->SetAlpha(index < m_LeftDonationTimes ? 1.0f : k_Unaffordable);
    }
    const bool canDonate = m_LeftDonationTimes > 0;
    m_DonationBtnImage->setColor(canDonate ? QColor(Qt::white) : k_GreyColor);
    // The button stays clickable with no donations left, only grey, so that OnClickDonation can
    // explain the limit. Only a donation still under way locks it.
    m_DonationBtn->setInteractable(!(m_IsDonating && m_IsDonating()));
    m_DonationBar->setInteractable(canDonate);
}

int UIDonationPage::GetCurrentStep() const
{
    // With 5 positions the slider stops at 0, 0.25, 0.5, 0.75 and 1, giving 0, 1.25, 2.5, 3.75 and
    // 5, which round up to 0, 2, 3, 4 and 5. The 0 is then read as step 1.
    const int step = int(std::ceil(m_DonationBar->value() * float(m_DonationBar->numberOfSteps())));
    return step == 0 ? 1 : step;
}

void UIDonationPage::OnSelectStep(float value)
{
    const int chosen = GetCurrentStep();
    // A choice above the donations left is pulled back. With 2 left and 5 positions, step 4
    // becomes the value 1 / 4 = 0.25, which GetCurrentStep reads as step 2.
    if (m_LeftDonationTimes > 0 && m_LeftDonationTimes < chosen) {
        // At least 2, so the division by positions - 1 cannot be by zero.
        const int positions = std::max(2, m_DonationBar->numberOfSteps());
        m_DonationBar->setValueWithoutNotify(float(m_LeftDonationTimes - 1) / float(positions - 1));
        // The bar was moved silently, so the redraw is called by hand. It recurses only once,
        // since the new step equals the donations left.
        OnSelectStep(m_DonationBar->value());
        return;
    }
    for (int index = 0; index < m_DonationSteps.count(); ++index) {
        m_DonationSteps[index]->SetSelected(index == chosen - 1);
        // Lights add up while coins do not: choosing step 3 lights steps 1 to 3 but shows the
        // coins of step 3 alone.
        m_DonationSteps[index]->SetLight(index < chosen);
    }
    m_FillBar->setValue(value);
}

void UIDonationPage::OnClickDonation()
{
    if (m_LeftDonationTimes <= 0) {
        Events::instance().Raise(
            ShowScrollTips{{"message", Localization::Localize("club_chatview_tips_donation_maxtimes")
                                           .replace("[number]", QString::number(m_MaxDonationTimes))}});
        return;
    }
    // Locked before the callback runs, so that a ShowResult called from inside it has the last
    // word and the button does not stay locked.
    m_DonationBtn->setInteractable(false);
    if (m_Donation)
        m_Donation(GetCurrentStep());
}

void UIDonationPage::ShowResult(bool)
{
    m_DonationBtn->setInteractable(true);
    setActive(false);
}

void UIDonationPage::OnGetDonationNextTime(const GameEvent& event)
{
    m_NextDonationTimeStr = event.param["next_donation_time"].text();
    // Stops the earlier countdown first, so that repeated answers never leave two timers running.
    m_Countdown.cancel();
    if (m_LeftDonationTimes > 0) {
        Scene::setActive(m_DonationTimer, false);
        return;
    }
    Scene::setActive(m_DonationTimer, true);
    if (!m_NextDonationTimeStr.isEmpty()) {
        // A time that cannot be read is no time: the countdown then hides at its first update.
        m_NextDonationTime = DateText::parseUtc(m_NextDonationTimeStr).value_or(QDateTime());
    }
    // Draws the first value now instead of a second later. It may hide the timer at once, which is
    // why the next check looks at it again before repeating.
    UpdateCountdown();
    if (isActive() && Scene::isActive(m_DonationTimer))
        m_Countdown = callRepeating(1, 1, [this] { UpdateCountdown(); });
}

void UIDonationPage::UpdateCountdown()
{
    // Worked out anew from the server time at each tick, so late ticks do not add up to an error.
    // An invalid time counts as 0 and ends the countdown.
    const double remaining = m_NextDonationTime.isValid()
                                 ? double(Storage::GetInstance().ServerDateTime().msecsTo(m_NextDonationTime)) / 1000
                                 : 0;
    if (remaining <= 0) {
        m_Countdown.cancel();
        Scene::setActive(m_DonationTimer, false);
        return;
    }
    m_DonationTimerText->setPlainText(TimeUtils::FormatTimeKeepTwo(remaining));
}

// Uses m_Club unchecked, relying on the guard in onEnable.
void UIDonationPage::InitLevelInfo()
{
    QString hint;
    QString missing;
    if (const std::optional<ClubLevelVO> next = m_Club->NextLevelVO()) {
        hint = Localization::Localize("club_chat_view_donationpage_tips")
                   .replace("[level]", QString::number(next->level))
                   .replace("[number]", QString::number(next->max_members));
        // A next level at 10000 with 7500 already donated shows 2500.
        missing = QString::number(qint64(next->donation) - m_Club->donation);
        m_NextLevelText->setPlainText(Localization::Localize("club_chat_view_donationpage_next") + " " +
                                      QString::number(next->level));
        m_NextMaxMemberText->setPlainText(Localization::Localize("club_chat_view_donationpage_max") + " " +
                                          QString::number(next->max_members));
    }
    // Written even without a next level, so that an old hint is cleared.
    m_Desc->setPlainText(hint);
    if (const std::optional<ClubLevelVO> current = m_Club->CurrentLevelVO()) {
        m_CurrentLevelText->setPlainText(Localization::Localize("club_chat_view_donationpage_current") + " " +
                                         QString::number(current->level));
        m_CurrentMaxMemberText->setPlainText(Localization::Localize("club_chat_view_donationpage_max") + " " +
                                             QString::number(current->max_members));
    }
    m_DonationNumberText->setText("<size=46>" + Localization::Localize("club_chat_view_donationpage_left") +
                                  "</size>   " + missing + "   " + k_DonationCoinSprite);
}

#include "moc_UIDonationPage.cpp"
