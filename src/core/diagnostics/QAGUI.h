#pragma once

#include "core/util/ConcurrentQueue.h"
#include "engine/base/List.h"
#include "engine/base/Log.h"

/// The lines of the testers' console, which are collected whether or not `QAConsole` shows them.
class QAGUI {
public:
    struct Line {
        bool repeats(const Line& other) const
        {
            return message == other.message && stackTrace == other.stackTrace && type == other.type;
        }
        /// Cut to what a label can take.
        QString shownMessage() const { return message.left(16'382); }

        int count = 1;
        QString message;
        QString stackTrace;
        Log::Level type = Log::Level::Message;
    };

    static constexpr int maxLogCount = 100;

    /// May be called from any thread.
    void HandleLogThreaded(const QString& message, const QString& stackTrace, Log::Level type);
    /// Moves the queued lines into the list.
    void UpdateQueuedLogs();
    void Clear();

    /// Oldest first.
    const List<Line>& lines() const { return logs; }
    /// Changes whenever the lines do.
    qint64 revision() const { return m_revision; }

private:
    List<Line> logs;
    ConcurrentQueue<Line> queuedLogs;
    qint64 m_revision = 0;
};
