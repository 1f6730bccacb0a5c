#pragma once

#include "engine/scene/Behaviour.h"

/// Fixes the process-wide settings at start, and tells the backend the player's language after every sign-in.
class SettingsManager : public Behaviour {
    Q_OBJECT

private:
    void onCreate() override;
    void onStart() override;
    void SaveLanguagesCode();
};
