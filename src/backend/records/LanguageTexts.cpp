/*
 * Reads one text per language in the order of the language numbers, so that pick can use the
 * number as index.
 */
#include "backend/records/LanguageTexts.h"

#include "core/localization/Languages.h"

List<QString> LanguageTexts::read(const Dict& entry, const QString& prefix)
{
    List<QString> texts;
    for (int language = 0; language < k_LanguageCount; ++language)
        texts.push_back(entry.get(prefix + nameOf(static_cast<eSLanguageCode>(language))).text());
    return texts;
}

QString LanguageTexts::pick(const List<QString>& texts, int language)
{
    const bool hasOwn = texts.hasIndex(language) && !texts[language].isEmpty();
    // The list must reach the English entry, as read ensures.
    return texts[hasOwn ? language : static_cast<int>(eSLanguageCode::en)];
}
