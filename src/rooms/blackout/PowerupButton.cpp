/*
 * Puts a power-up's icon on a button and passes its tap to the given callback. Init must come
 * before Disable and DelayEnable, which use the button it finds.
 */
#include "rooms/blackout/PowerupButton.h"

#include "bingo/powerups/PowerUpData.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(PowerupButton)

void PowerupButton::Init(const PowerUpData& data, std::function<void(const PowerupButton&)> onUse, const QString& id)
{
    ID = id;
    Type = data.typeName();
    setName(Type);
    m_IconImage->setSprite(data.m_Icon);
    m_Button = require<Button>();
    m_Button->onClick.add(this, [this, onUse = std::move(onUse)] {
        // Disabled first, so a DelayEnable called from onUse is not undone.
        Disable();
        onUse(*this);
    });
}

void PowerupButton::Disable()
{
    m_Button->setInteractable(false);
}

void PowerupButton::DelayEnable()
{
    m_Button->setInteractable(true);
}

void PowerupButton::OnUsed()
{
    // The object is destroyed on completion, after 0.27 seconds, because the tweens need it until
    // then.
    Tween::sequence(this)
        .append(Tween::scale(item(), 1.2f, 0.12f))
        .append(Tween::scale(item(), 0.5f, 0.15f))
        .onComplete(this, [this] { destroyObject(); });
}

#include "moc_PowerupButton.cpp"
