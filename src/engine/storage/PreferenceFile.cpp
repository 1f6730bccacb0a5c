/*
 * Turns a map of typed values into lines of text and back. The constructor reads the whole file
 * into `m_entries`, lookups and changes touch only that map, and `save` writes it out whole.
 * `m_saved` mirrors what was last loaded or written, and `save` compares against it.
 */
#include "engine/storage/PreferenceFile.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <QUrl>

// A line is a kind, a key and a value, with a blank between them; the last two are percent-encoded.
namespace {

using Entry = PreferenceFile::Entry;

QByteArray lineOf(const QString& key, const Entry& entry)
{
    // Nine significant digits bring a float back unchanged: 0.1f is stored as 0.100000001.
    constexpr int k_DigitsOfAFloat = std::numeric_limits<float>::max_digits10;
    // Encoding turns a blank into %20 and a line end into %0A, so neither can split a line in the
    // wrong place.
    const QByteArray name = QUrl::toPercentEncoding(key);
    if (const int* number = std::get_if<int>(&entry))
        return "int " + name + ' ' + QByteArray::number(*number);
    if (const float* number = std::get_if<float>(&entry))
        return "float " + name + ' ' + QByteArray::number(*number, 'g', k_DigitsOfAFloat);
    return "text " + name + ' ' + QUrl::toPercentEncoding(std::get<QString>(entry));
}

std::optional<Entry> entryOf(const QByteArray& kind, const QByteArray& value)
{
    if (kind == "text")
        return QUrl::fromPercentEncoding(value);
    // Stays false for an unknown kind too, so such a line counts as damaged.
    bool isNumber = false;
    Entry entry;
    if (kind == "int")
        entry = value.toInt(&isNumber);
    else if (kind == "float")
        entry = static_cast<float>(value.toDouble(&isNumber));
    return isNumber ? std::optional(entry) : std::nullopt;
}

} // namespace

PreferenceFile::PreferenceFile(QString path) : m_path(std::move(path))
{
    // Empty content still splits into one empty piece, so there is a last one to take.
    QByteArrayList lines = Files::read(m_path).value_or(QByteArray()).split('\n');
    // What follows the last line end was cut short.
    int damaged = lines.takeLast().isEmpty() ? 0 : 1;
    for (const QByteArray& line : std::as_const(lines)) {
        const QByteArrayList cells = line.split(' ');
        if (const auto entry = cells.size() == 3 ? entryOf(cells[0], cells[2]) : std::nullopt)
            set(QUrl::fromPercentEncoding(cells[1]), *entry);
        else
            ++damaged;
    }
    m_saved = m_entries;
    if (damaged > 0)
        Log::warning(QString("Skipped %1 damaged lines of the preferences").arg(damaged));
}

const Entry* PreferenceFile::find(const QString& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void PreferenceFile::save()
{
    if (m_entries == m_saved)
        return;
    QByteArray text;
    for (const auto& [key, entry] : m_entries)
        text += lineOf(key, entry) + '\n';
    // After a failed write the two maps still differ, so the next call tries again.
    if (Files::write(m_path, text, Files::Readers::OwnerOnly))
        m_saved = m_entries;
}
