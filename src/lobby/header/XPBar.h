// The widgets that show how far the player is through their level.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Image;
class Label;
class Slider;

/// A gauge with a label that a tap switches between per cent and the points still needed.
class ExperienceGauge : public Behaviour {
    Q_OBJECT

public:
    /// Unset, it is the label of this object.
    WIRED_OPTIONAL(Label*, m_Label);

    /// The player's fraction of the level. It announces a change since it was last asked.
    float UnformattedExp();
    void SetLabel();
    Q_INVOKABLE void OnClick();

protected:
    void onCreate() override;
    void followPlayer();
    void runToPlayer();
    virtual float shownFraction() const = 0;
    virtual void showFraction(float fraction) = 0;

private:
    bool m_ShowPercent = true;
    std::optional<float> beforeUnformattedExp;
    Tween m_run;
};

/// Fills an image, from the first news of the player on.
class XPBar : public ExperienceGauge {
    Q_OBJECT

public:
    WIRED(Image*, fillImage);

    void UpdatePorcess() { runToPlayer(); }

private:
    void onStart() override { followPlayer(); }
    float shownFraction() const override;
    void showFraction(float fraction) override;
};

/// Drives the slider that its label lies in, and is right from the beginning.
class XPText : public ExperienceGauge {
    Q_OBJECT

public:
    void UpdateSlider(bool animated);

private:
    void onCreate() override;
    float shownFraction() const override;
    void showFraction(float fraction) override;

    Ref<Slider> m_Slider;
};
