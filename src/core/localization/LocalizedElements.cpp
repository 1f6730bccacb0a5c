/*
 * Puts texts and pictures for the current language on scene objects. `LocalizedText` looks up a
 * key, sets its case and writes it to the label; `LocalizeImage` asks `SpriteManager` for a
 * bundled sprite or picks from its own list. They act by themselves once, at start or creation, so
 * a later change of language shows only when they are called again.
 */
#include "core/localization/LocalizedElements.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QRegularExpression>

REGISTER_QML_TYPE(LocalizedText)
REGISTER_QML_TYPE(LocalizationImage)
REGISTER_QML_TYPE(LocalizeImage)
REGISTER_QML_TYPE(UnlockLevelTextLocalization)
REGISTER_QML_TYPE(UILanguageCheckbox)

namespace {

/// A word that is all capitals, such as "VIP", stays so.
QString titleCase(const QString& text)
{
    static const QRegularExpression wordPattern(R"(\p{L}[\p{L}\p{M}\p{N}']*)");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : wordPattern.globalMatch(text)) {
        const QString word = match.captured();
        result += text.mid(copied, match.capturedStart() - copied);
        // "VIP room" becomes "VIP Room": the first word equals its own upper case and is kept.
        result += word.isUpper() ? word : word.left(1).toUpper() + word.mid(1).toLower();
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

bool serves(eLocalizationLanguages picture, eLocalizationLanguages player)
{
    using enum eLocalizationLanguages;
    return picture == player || (picture == Portuguese && player == PortuguesePT);
}

} // namespace

void LocalizedText::LocalizeText(const QString& key)
{
    m_Key = key;
    Label* label = find<Label>();
    if (!label)
        return;
    const QString text = Localization::Localize(key);
    // Capitals outrank title case, and `appendText` is added last so that its case stays as given.
    label->setText((m_IsCaps ? text.toUpper() : m_IsTitleCase ? titleCase(text) : text) + appendText);
}

void LocalizeImage::LoadImage()
{
    if (LoadAssetBundle) {
        // The size is set from the callback, as the sprite may arrive later.
        SpriteManager::instance->GetSprite(m_ImageToReplace, spriteAssetType, m_SpriteName,
                                           guarded(this, [this] { applyNativeSize(); }));
        return;
    }
    // A match does not end the loop, so the last fitting entry wins: for a PortuguesePT player,
    // that language's own picture has to come after the Portuguese one. Without a match the
    // picture stays as it is.
    for (const Ref<LocalizationImage>& entry : m_LocalizedImageArray) {
        if (serves(entry->m_Language, Localization::instance().CurrentLanguage)) {
            m_ImageToReplace->setSprite(entry->m_LocalizedImage);
            applyNativeSize();
        }
    }
}

void LocalizeImage::applyNativeSize()
{
    if (SetNativeSize)
        m_ImageToReplace->setSize(m_ImageToReplace->sprite().size());
}

void UnlockLevelTextLocalization::SetLevel(int level)
{
    require<Label>()->setText(Localization::Localize(k_LevelKey).toUpper() + ": " + QString::number(level));
}

#include "moc_LocalizedElements.cpp"
