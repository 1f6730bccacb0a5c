#pragma once

#include "engine/Engine.h"

class Button;
class PowerUpData;

/// A granted power-up. Its object is a `Button`, and takes the type's name.
class PowerupButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_IconImage);

    QString ID;
    QString Type;

    /// A tap disables the button and then calls `onUse`.
    void Init(const PowerUpData& data, std::function<void(const PowerupButton&)> onUse, const QString& id);
    void Disable();
    void DelayEnable();
    /// Pops and goes.
    void OnUsed();

private:
    Ref<Button> m_Button;
};
