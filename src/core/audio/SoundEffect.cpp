/*
 * Plays sounds on an object's own source when it becomes active, as far as the effects switch
 * allows. The shared base listens to the switch while enabled, so an override of onEnable has to
 * call it to keep that subscription. PreloadedAudioSource stands apart and does not consult the
 * switch.
 */
#include "core/audio/SoundEffect.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

REGISTER_QML_TYPE(SoundEffect)
REGISTER_QML_TYPE(RandomSoundEffect)
REGISTER_QML_TYPE(SpawnSoundEffect)
REGISTER_QML_TYPE(PreloadedAudioSource)

void SwitchedSoundEffect::onEnable()
{
    SoundManager::OnSFXChanged.add(this, [this](bool enabled) {
        if (enabled)
            onEffectsSwitchedOn();
        else
            source().stop();
    });
}

void SwitchedSoundEffect::onDisable()
{
    SoundManager::OnSFXChanged.remove(this);
}

void SoundEffect::onEnable()
{
    SwitchedSoundEffect::onEnable();
    if (playOnAwake)
        PlaySound();
}

void SoundEffect::onEffectsSwitchedOn()
{
    // Only a loop is taken up again; a single sound that was cut off is not played late.
    if (playOnAwake && source().loop())
        source().play();
}

void SoundEffect::PlaySound()
{
    if (SoundManager::effectsAreOn() && !(source().loop() && source().isPlaying()))
        source().play();
}

void SoundEffect::StopSound()
{
    source().stop();
}

void RandomSoundEffect::onEnable()
{
    SwitchedSoundEffect::onEnable();
    m_played = false;
}

void RandomSoundEffect::onFrame()
{
    if (playOnAwake && !m_played)
        PlayRandomSound();
}

void RandomSoundEffect::PlayRandomSound()
{
    // Set before the switch is checked, so an activation while effects are off is used up and does
    // not sound later.
    m_played = true;
    if (!SoundManager::effectsAreOn() || clips.empty())
        return;
    source().setLoop(false);
    source().playOneShot(anyOf(clips));
}

void SpawnSoundEffect::onEnable()
{
    SwitchedSoundEffect::onEnable();
    if (SoundManager::effectsAreOn() && transform().position().x() > 0)
        source().play();
}

void PreloadedAudioSource::onCreate()
{
    // The source's own volume is saved before it is silenced, so that Play can restore it.
    m_volume = source().volume();
    source().setVolume(0);
}

void PreloadedAudioSource::Play()
{
    source().setTime(0);
    source().setVolume(m_volume);
    source().play();
}

#include "moc_SoundEffect.cpp"
