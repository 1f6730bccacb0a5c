/*
 * Wraps one named Qt SQL connection to SQLite, opened by the constructor and removed by the
 * destructor. Statements look the connection up by name, and a failure to open, prepare or execute
 * is thrown through fail.
 */
#include "sandbox/frame/Database.h"

#include "sandbox/frame/Failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace sandbox {

// The object's address makes the name unique among living databases.
Database::Database(const QString& path) : m_connection(QString("sandbox-%1").arg(quintptr(this)))
{
    QSqlError error;
    {
        // The handle must be gone before removeDatabase, hence the inner scope.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
        database.setDatabaseName(path);
        if (database.open())
            return;
        error = database.lastError();
    }
    // The destructor doesn't run when a constructor throws, so the connection is removed here.
    QSqlDatabase::removeDatabase(m_connection);
    fail(QString("cannot open %1: %2").arg(path, error.text()));
}

Database::~Database()
{
    QSqlDatabase::removeDatabase(m_connection);
}

QList<QVariantList> Database::run(const char* sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    const bool isPrepared = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!isPrepared || !query.exec())
        fail("the database failed: " + query.lastError().text());

    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList& row = rows.emplace_back();
        for (int column = 0, count = query.record().count(); column < count; ++column)
            row.append(query.value(column));
    }
    return rows;
}

QVariant Database::value(const char* sql, const QVariantList& values)
{
    // Out of range, value(0) gives an empty row or an invalid QVariant.
    return run(sql, values).value(0).value(0);
}

} // namespace sandbox
