/*
 * Turns on the test mode when created; a choice is kept in the `Localization` singleton, which
 * outlives the scene being reloaded.
 */
#include "core/localization/LanguageTester.h"

#include "core/localization/Localization.h"
#include "core/scene/SceneUtils.h"

REGISTER_QML_TYPE(LanguageTester)

void LanguageTester::onCreate()
{
    Localization::instance().EnableQAMode = true;
}

void LanguageTester::choose(int language)
{
    Localization::instance().m_QALanguage = static_cast<eLocalizationLanguages>(language);
    SceneUtils::LoadScene(0);
}

#include "moc_LanguageTester.cpp"
