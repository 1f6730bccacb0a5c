#pragma once

#include <QString>

namespace StringExtensions {

QString Truncate(const QString& value, int maxLength);
bool IsImageExtension(const QString& source);
/// Turns "<br>" and its variants into line breaks.
QString ParseHtmlNewLineTags(QString source);

} // namespace StringExtensions
