/*
 * Counts a random wait down and then tries a random chatter clip; if the source is busy the clip
 * is dropped, and a new wait starts either way.
 */
#include "core/audio/VOSourceButton.h"

REGISTER_QML_TYPE(VOSourceButton)

void VOSourceButton::onFrame()
{
    if (chatterSounds.empty())
        return;
    m_chatterTimer -= Time::delta();
    if (m_chatterTimer <= 0) {
        PlayRandomVO(chatterSounds);
        restartChatterTimer();
    }
}

void VOSourceButton::restartChatterTimer()
{
    m_chatterTimer = Random::range(minTimeBetweenChatter, maxTimeBetweenChatter);
}

#include "moc_VOSourceButton.cpp"
