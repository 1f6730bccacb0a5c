// The languages of the game under their three sets of names. A language has the same number in each.
#pragma once

#include <QString>

/// The column titles of the language table.
enum class eLocalizationLanguages { Portuguese, English, Spanish, French, Filipino, Italian, PortuguesePT };
/// What the backend is told; `der` stands for none yet.
enum class eLanguageCode { der = -1, pt_BR, en_US, es_ES, fr_FR, en_PH, it_IT, pt_PT };
/// The suffixes of the per-language values in server records.
enum class eSLanguageCode { pt, en, es, fr, ph, it, ptpt };

constexpr int k_LanguageCount = 7;

/// The member's name, or the number where it has none.
QString nameOf(eLocalizationLanguages language);
QString nameOf(eLanguageCode language);
QString nameOf(eSLanguageCode language);
