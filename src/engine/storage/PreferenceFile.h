#pragma once

#include <QString>

#include <map>
#include <variant>

/// The preferences and their file. The file holds one entry a line, so damage costs only the entries it touches.
class PreferenceFile {
public:
    using Entry = std::variant<int, float, QString>;

    explicit PreferenceFile(QString path);

    /// Null when there is none.
    const Entry* find(const QString& key) const;
    void set(const QString& key, Entry entry) { m_entries[key] = std::move(entry); }
    void remove(const QString& key) { m_entries.erase(key); }
    void clear() { m_entries.clear(); }
    /// Writes only when something has changed.
    void save();

private:
    QString m_path;
    std::map<QString, Entry> m_entries;
    std::map<QString, Entry> m_saved;
};
