// Server texts that come once for each language.
#pragma once

#include "engine/base/Value.h"

namespace LanguageTexts {

/// The texts under `prefix` + "pt", `prefix` + "en" and so on, by language number; empty where one is missing.
List<QString> read(const Dict& entry, const QString& prefix);
/// The text of that language, or else the English one.
QString pick(const List<QString>& texts, int language);

} // namespace LanguageTexts
