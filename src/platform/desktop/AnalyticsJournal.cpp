/*
 * Keeps a journal of analytics records, one JSON object to a line, which append writes and read
 * parses back. Both work on the same path, and append moves a full file aside first, so read sees
 * only what came since.
 */
#include "platform/desktop/AnalyticsJournal.h"

#include "engine/app/Config.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <QFile>

namespace AnalyticsJournal {

QString path()
{
    return Config::current().dataPath("analytics.jsonl");
}

void append(const QString& sink, const QString& call, const QString& name, const Dict& data)
{
    const Dict record{{"time", Time::utcNow().toString(Qt::ISODate)}, {"sink", sink}, {"call", call}, {"name", name}};
    if (!data.empty())
        record.set("data", data);
    const QByteArray line = Value(record).toJson() + '\n';

    QFile file(path());
    // At the limit of 262144 bytes, a 262100-byte file still takes a 44-byte line, while 45 bytes
    // move it aside.
    if (file.size() + line.size() > k_MaxBytes) {
        // QFile::rename refuses to overwrite, so the older file has to go first.
        QFile::remove(path() + ".old");
        QFile::rename(path(), path() + ".old");
    }
    if (!file.open(QIODevice::Append) || file.write(line) != line.size())
        Log::warning("An analytics record was not written: " + file.errorString());
}

List<Dict> read()
{
    List<Dict> records;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd()) {
        // A line that is not a JSON object is skipped, and the rest are still read.
        if (const auto record = Value::fromJson(file.readLine()).value_or(Value()).tryDict())
            records.push_back(*record);
    }
    return records;
}

} // namespace AnalyticsJournal
