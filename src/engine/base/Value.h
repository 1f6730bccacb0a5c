// The type of parsed JSON and of event parameters.
#pragma once

#include "engine/base/List.h"

#include <QString>

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <variant>

class Value;

/// A table of named values that keeps its insertion order. Copies share the one table, so a record that holds a `Dict`
/// is a live view of it. Where there may be no table at all, use `std::optional<Dict>`.
class Dict {
public:
    struct Entry;

    Dict();
    Dict(std::initializer_list<Entry> entries);
    // No moves: they would leave a handle without a table behind.
    Dict(const Dict&) = default;
    Dict& operator=(const Dict&) = default;

    bool contains(const QString& key) const;
    /// The value under `key`; throws when the key is absent. Write with `set`.
    const Value operator[](const QString& key) const;
    /// The value under `key`, null when the key is absent.
    Value get(const QString& key) const;
    /// The value under `key`, which may be null, or nothing when the key is absent.
    std::optional<Value> find(const QString& key) const;

    void set(const QString& key, Value value) const;
    /// Like `set`, but throws when the key is there already.
    void add(const QString& key, Value value) const;
    bool remove(const QString& key) const;
    void clear() const;

    int count() const;
    bool empty() const { return count() == 0; }
    List<QString> keys() const;
    /// Adding or removing a key invalidates these; walk `keys()` to do so on the way.
    const Entry* begin() const;
    const Entry* end() const;

    /// A new table with the same entries; nested tables and lists stay shared.
    Dict copy() const;
    bool sameAs(const Dict& other) const { return m_entries == other.m_entries; }

private:
    std::shared_ptr<std::vector<Entry>> m_entries;
};

/// A list of values. Copies share the one list.
class Array {
public:
    Array();
    /// Mind that `Array{array}` nests.
    Array(std::initializer_list<Value> items);
    Array(const Array&) = default;
    Array& operator=(const Array&) = default;
    template <class Range> static Array of(const Range& items);

    /// Throws on a bad index. Write with `set`.
    const Value operator[](int index) const;
    void set(int index, Value value) const;
    void add(Value value) const;
    void removeAt(int index) const;
    void clear() const;

    int count() const;
    bool empty() const { return count() == 0; }
    const Value* begin() const;
    const Value* end() const;
    bool sameAs(const Array& other) const { return m_items == other.m_items; }

private:
    std::shared_ptr<List<Value>> m_items;
};

/// Null, a boolean, a 64-bit integer, a real, a text, a `Dict`, an `Array`, or a record of any C++ type.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T> Value(T flag) : m_data(flag) {}
    template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) Value(T number)
        : m_data(static_cast<qint64>(number))
    {
    }
    Value(float number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(const char* text) : m_data(QString::fromUtf8(text)) {}
    Value(QString text) : m_data(std::move(text)) {}
    Value(const Dict& table) : m_data(table) {}
    Value(const Array& list) : m_data(list) {}
    /// Wraps anything copyable, such as a `std::shared_ptr<CardVO>` or a `List<int>`. Read it with `as`.
    template <class T> static Value record(T record)
    {
        Value value;
        value.m_data = std::make_shared<std::any>(std::move(record));
        return value;
    }

    /// Nothing when the text is not JSON, or is nested absurdly deep.
    static std::optional<Value> fromJson(const QByteArray& json);
    QByteArray toJson() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isBool() const { return std::holds_alternative<bool>(m_data); }
    bool isInteger() const { return std::holds_alternative<qint64>(m_data); }
    bool isReal() const { return std::holds_alternative<double>(m_data) || std::holds_alternative<float>(m_data); }
    bool isText() const { return std::holds_alternative<QString>(m_data); }
    bool isDict() const { return std::holds_alternative<Dict>(m_data); }
    bool isArray() const { return std::holds_alternative<Array>(m_data); }

    /// The one text form: "True", "1" (never "1.0"), "0.1", "1E+20"; empty for null; JSON for tables and lists.
    QString text() const;

    /// These parse the text form, so 5 and "5" read alike, and throw where it does not parse: null, 1.5 as an integer,
    /// a number out of range, 1 as a boolean (which must be "true" or "false", in any letter case).
    int toInt() const;
    qint64 toLong() const;
    float toFloat() const;
    double toDouble() const;
    bool toBool() const;
    /// The same, with nothing in place of the failure.
    std::optional<int> tryInt() const;
    std::optional<qint64> tryLong() const;
    std::optional<float> tryFloat() const;
    std::optional<double> tryDouble() const;
    std::optional<bool> tryBool() const;

    /// These throw when the value is of another kind.
    Dict asDict() const;
    Array asArray() const;
    template <class T> T as() const
    {
        const T* record = std::any_cast<T>(heldRecord());
        if (!record)
            throwWrongKind("that record");
        return *record;
    }
    std::optional<Dict> tryDict() const;
    std::optional<Array> tryArray() const;
    template <class T> bool holds() const { return std::any_cast<T>(heldRecord()) != nullptr; }

    /// `data["user"]["id"]` throws at a missing step; `data.get("user").get("id")` gives null.
    const Value operator[](const QString& key) const { return asDict()[key]; }
    const Value operator[](int index) const { return asArray()[index]; }
    Value get(const QString& key) const;

    /// Same kind and same content; records are equal when they are the same one.
    bool operator==(const Value& other) const;

private:
    const std::any* heldRecord() const;
    [[noreturn]] void throwWrongKind(const char* wanted) const;
    template <class T> T required(const std::optional<T>& parsed, const char* wanted) const;

    std::variant<std::monostate, bool, qint64, float, double, QString, Dict, Array, std::shared_ptr<std::any>> m_data;
};

struct Dict::Entry {
    QString key;
    Value value;
};

template <class Range> Array Array::of(const Range& items)
{
    Array array;
    for (const auto& item : items)
        array.add(item);
    return array;
}
