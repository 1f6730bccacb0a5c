#pragma once

#include "core/localization/Localization.h"
#include "tests/support/Fixtures.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

/// The popup and effect layers over an empty scene, in English.
class LayersTest : public StageTest {
protected:
    void SetUp() override
    {
        start();
        Localization::instance().SelectLanguage(eLocalizationLanguages::English);
        Localization::instance().LoadLanguage();
        show("PopupLayers {}");
    }

    static PopupManager& popups() { return *PopupManager::GetInstance(); }
    static EffectManager& effects() { return *EffectManager::instance; }

    void tapAt(QPointF point)
    {
        press(point);
        release(point);
    }
    /// A callback that adds `word` to `heard`.
    Action note(const QString& word)
    {
        return [this, word] { heard.append(word); };
    }

    QStringList heard;
};
