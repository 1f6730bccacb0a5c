/*
 * Shows a past round with its age and, for a win, lets the player collect the award. A tap raises
 * UICollectReward and puts up a wait effect. The server's reply takes the effect down, and a
 * success for this round switches the view to collected and plays the coins.
 */
#include "rooms/blackout/purchase/MessageUI.h"

#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/CoinsEffect.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(MessageUI)
REGISTER_QML_TYPE(WinMessageUI)

void MessageUI::Init(const RoundVO& round)
{
    Round = round;
    UpdateShowTime();
}

void MessageUI::UpdateShowTime()
{
    constexpr qint64 minute = 60;
    constexpr qint64 hour = 60 * minute;
    constexpr qint64 day = 24 * hour;
    // The age is in seconds. A date that cannot be parsed counts as now and reads as one minute.
    const qint64 age = DateText::parseUtc(Round.CreateAt).value_or(Time::utcNow()).secsTo(Time::utcNow());
    const auto show = [this](const char* key, qint64 count) {
        m_Timer->setText(Utils::Format(Localization::Localize(key), count));
    };

    // The limits are exclusive: 86400 seconds still reads as 24 hours, and 90000 as 1 day.
    if (age > day)
        show("x_days_ago", age / day);
    else if (age > hour)
        show("x_hours_ago", age / hour);
    else
        show("x_minutes_ago", std::max<qint64>(1, age / minute));
}

void WinMessageUI::Init(const RoundVO& round)
{
    MessageUI::Init(round);
    m_Reward->setText(Utils::FormatBalance(static_cast<double>(round.Award)));
    showCollected();
    // A collected round needs neither the button nor the reply.
    if (round.Collected)
        return;

    Events::instance().AddListener(this, &WinMessageUI::OnCollectReward);
    m_CollectBtn->onClick.add(this, [this] {
        Events::instance().Raise(UICollectReward{{"collectID", Round.ID}});
        EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
    });
}

void WinMessageUI::showCollected()
{
    Scene::setActive(m_CollectBtn, !Round.Collected);
    Scene::setActive(m_CollectedObj, Round.Collected);
}

void WinMessageUI::OnCollectReward(const ServerCollectReward& reply)
{
    // Taken down before the checks, so a refused claim also ends the wait.
    EffectManager::instance->removeByName(EffectNameConstants::m_EffectWait);
    if (!reply.param["result"].toBool() || reply.param["collectID"].text() != Round.ID)
        return;
    // A repeated reply would otherwise play the coins again.
    Events::instance().RemoveListeners(this);
    Round.Collected = true;
    showCollected();

    const QQuickItem* coins = EffectManager::instance->Add("effect_coins", eEffectLayer::PopupEffect);
    if (const auto& path = Scene::require<CoinsEffect>(coins)->m_PathList; !path.empty())
        Transform(path.front()).setPosition(Transform(m_Reward).position());
}

#include "moc_MessageUI.cpp"
