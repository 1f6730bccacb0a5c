/*
 * Picks the picture for a language by scanning the wired list in order, so the earliest of several
 * matching entries wins.
 */
#include "core/assets/SpritesData.h"

#include "core/localization/LocalizedElements.h"

REGISTER_QML_TYPE(SpritesData)

Sprite SpritesData::GetSprite(eLocalizationLanguages language) const
{
    const Ref<LocalizationImage> pair = m_LocalizedImageArray.firstWhere(
        [&](const Ref<LocalizationImage>& each) { return !m_Localized || each->m_Language == language; });
    return pair ? pair->m_LocalizedImage : Sprite();
}

#include "moc_SpritesData.cpp"
