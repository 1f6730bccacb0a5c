/*
 * Prints strings and values as readable text in failed GoogleTest expectations.
 */
#include "tests/support/Fixtures.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.toJson().toStdString();
}
