// The classic room's charge bar, and the power-ups that it yields.
#include "rooms/classic/Multiplayer.h"

#include "bingo/powerups/PowerupVO.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "rooms/classic/MultiplayerCard.h"
#include "rooms/connection/SFSMultiplayerServer.h"

namespace {

constexpr float k_ChargeTime = 0.5f;
constexpr float k_LuckyBallScale = 1.3f;
constexpr auto POWERUP_ACTIVATE = "powerup_activate";

} // namespace

void Multiplayer::flyCharge(Vec2 start)
{
    // A daub may come while the icon still flies. Without this, the old flight would go on pulling
    // at the icon and hide it in the middle of the new one.
    Tween::killAll(m_ChargeIcon);
    Scene::setActive(m_ChargeIcon, true);
    Transform(m_ChargeIcon).setPosition(start);
    Tween::move(m_ChargeIcon, Transform(m_PowerUpBtn).position(), k_ChargeTime).onComplete(this, [this] {
        Scene::setActive(m_ChargeIcon, false);
    });
}

void Multiplayer::OnSelectNumber(const Dict& reply)
{
    // The type is stored first because `UpdateCharger` looks up the icon by it. A reply without a
    // type keeps the earlier one.
    if (reply.contains("powerupType"))
        m_SelectPowerUp = static_cast<PowerupType>(reply["powerupType"].toInt());
    UpdateCharger(reply["energy"].toDouble());
}

void Multiplayer::UpdateCharger(double energy)
{
    // While a power-up is ready and unused, further energy is ignored, so its icon and the full
    // bar stay as they are.
    if (Scene::isActive(m_PowerUpBtn) && m_PowerUpBtn->isInteractable())
        return;
    // An energy of 0.4 just moves the bar to 0.4; 1.2 also offers the power-up, and the bar stops
    // at 1. If the type has no data, neither the button nor the bar changes.
    if (energy >= 1) {
        const PowerUpData* data = PowerUpData::find(m_PowerUpsData, m_SelectPowerUp);
        if (!data)
            return QA::Log("error type: " + nameOf(m_SelectPowerUp));
        Scene::setActive(m_PowerUpBtn, true);
        m_PowerUpBtn->setInteractable(true);
        m_PowerUpIcon->setSprite(data->m_Icon);
    }
    moveChargeBar(std::min(energy, 1.0));
}

void Multiplayer::moveChargeBar(double target)
{
    // The old movement is dropped where it stands, so the new one starts from the value on
    // display: stopped at 0.3 with a target of 0.7, the bar runs from 0.3 to 0.7.
    m_Charging.kill();
    m_Charging = Tween::value(this, m_ChargeBar->value(), target, k_ChargeTime,
                              [this](double value) { m_ChargeBar->setValue(static_cast<float>(value)); });
    m_Charging.onComplete(this, [this] { Scene::setActive(m_ChargeParticle, false); });
    Scene::setActive(m_ChargeParticle, true);
}

void Multiplayer::onPowerupPressed()
{
    UsePowerup(nameOf(m_SelectPowerUp));
    // The button stays disabled until `OnUsePowerup` has the answer: a refusal enables it again, a
    // success hides it.
    m_PowerUpBtn->setInteractable(false);
    m_VOSource->PlayOneShotVO(Sounds.GetSoundByKey(POWERUP_ACTIVATE), true);
}

void Multiplayer::UsePowerup(const QString& name)
{
    m_Server->UsePowerup(name);
}

void Multiplayer::OnUsePowerup(const Dict& reply)
{
    if (!reply["result"].toBool())
        return m_PowerUpBtn->setInteractable(true);
    // Once the button is hidden, `UpdateCharger` accepts energy again and the next charge can
    // begin.
    Scene::setActive(m_PowerUpBtn, false);
    moveChargeBar(0);
    if (!reply.contains("powerup"))
        return;

    const auto powerup = reply["powerup"].as<std::shared_ptr<PowerupVO>>();
    // At most one power-up of a type is held. The older one is cleaned up before the new one
    // starts, so that its cleaning cannot undo the new one's effect.
    if (const auto older = m_Powerups.firstWhere([&](const auto& held) { return held->Type == powerup->Type; })) {
        older->CleanUp();
        m_Powerups.removeOne(older);
    }
    m_Powerups.push_back(powerup);
    powerup->OnActive();
    emit powerupStarted(nameOf(powerup->Type));
}

void Multiplayer::endAllPowerups()
{
    // The list is emptied before the first `CleanUp`, so the loop runs over its own copy and a
    // change to `m_Powerups` cannot disturb it.
    for (const std::shared_ptr<PowerupVO>& powerup : std::exchange(m_Powerups, {}))
        powerup->CleanUp();
}

void Multiplayer::TriggerPowrup(const Dict& table)
{
    m_Server->TriggerPowerUp(table);
}

LuckyBall* Multiplayer::LuckBallFly(const Template& ball, int number)
{
    auto* lucky = ball.instantiate<LuckyBall>(m_PowerUpBtn->parentItem());
    // The ball is placed before `Init`, because its flight starts from where it is. The caller
    // gets the ball, to end it with `EndAnimation` or `ChangeToCoin`.
    lucky->transform().setLocalPosition({});
    lucky->transform().setScale(k_LuckyBallScale);
    lucky->Init(Transform(m_LuckyBall).position(), number);
    return lucky;
}
