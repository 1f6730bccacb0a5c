/*
 * Maps the app's locales to language suffixes and picks texts by suffix, with English as the last
 * resort.
 */
#include "sandbox/http/Language.h"

#include "sandbox/http/Backend.h"

namespace sandbox {
namespace {

// Runs parallel to kLanguages, so both must keep the same order and length: "en_PH" at index 4
// gives "ph".
constexpr const char* kLocales[] = {"pt_BR", "en_US", "es_ES", "fr_FR", "en_PH", "it_IT", "pt_PT"};

} // namespace

QString languageOfLocale(const QString& locale)
{
    for (size_t index = 0; index < std::size(kLocales); ++index) {
        if (locale == kLocales[index])
            return kLanguages[index];
    }
    return "en";
}

QString languageOf(Call& call)
{
    if (call.has("locale"))
        return languageOfLocale(call.text("locale"));
    return call.hasPlayer() ? languageOfLocale(toText(call.player().state("account").value("lang", Json()))) : "en";
}

void keepLanguage(Player& player, const QString& locale)
{
    // Stores the locale, not the suffix; languageOf() maps it on reading.
    player.state("account")["lang"] = locale;
}

QString textIn(const Json& words, const QString& language)
{
    if (!words.is_object())
        return toText(words);
    const std::string own = language.toStdString();
    // An empty text counts as missing and falls back to English.
    if (words.contains(own) && !toText(words.at(own)).isEmpty())
        return toText(words.at(own));
    return toText(words.value("en", Json()));
}

void spreadTexts(Json& entry, const QString& prefix, Json words)
{
    for (const char* language : kLanguages)
        entry[(prefix + language).toStdString()] = textIn(words, language);
}

} // namespace sandbox
