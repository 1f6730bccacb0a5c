/*
 * Reacts to a button's events with animations, label colours and sounds. The label's colour is a
 * product of its original colour and the tint for the present state: a press sets it at once,
 * while other changes fade. Touches arrive as events, but a change of interactability is looked
 * for on every frame.
 */
#include "ui/dressing/ButtonDressing.h"

#include "core/audio/VOSource.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

#include <QVector4D>

REGISTER_QML_TYPE(ActivateAnimationButton)
REGISTER_QML_TYPE(ButtonLable)
REGISTER_QML_TYPE(AudioButton)

namespace {

QVector4D channelsOf(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// Clamping is needed because a multiplier above 1 can leave the range: 0.8 times 1.5 is 1.2 and
// becomes 1.
QColor colorOf(const QVector4D& channels)
{
    return QColor::fromRgbF(Math::clamp01(channels.x()), Math::clamp01(channels.y()), Math::clamp01(channels.z()),
                            Math::clamp01(channels.w()));
}

} // namespace

void ActivateAnimationButton::onStart()
{
    require<Button>()->onClick.add(this, [this] {
        for (const Ref<Animator>& animator : m_AnimatorsToTrigger) {
            if (animator->currentState() != "Animate")
                animator->play("Animate");
        }
    });
}

void ButtonLable::onCreate()
{
    m_Button = findInParents<Button>();
    m_Text = require<Label>();
    // Kept once, so that each tint starts from the original colour and tints do not pile up.
    m_TextColor = m_Text->color();

    // A button that is not interactable reports no touches.
    m_Button->onPointerDown.add(this, [this](Vec2) {
        m_fingerInside = true;
        // A running fade would otherwise overwrite the pressed colour on its next step.
        m_fade.kill();
        m_Text->setColor(tinted(pressedColor, colorMultiplier));
    });
    m_Button->onPointerMove.add(this, [this](Vec2) { onPointerMove(); });
    m_Button->onPointerUp.add(this, [this](Vec2) {
        if (m_Button->isInteractable())
            fadeTo(highlightedColor);
    });
}

// Moves within the button or outside it change nothing; a fade starts only when the pressed state
// flips.
void ButtonLable::onPointerMove()
{
    const bool inside = m_Button->isPressed();
    if (std::exchange(m_fingerInside, inside) != inside && m_Button->isInteractable())
        fadeTo(inside ? highlightedColor : normalColor);
}

void ButtonLable::onFrame()
{
    const bool interactable = m_Button->isInteractable();
    // Acts on a change only, or the fade would restart on every frame. As the flag starts out
    // true, a button that is disabled from the beginning fades on the first frame.
    if (std::exchange(tweenDelay, interactable) != interactable)
        fadeTo(interactable ? normalColor : disabledColor);
}

// Multiplies channel by channel, alpha included: 0.5 in the label, 0.5 in the tint and a
// multiplier of 2 give 0.5.
QColor ButtonLable::tinted(const QColor& tint, float multiplier) const
{
    return colorOf(channelsOf(m_TextColor) * channelsOf(tint) * multiplier);
}

void ButtonLable::fadeTo(const QColor& tint)
{
    // Starts from the colour shown now, so a fade that interrupts another goes on without a jump.
    const auto blend = [this, from = channelsOf(m_Text->color()), to = channelsOf(tinted(tint))](double t) {
        m_Text->setColor(colorOf(Math::lerp(from, to, static_cast<float>(t))));
    };
    m_fade.kill();
    m_fade = Tween::value(this, 0, 1, fadeDuration, blend).ease(Ease::Linear).realTime();
}

VOSource* AudioButton::GetAudioSource() const
{
    return require<VOSource>();
}

void AudioButton::onCreate()
{
    require<Button>()->onClick.add(this, [this] { PlaySound(m_ButtonClickSound); });
}

void AudioButton::PlaySound(const AudioClip& clip)
{
    // Looping takes precedence; `m_DontPlayOutsideOfButton` counts only when it is off.
    if (m_LoopSound)
        GetAudioSource()->PlayLoopDelayVO(clip, true, 0);
    else if (m_DontPlayOutsideOfButton)
        GetAudioSource()->PlayVO(clip, true, 1.0f);
    else
        GetAudioSource()->PlayAndDispose(clip);
}

#include "moc_ButtonDressing.cpp"
