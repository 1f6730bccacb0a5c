/*
 * Plain text helpers without state: a negative length truncates to an empty text, and image
 * extensions are matched in lower case at the text's end.
 */
#include "core/util/StringExtensions.h"

QString StringExtensions::Truncate(const QString& value, int maxLength)
{
    return value.left(std::max(maxLength, 0));
}

bool StringExtensions::IsImageExtension(const QString& source)
{
    return source.endsWith(".png") || source.endsWith(".jpg") || source.endsWith(".jpeg");
}

QString StringExtensions::ParseHtmlNewLineTags(QString source)
{
    return source.replace("<br>", "\n").replace("<br/>", "\n").replace("</br>", "\n");
}
