// What a template adds to a button: an animation, a tinted label, a sound of its own.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Animator;
class Button;
class Label;
class VOSource;

/// A click on its button plays the state "Animate" of every listed animator that is not in it already.
class ActivateAnimationButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<Animator*>, m_AnimatorsToTrigger);

private:
    void onStart() override;
};

/// Tints the label that it stands on after the state of the button around it.
class ButtonLable : public Behaviour {
    Q_OBJECT

public:
    WIRED(QColor, normalColor) = Qt::white;
    WIRED(QColor, highlightedColor) = Qt::white;
    WIRED(QColor, pressedColor) = Qt::lightGray;
    WIRED(QColor, disabledColor) = Qt::gray;
    WIRED(float, colorMultiplier) = 1;
    WIRED(float, fadeDuration) = 0.1f;

private:
    void onCreate() override;
    void onFrame() override;
    void onPointerMove();
    QColor tinted(const QColor& tint, float multiplier = 1) const;
    void fadeTo(const QColor& tint);

    Ref<Button> m_Button;
    Ref<Label> m_Text;
    QColor m_TextColor;
    /// Whether the button was interactable when last seen.
    bool tweenDelay = true;
    bool m_fingerInside = false;
    Tween m_fade;
};

class IAudioButton {
public:
    virtual VOSource* GetAudioSource() const = 0;

protected:
    ~IAudioButton() = default;
};

/// Plays a clip on its object's `VOSource` whenever its button is clicked.
class AudioButton : public Behaviour, public IAudioButton {
    Q_OBJECT

public:
    WIRED(AudioClip, m_ButtonClickSound);
    WIRED(bool, m_LoopSound) = false;
    /// On: the sound ends with the button. Off: it plays on when the button has gone.
    WIRED(bool, m_DontPlayOutsideOfButton) = false;

    VOSource* GetAudioSource() const override;

private:
    void onCreate() override;
    void PlaySound(const AudioClip& clip);
};
