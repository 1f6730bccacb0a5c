// The language in which the backend answers a player: the app names it in the login's "locale" and in every
// "settings" call, and the contents that carry words (banners, questions, albums) answer in it.
#pragma once

#include "sandbox/frame/Json.h"

#include <QString>

namespace sandbox {

class Call;
class Player;

/// The app's seven languages, by the suffix of its multi-language keys ("question_ph"), in the app's order.
inline constexpr const char* kLanguages[] = {"pt", "en", "es", "fr", "ph", "it", "ptpt"};

/// The suffix for a locale that the app sends ("en_PH" gives "ph"); English for one it does not know.
QString languageOfLocale(const QString& locale);
/// The call's own "locale", or else the last language that the player's app saved.
QString languageOf(Call& call);
/// Keeps the app's language with the player's account, for the calls that do not name it.
void keepLanguage(Player& player, const QString& locale);

/// A fixture's words: a text alone, or a table of texts by suffix, English standing in for one that is missing.
QString textIn(const Json& words, const QString& language);
/// The same table spread over keys of `prefix` and each suffix, as the app reads them. A copy, as adding keys to
/// `entry` would end a reference into it.
void spreadTexts(Json& entry, const QString& prefix, Json words);

} // namespace sandbox
