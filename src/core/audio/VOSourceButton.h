#pragma once

#include "core/audio/VOPlayer.h"

/// The sound of a button: `initAudio` on `OnClick`, and idle chatter now and then.
class VOSourceButton : public VOPlayer {
    Q_OBJECT
public:
    WIRED(List<AudioClip>, chatterSounds);
    WIRED(float, minTimeBetweenChatter) = 3;
    WIRED(float, maxTimeBetweenChatter) = 10;

    void OnClick() { PlayVO(initAudio, true); }
    /// `OnClick`, by a name that QML can call.
    Q_INVOKABLE void click() { OnClick(); }

protected:
    void onStart() override { restartChatterTimer(); }
    void onFrame() override;

private:
    void restartChatterTimer();

    float m_chatterTimer = 0;
};
