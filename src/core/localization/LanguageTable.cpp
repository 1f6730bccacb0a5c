/*
 * Turns a tab-separated file into one language's texts by key. The first line holds the column
 * titles, which tell where the wanted and the fallback language stand; the later lines are split,
 * filtered and stored. The reader only moves forward, so the titles must be read before the rows.
 */
#include "core/localization/LanguageTable.h"

#include "engine/base/Log.h"

#include <QStringList>

namespace {

constexpr int k_LeastCells = 4;

/// A cursor over the lines of a file. A line never begins with a control character, so none is blank.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& buffer) : mBuffer(buffer) {}

    std::optional<QString> ReadLine()
    {
        // Leading tabs are skipped along with line ends, so a row needs its key in the first cell.
        while (canRead() && current() < ' ')
            ++mOffset;
        if (!canRead())
            return std::nullopt;
        const qsizetype start = mOffset;
        while (canRead() && current() != '\r' && current() != '\n')
            ++mOffset;
        return QString::fromUtf8(mBuffer.constData() + start, mOffset - start);
    }

private:
    bool canRead() const { return mOffset < mBuffer.size(); }
    // Unsigned, since UTF-8 bytes from 0x80 up could be negative as `char` and be skipped as
    // control characters.
    uchar current() const { return static_cast<uchar>(mBuffer[mOffset]); }

    const QByteArray mBuffer;
    qsizetype mOffset = 0;
};

QString textIn(const QStringList& cells, qsizetype column)
{
    // A column of -1 or past the end gives an empty text. Trimming comes first, so a `\n` written
    // at the edge of a cell survives as a line break.
    return cells.value(column).trimmed().replace("\\n", "\n");
}

} // namespace

LanguageTable LanguageTable::ReadTSV(const QByteArray& file, const QString& language, const QString& fallback)
{
    ByteReader reader(file);
    const QStringList titles = reader.ReadLine().value_or(QString()).split('\t');
    const qsizetype languageColumn = language.isEmpty() ? -1 : titles.indexOf(language);
    const qsizetype fallbackColumn = titles.indexOf(fallback);

    LanguageTable table;
    while (const std::optional<QString> line = reader.ReadLine()) {
        const QStringList cells = line->split('\t');
        if (line->startsWith("//") || cells.size() < k_LeastCells)
            continue;
        const QString key = cells.first().trimmed();
        if (languageColumn < 0 || languageColumn >= cells.size())
            Log::warning("The row '" + key + "' has no cell for the language '" + language + "'");
        // The first row of a key wins.
        if (table.texts.contains(key)) {
            Log::error("repeate key: " + key);
            continue;
        }
        const QString text = textIn(cells, languageColumn);
        table.texts.insert(key, text.isEmpty() ? textIn(cells, fallbackColumn) : text);
        table.keys.push_back(key);
    }
    return table;
}
