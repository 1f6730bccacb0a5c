#include "core/diagnostics/QAGUI.h"

void QAGUI::HandleLogThreaded(const QString& message, const QString& stackTrace, Log::Level type)
{
    const bool isException = type == Log::Level::Exception;
    const QString text = isException ? message + '\n' + stackTrace + '\n' + QString(30, '-') + "\n\n" : message;
    queuedLogs.Enqueue({.message = text, .stackTrace = stackTrace, .type = type});
}

void QAGUI::UpdateQueuedLogs()
{
    for (Line line; queuedLogs.TryDequeue(line); ++m_revision) {
        if (!logs.empty() && line.repeats(logs.back())) {
            ++logs.back().count;
            continue;
        }
        logs.push_back(line);
        if (logs.count() > maxLogCount)
            logs.removeAt(0);
    }
}

void QAGUI::Clear()
{
    logs.clear();
    ++m_revision;
}
