// One SQLite connection, whose failures are exceptions.
#pragma once

#include <QVariant>

namespace sandbox {

class Database {
public:
    /// ":memory:" opens one that is kept nowhere.
    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs a statement with `values` bound to its question marks, and gives its rows.
    QList<QVariantList> run(const char* sql, const QVariantList& values = {});
    /// The first value of the first row; invalid when there is none.
    QVariant value(const char* sql, const QVariantList& values = {});

private:
    QString m_connection;
};

} // namespace sandbox
