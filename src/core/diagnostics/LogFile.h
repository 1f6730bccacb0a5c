#pragma once

#include <QString>

/// The log that is uploaded. A marker line in it stands behind what the backend has received.
/// It reports no failure, since the report would be written to it.
class LogFile {
public:
    /// A place in the file that stays valid while entries and markers are added.
    struct Position {
        qint64 entryBytes = 0;
        int generation = 0;
    };
    struct Batch {
        /// From the last marker on, the marker included.
        QString text;
        Position end;
    };

    static constexpr int k_EntryMaxLength = 7000;
    static QString path();

    void write(const QString& text) const;
    Batch unsent() const;
    /// Puts the marker at the end of a batch, ahead of whatever has been written since.
    void markSent(Position end);
    void remove();

private:
    /// Positions leave out the markers put in by this object, all of which lie at or before `m_sentUpTo`.
    qint64 m_markerBytes = 0;
    qint64 m_sentUpTo = 0;
    int m_generation = 0;
};
