#pragma once

#include "engine/scene/Behaviour.h"

/// Drives the testers' language buttons, LanguageButtons.qml. While they are active, their choice stands in for the
/// device's language.
class LanguageTester : public Behaviour {
    Q_OBJECT

public:
    /// Starts the game over. `language` is an `eLocalizationLanguages`.
    Q_INVOKABLE void choose(int language);

private:
    void onCreate() override;
};
