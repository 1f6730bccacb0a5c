// The room's side of the power-ups: granted, used, running, finished.
#include "rooms/blackout/Blackout.h"

#include "bingo/powerups/BlackoutPowerups.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "rooms/blackout/BlackoutCard.h"
#include "rooms/blackout/PartnerUI.h"
#include "rooms/blackout/PowerupBar.h"
#include "rooms/blackout/PowerupButton.h"
#include "rooms/connection/SFSMultiplayerServer.h"

namespace {

constexpr auto GET_POWERUP = "powerup_activate";
// In seconds, between the call of DelayMarkNumber and the mark.
constexpr double k_MarkDelay = 1;

} // namespace

void Blackout::GetPowerup(const Dict& reply)
{
    // OnSelectNumber passes its replies through here, and one without this key grants nothing.
    if (!reply.contains("getPowerupType"))
        return;
    const auto type = static_cast<PowerupType>(reply["getPowerupType"].toInt());
    const PowerUpData* data = PowerUpData::find(m_PowerUpsData, type);
    if (!data)
        return QA::Log("m_PowerupButtons. Return");

    auto* button = m_PowerupBtnTemplate.instantiate<PowerupButton>(m_PowerupPanel);
    button->Init(*data, guarded(this, std::bind_front(&Blackout::UsePowerup, this)), reply["powerupID"].text());

    const QString userID = reply["userID"].text();
    if (userID == Storage::GetInstance().UserID()) {
        playCommonSound(GET_POWERUP);
        // The list holds the player's own unused power-ups. While it has entries, OnSelectNumber
        // keeps the charger full.
        m_PowerupButtons.emplace_back(button);
        return m_PowerupBar->PlayPowerUpGet();
    }
    // A partner's power-up is there to be seen on the partner's panel, so its button is disabled.
    button->Disable();
    if (PartnerUI* panel = partnerShowing(userID))
        panel->AddAction(button->item());
    else
        Log::warning("play can't find int partners, id: " + userID);
}

void Blackout::UsePowerup(const PowerupButton& button)
{
    if (State != GameState::Playing)
        return;
    playCommonSound("useskill_effect");
    // This is just the request; the effect starts when OnUsePowerup receives a positive result.
    m_Server->UsePowerupByID(button.ID, button.Type);
}

void Blackout::OnUsePowerup(const Dict& reply)
{
    if (!reply["result"].toBool())
        return;
    std::shared_ptr<BlackoutPowerup> powerup;
    // Stays null if the power-up is of another kind. The code below then skips the start but still
    // plays the bar's animation.
    if (reply.contains("powerup"))
        powerup = std::dynamic_pointer_cast<BlackoutPowerup>(reply["powerup"].as<std::shared_ptr<PowerupVO>>());

    // A reply without a userID is treated as the player's own. A partner's use touches that
    // partner's panel alone and returns before the player's time or power-ups change.
    if (reply.contains("userID") && reply["userID"].text() != Storage::GetInstance().UserID()) {
        if (PartnerUI* panel = partnerShowing(reply["userID"].text())) {
            if (reply.contains("time_left")) {
                QA::Log("after use powerup: " + reply["time_left"].text());
                panel->SetTime(reply["time_left"].toFloat());
            }
            panel->PauseTimer(powerup.get());
        }
        return;
    }
    if (State != GameState::Playing)
        return;

    takeLeftTime(reply);
    if (powerup) {
        // Listed before it is activated, so that a power-up which finishes within OnActive can
        // already be found and removed by OnFinishPowerup.
        m_Powerups.push_back(powerup);
        powerup->OnActive(*this);
        emit powerupStarted(nameOf(powerup->Type));
        emit runningPowerupsChanged();
    }
    m_PowerupBar->PlayPowerUpIng();
}

void Blackout::OnFinishPowerup(const BlackoutPowerup& powerup)
{
    // The list may hold the last reference.
    const QString id = powerup.ID;
    // Compared by address, so another running power-up of the same type stays. After this line the
    // parameter may refer to a destroyed object, and only the copied id may be used.
    m_Powerups.removeIf([&](const auto& running) { return running.get() == &powerup; });
    emit runningPowerupsChanged();

    PowerupButton* button = m_PowerupButtons.firstWhere([&](const PowerupButton* each) { return each->ID == id; });
    if (!button)
        return QA::LogError("OnUsePowerup powerupButton == null");
    QA::Log("m_PowerupButtons.Remove");
    m_PowerupButtons.removeOne(button);
    button->OnUsed();
    m_PowerupBar->PlayPowerUpOver();
    m_PowerupBar->SetValue(0);
}

std::shared_ptr<BlackoutPowerup> Blackout::firstRunning(PowerupType type) const
{
    return m_Powerups.firstWhere([type](const auto& powerup) { return powerup->Type == type; });
}

void Blackout::endFirstRunning(PowerupType type)
{
    // The local shared pointer keeps the power-up alive through CleanUp, even if it is taken off
    // the list meanwhile.
    if (const auto powerup = firstRunning(type))
        powerup->CleanUp();
}

void Blackout::endAllPowerups()
{
    GoldBallTime = FreezeTime = DoubleScoreTime = 0;
    // The list is emptied before the loop, so a CleanUp that leads to OnFinishPowerup cannot
    // change what is being walked over.
    for (const auto& powerup : std::exchange(m_Powerups, {}))
        powerup->CleanUp();
}

void Blackout::runPowerupTimers()
{
    const auto countDown = [this](float& seconds, PowerupType type) {
        // Fires once, in the frame that crosses zero: 0.01 s left and a frame of 0.016 s gives
        // -0.006 and ends the power-up, and the next frame fails the first test.
        if (seconds > 0 && (seconds -= Time::delta()) <= 0)
            endFirstRunning(type);
    };
    countDown(GoldBallTime, PowerupType::chooseOneFromMulti);
    countDown(DoubleScoreTime, PowerupType::doublePoints);
    countDown(FreezeTime, PowerupType::freezeTime);
}

bool Blackout::isMarkingByHand() const
{
    const auto powerup = std::dynamic_pointer_cast<ManualMarkPowerup>(firstRunning(PowerupType::manualMark));
    // Being listed is not enough, as the power-up must also be active. With none running the cast
    // gives null and the answer is false.
    return powerup && powerup->IsActive;
}

bool Blackout::isOutOfTime(PowerupType type) const
{
    switch (type) {
    case PowerupType::chooseOneFromMulti: return GoldBallTime <= 0;
    case PowerupType::doublePoints: return DoubleScoreTime <= 0;
    case PowerupType::freezeTime: return FreezeTime <= 0;
    // The other types have no timer here, so they count as running for as long as they are listed.
    default: return false;
    }
}

QStringList Blackout::runningPowerups() const
{
    QStringList types;
    for (const auto& powerup : m_Powerups) {
        // Two of a kind share one timer, which ends only the first; the second stays listed until the round is over.
        if (!isOutOfTime(powerup->Type))
            types.append(nameOf(powerup->Type));
    }
    return types;
}

void Blackout::TriggerPowerup(const Dict& table)
{
    m_Server->TriggerPowerUp(table);
}

void Blackout::AddFreezeTime(float seconds)
{
    // Time is added to what is left: 4 s remaining and 10 s more make 14 s.
    FreezeTime += seconds;
    QA::Log("FreezeTime: " + Value(FreezeTime).text());
}

void Blackout::AddDoubleScoreTime(float seconds)
{
    DoubleScoreTime += seconds;
    QA::Log("DoubleScoreTime: " + Value(DoubleScoreTime).text());
}

// The icon is taken by value because the coroutine outlives the call, and a reference might be
// gone after the wait.
Task Blackout::DelayMarkNumber(int cardIndex, int gridIndex, Sprite icon)
{
    co_await Wait::seconds(k_MarkDelay);
    // A quick player may have asked for the next round by now.
    if (State == GameState::Ready || State == GameState::Wait || !CardVOs[cardIndex]->SelectNumber(gridIndex))
        co_return;
    UICards[cardIndex]->SetFree(gridIndex, icon);
    // Needs the mark that SelectNumber has just put into the data, as a power-up's mark can
    // complete a pattern like any daub.
    CheckCard(cardIndex, gridIndex);
}

void Blackout::PlayPowerupSound(const AudioClip& clip)
{
    // Has a source of its own, apart from m_VOSource, which speaks the called numbers.
    m_PowerupVOSource->PlayVO(clip, true);
}

void Blackout::SetMaxCharger()
{
    m_PowerupBar->SetMax();
}

void Blackout::UpdateCharger(double fraction)
{
    m_PowerupBar->SetValue(fraction);
}
