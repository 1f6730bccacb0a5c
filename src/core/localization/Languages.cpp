/*
 * Turns the three language enums into names through one table, whose row is the enum's number and
 * whose column is picked by a member pointer.
 */
#include "core/localization/Languages.h"

#include <array>

namespace {

struct Names {
    const char* column;
    const char* code;
    const char* suffix;
};

// The rows must keep the order of the enums: number 4 gives "Filipino", "en_PH" and "ph".
constexpr std::array<Names, k_LanguageCount> k_Names{{
    {"Portuguese", "pt_BR", "pt"},
    {"English", "en_US", "en"},
    {"Spanish", "es_ES", "es"},
    {"French", "fr_FR", "fr"},
    {"Filipino", "en_PH", "ph"},
    {"Italian", "it_IT", "it"},
    {"PortuguesePT", "pt_PT", "ptpt"},
}};

QString lookUp(int number, const char* Names::*kind)
{
    return number >= 0 && number < k_LanguageCount ? QString(k_Names[number].*kind) : QString::number(number);
}

} // namespace

QString nameOf(eLocalizationLanguages language)
{
    return lookUp(static_cast<int>(language), &Names::column);
}

QString nameOf(eLanguageCode language)
{
    // `der` is -1, which `lookUp` would return as "-1".
    return language == eLanguageCode::der ? "der" : lookUp(static_cast<int>(language), &Names::code);
}

QString nameOf(eSLanguageCode language)
{
    return lookUp(static_cast<int>(language), &Names::suffix);
}
