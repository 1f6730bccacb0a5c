/*
 * Appends log entries to one file and hands out the part not yet sent, with a position that is
 * given back to markSent once it has arrived. Positions leave out the marker bytes that markSent
 * has added, so they stay valid when further markers go in.
 */
#include "core/diagnostics/LogFile.h"

#include "engine/app/Config.h"
#include "engine/time/Time.h"

#include <QFile>
#include <QLocale>

namespace {

const QByteArray k_SentMarker = "---log sent---\n";

} // namespace

QString LogFile::path()
{
    return Config::current().dataPath("LogFile.txt");
}

void LogFile::write(const QString& text) const
{
    const QString time = QLocale::c().toString(Time::utcNow(), u"h:mm:ss AP dddd, MMMM d, yyyy");
    const QString entry =
        "\r\nLog Entry : " + time + "\n  :\n  :" + text.left(k_EntryMaxLength) + '\n' + QString(31, '-') + '\n';
    QFile file(path());
    if (file.open(QIODevice::Append))
        file.write(entry.toUtf8());
}

LogFile::Batch LogFile::unsent() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    // Without a marker lastIndexOf gives -1, which becomes 0, so the whole file is unsent.
    const qsizetype start = std::max<qsizetype>(0, content.lastIndexOf(k_SentMarker));
    return {QString::fromUtf8(content.mid(start)), {content.size() - m_markerBytes, m_generation}};
}

void LogFile::markSent(Position end)
{
    // Replies can overtake one another, and one can come for a file that has been deleted since.
    if (end.generation != m_generation || end.entryBytes <= m_sentUpTo)
        return;
    // If 100 bytes were marked and 35 more written, the next position is 135; the 15 marker bytes
    // bring it to offset 150.
    const qint64 offset = end.entryBytes + m_markerBytes;
    QFile file(path());
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || offset > file.size() || !file.seek(offset))
        return;
    const QByteArray writtenSince = file.readAll();
    // Reading moved to the end of the file; going back lets the marker go in before the entries
    // written since.
    file.seek(offset);
    file.write(k_SentMarker + writtenSince);
    m_markerBytes += k_SentMarker.size();
    m_sentUpTo = end.entryBytes;
}

void LogFile::remove()
{
    QFile::remove(path());
    m_markerBytes = 0;
    m_sentUpTo = 0;
    // Makes markSent refuse positions taken from the deleted file.
    ++m_generation;
}
