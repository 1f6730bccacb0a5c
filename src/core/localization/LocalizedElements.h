// Behaviours that put localized texts and pictures on the object they belong to. Labels shrink to fit by themselves.
#pragma once

#include "core/localization/Languages.h"
#include "engine/widgets/Controls.h"

class Image;
class Label;
enum class SpriteAssetBundleType;

/// Shows the text of a key on its label, for the cases that the label's own `key` does not cover.
class LocalizedText : public Behaviour {
    Q_OBJECT

public:
    WIRED(QString, m_Key);
    WIRED(bool, m_IsCaps) = false;
    WIRED(bool, m_IsTitleCase) = false;
    WIRED(QString, appendText);

    Q_INVOKABLE void LocalizeText(const QString& key);

private:
    void onStart() override { LocalizeText(m_Key); }
};

/// One language's picture, for a `LocalizeImage`.
class LocalizationImage : public QObject {
    Q_OBJECT

public:
    WIRED(eLocalizationLanguages, m_Language) = eLocalizationLanguages::Portuguese;
    WIRED(Sprite, m_LocalizedImage);
};

/// Swaps a picture for that of the current language, from its own list or from a sprite bundle.
class LocalizeImage : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<LocalizationImage*>, m_LocalizedImageArray);
    WIRED(Image*, m_ImageToReplace);
    WIRED_AS(bool, SetNativeSize, nativeSize) = true;
    WIRED_AS(bool, LoadAssetBundle, fromBundle) = false;
    WIRED(SpriteAssetBundleType, spriteAssetType){};
    WIRED(QString, m_SpriteName);

    void LoadImage();

private:
    void onCreate() override { LoadImage(); }
    void applyNativeSize();
};

/// The caption of something that is locked until a level: "LEVEL: 12".
class UnlockLevelTextLocalization : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto k_LevelKey = "unlock_level";

    void SetLevel(int level);
};

/// A toggle that stands for a language.
class UILanguageCheckbox : public Toggle {
    Q_OBJECT

public:
    WIRED_AS(eLocalizationLanguages, Language, language) = eLocalizationLanguages::Portuguese;
};
