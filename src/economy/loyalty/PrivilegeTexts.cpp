/*
 * Turns privilege keys and values into display text, choosing by content between a percentage and
 * a localized word.
 */
#include "economy/loyalty/PrivilegeTexts.h"

#include "core/localization/Localization.h"
#include "core/util/Utils.h"

bool PrivilegeTexts::isListed(const QString& key)
{
    return key != "id" && key != "level";
}

QString PrivilegeTexts::name(const QString& key)
{
    return Localization::Localize(key.toLower()) + ":";
}

QString PrivilegeTexts::value(const Value& value, const QString& prefix)
{
    bool isNumber = false;
    // Text such as "0.25" counts as a number too, since the test is whether it parses.
    const double number = value.text().toDouble(&isNumber);
    if (isNumber)
        return prefix + Utils::ConverToPercentage(number);
    const QString text = value.text().toLower();
    return text.isEmpty() ? QString() : Localization::Localize(text).toUpper();
}
