#pragma once

#include "core/localization/Languages.h"
#include "engine/Engine.h"

class LocalizationImage;

/// One picture of a sprite bundle, in its languages.
class SpritesData : public Behaviour {
    Q_OBJECT
public:
    /// Off, the first picture serves every language.
    WIRED(bool, m_Localized) = true;
    WIRED(List<LocalizationImage*>, m_LocalizedImageArray);

    /// None when the language is missing.
    Sprite GetSprite(eLocalizationLanguages language) const;
};
