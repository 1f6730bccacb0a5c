#pragma once

#include "engine/base/Value.h"
#include "smartfox/Data.h"

/// Fills a club record's fields from a server's object. The club server and the backend differ in which values are
/// numbers and which texts, so each is converted; a key that is absent, or does not convert, leaves its field alone.
class ClubFields {
public:
    explicit ClubFields(const Value& table) : m_table(table) {}
    explicit ClubFields(const smartfox::Object& object)
        : m_table(Value::fromJson(object.toJson().toUtf8()).value_or(Value()))
    {
    }

    void read(const char* key, int& field) const { field = m_table.get(key).tryInt().value_or(field); }
    void read(const char* key, qint64& field) const { field = m_table.get(key).tryLong().value_or(field); }
    void read(const char* key, double& field) const { field = m_table.get(key).tryDouble().value_or(field); }
    void read(const char* key, bool& field) const { field = m_table.get(key).tryBool().value_or(field); }
    void read(const char* key, QString& field) const { field = m_table.get(key).text(); }
    Array list(const char* key) const { return m_table.get(key).tryArray().value_or(Array()); }

private:
    Value m_table;
};
