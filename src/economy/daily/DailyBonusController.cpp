/*
 * Fills the daily bonus calendar from its model and passes the player's collect on to it. The
 * model is built from the stored user data when the controller is created; without that data or a
 * current day, the tiles and week points are left as they are. A tap on collect goes to the model,
 * whose onCollected then plays the coin effect and closes the popup.
 */
#include "economy/daily/DailyBonusController.h"

#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "economy/rewards/RewardItem.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/BasicPopup.h"

REGISTER_QML_TYPE(DailyBonusDay)
REGISTER_QML_TYPE(DailyBonusWeekPoint)
REGISTER_QML_TYPE(DailyBonusController)

namespace {

constexpr int k_DaysInWeek = 7;

} // namespace

void DailyBonusDay::Init(const DailyBonusModel::Day& day)
{
    DailyBonusDayVo = day;
    // A null day hides the tile, and its labels are left untouched.
    if (!day) {
        setActive(false);
        return;
    }
    const QString title = day->IsToday ? Localization::Localize("daily_bonus_to_day")
                                       : Localization::Localize("daily_bonus_day") + " " + QString::number(day->Day);
    // Each label gets the same title, so it is right whichever background is switched on below.
    for (Label* label : {m_DayText.get(), m_TodayText.get(), m_BeforeTodayText.get()})
        label->setText(title);

    // The last reward that is not a wheel stands for the day; a wheel has a picture of its own in the template.
    for (auto item = day->RewardItems.rbegin(); item != day->RewardItems.rend(); ++item) {
        // When the day holds nothing but wheels, the label keeps the text it had.
        if (!DailyBonusModel::IsWheel(**item)) {
            m_RewardsText->setText((*item)->GetIconAndValue());
            break;
        }
    }
    Scene::setActive(m_TodayBg, day->IsToday);
    // This background marks the days still to come: the model sets IsCollected on the days listed
    // ahead of today's.
    Scene::setActive(m_BeforeTodayBg, !day->IsCollected && !day->IsToday);
    Scene::setActive(m_CollectedImage, day->IsCollected);
}

void DailyBonusWeekPoint::Init(const DailyBonusModel::Day& day)
{
    // The day itself must not be null here; only its weekly rewards may be missing, and then the
    // text stays.
    if (!day->WeeklyRewardItems)
        return;
    QStringList rewards;
    for (const auto& item : *day->WeeklyRewardItems)
        rewards.append(item->GetIconAndValue());
    m_RewardText->setText(rewards.join("   "));
}

// Sets each of the state images, so it also takes back an open state set earlier.
void DailyBonusWeekPoint::SetCurrent(bool isCurrent)
{
    Scene::setActive(m_LightBgImage, isCurrent);
    Scene::setActive(m_UnlockStateImage, isCurrent);
    Scene::setActive(m_LockStateImage, !isCurrent);
    Scene::setActive(m_OpenStateImage, false);
}

void DailyBonusWeekPoint::SetCollectWeekReward(bool isCollected)
{
    // False changes nothing, so this must run after SetCurrent, whose locked or unlocked picture
    // it replaces with the open one.
    if (!isCollected)
        return;
    Scene::setActive(m_LightBgImage, true);
    Scene::setActive(m_OpenStateImage, true);
    Scene::setActive(m_UnlockStateImage, false);
    Scene::setActive(m_LockStateImage, false);
}

void DailyBonusController::onCreate()
{
    if (const auto userData = Storage::GetInstance().m_UserDataDictionary)
        m_Model = std::make_unique<DailyBonusModel>(*userData);
    m_CollectBtn->onClick.add(this, &DailyBonusController::ClickCollect);
    // Only the answer to this calendar's own collect closes it: other wheels answer with the same event.
    if (m_Model)
        m_Model->onCollected.add(this, &DailyBonusController::Close);
}

void DailyBonusController::onStart()
{
    // Both lists below read the current day without checking it again.
    if (!m_Model || !m_Model->CurrentDailyBonusDay)
        return;
    InitDaysList();
    InitWeekList();
}

void DailyBonusController::InitDaysList()
{
    const int today = m_Model->CurrentDailyBonusDay->Day;
    // Index of the first day on today's page: day 7 gives 6 / 7 * 7 = 0, and day 10 gives 9 / 7 *
    // 7 = 7, so the page starts with the eighth entry. The maximum keeps a negative day number
    // from becoming a negative index.
    const int first = std::max(0, (today - 1) / k_DaysInWeek * k_DaysInWeek);
    for (int tile = 0; tile < m_DaysGroup.count() && m_Model->Days.hasIndex(first + tile); ++tile)
        m_DaysGroup[tile]->Init(m_Model->Days[first + tile]);
}

void DailyBonusController::InitWeekList()
{
    const int today = m_Model->CurrentDailyBonusDay->Day;
    // Index 6 of each week is its seventh day, which carries the weekly reward; a week without
    // that entry ends the loop.
    for (int week = 0; week < m_WeekPointGroup.count() && m_Model->Days.hasIndex(week * k_DaysInWeek + 6); ++week) {
        DailyBonusWeekPoint* point = m_WeekPointGroup[week];
        point->Init(m_Model->Days[week * k_DaysInWeek + 6]);
        // On day 14 the first bound is 14 / 7 = 2 and the second 13 / 7 = 1: week 0 is open and
        // week 1 just reached. On day 15 both bounds are 2, and week 1 opens too.
        point->SetCurrent(week < today / k_DaysInWeek);
        point->SetCollectWeekReward(week < (today - 1) / k_DaysInWeek);
    }
}

void DailyBonusController::ClickCollect()
{
    if (m_Model)
        m_Model->CallCollectBonus();
}

void DailyBonusController::ClickClose()
{
    if (BasicPopup* popup = findInParents<BasicPopup>())
        popup->ClosePopup();
}

// The model has applied what the answer pays; the calendar only shows the coins fly.
void DailyBonusController::Close()
{
    EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    ClickClose();
}

#include "moc_DailyBonusController.cpp"
