#pragma once

#include "engine/scene/Behaviour.h"

#include "economy/daily/DailyBonusModel.h"

class Button;
class Image;
class Label;

/// One day of the calendar's page.
class DailyBonusDay : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_DayBg);
    WIRED(Label*, m_DayText);
    WIRED(QQuickItem*, m_TodayBg);
    WIRED(Label*, m_TodayText);
    WIRED(QQuickItem*, m_BeforeTodayBg);
    WIRED(Label*, m_BeforeTodayText);
    WIRED(Image*, m_RewardIron);
    WIRED(Label*, m_RewardsText);
    WIRED(QQuickItem*, m_CollectedImage);

    void Init(const DailyBonusModel::Day& day);

    DailyBonusModel::Day DailyBonusDayVo;
};

/// The extra reward at the end of a week: locked, reached on the week's last day, or opened once it is past.
class DailyBonusWeekPoint : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_GreyBgImage);
    WIRED(Image*, m_LightBgImage);
    WIRED(Image*, m_OpenStateImage);
    WIRED(Image*, m_UnlockStateImage);
    WIRED(Image*, m_LockStateImage);
    WIRED(Label*, m_RewardText);

    void Init(const DailyBonusModel::Day& day);
    void SetCurrent(bool isCurrent);
    void SetCollectWeekReward(bool isCollected);
};

/// The daily bonus calendar: the page of seven days around today, the week points of the whole calendar, and the
/// collect of today's reward.
class DailyBonusController : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<DailyBonusDay*>, m_DaysGroup);
    WIRED(List<DailyBonusWeekPoint*>, m_WeekPointGroup);
    WIRED(Button*, m_CollectBtn);

    Q_INVOKABLE void ClickCollect();
    Q_INVOKABLE void ClickClose();
    void Close();
    void InitDaysList();
    void InitWeekList();

    std::unique_ptr<DailyBonusModel> m_Model;

private:
    void onCreate() override;
    void onStart() override;
};
