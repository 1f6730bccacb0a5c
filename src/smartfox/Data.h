// The typed values that travel between client and game server: Data, and the Array and Object that hold it.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <any>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace smartfox {

/// A key is missing, or a value is not of the type asked for.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The numbers are those of the wire.
enum class Type : quint8 {
    Null,
    Bool,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    BoolArray,
    ByteArray,
    ShortArray,
    IntArray,
    LongArray,
    FloatArray,
    DoubleArray,
    StringArray,
    Array,
    Object,
    Text = 20,
};

class Data;
class Object;

/// Values of any types. An Array of ints is not an int array (std::vector<qint32>): they differ on the wire.
using Array = std::vector<Data>;

/// One value. Its wire type follows from the C++ type it is made of: `Data(5)` is an int, `Data(qint64(5))` a long.
class Data {
public:
    Data() = default;
    Data(bool value);
    Data(qint8 value);
    Data(qint16 value);
    Data(qint32 value);
    Data(qint64 value);
    Data(float value);
    Data(double value);
    Data(const char* value);
    Data(QString value);
    Data(std::vector<bool> values);
    Data(QByteArray values);
    Data(std::vector<qint16> values);
    Data(std::vector<qint32> values);
    Data(std::vector<qint64> values);
    Data(std::vector<float> values);
    Data(std::vector<double> values);
    Data(QStringList values);
    Data(Array values);
    Data(Object value);
    Data(const void*) = delete; // would turn into a bool

    /// A string that may be longer than 65,535 bytes.
    static Data text(QString value);
    /// JSON lists become Arrays, whole numbers ints (longs where they need it), other numbers doubles.
    static Data fromJson(const QString& json);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    // Each throws DataError for a value of another kind. Whole numbers of any width serve where they fit, and any
    // number serves as a real.
    bool asBool() const;
    qint32 asInt() const;
    qint64 asLong() const;
    float asFloat() const;
    double asDouble() const;
    const QString& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;
    /// The value as exactly the C++ type it was made of: `as<std::vector<qint64>>()`.
    template <class T> const T& as() const
    {
        if (const T* value = std::any_cast<T>(&m_value))
            return *value;
        throwWrongType();
    }

    QString toJson() const;
    bool operator==(const Data& other) const;

private:
    [[noreturn]] void throwWrongType() const;

    Type m_type = Type::Null;
    std::any m_value;
};

/// Named values, in the order they were put: `Object{{"index", 12}, {"uuid", id}}`.
class Object {
public:
    struct Entry {
        QString key;
        Data value;
    };

    Object() = default;
    Object(std::initializer_list<Entry> entries);
    /// Of two entries with one key the later holds.
    static Object fromEntries(std::vector<Entry> entries);
    static Object fromJson(const QString& json);

    Object& put(const QString& key, Data value);
    void remove(const QString& key);

    bool contains(const QString& key) const { return find(key) != nullptr; }
    const Data* find(const QString& key) const;
    QStringList keys() const;
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Each throws DataError when the key is missing or its value is of another kind.
    const Data& get(const QString& key) const;
    bool getBool(const QString& key) const;
    qint32 getInt(const QString& key) const;
    qint64 getLong(const QString& key) const;
    float getFloat(const QString& key) const;
    double getDouble(const QString& key) const;
    const QString& getString(const QString& key) const;
    const Array& getArray(const QString& key) const;
    const Object& getObject(const QString& key) const;
    const std::vector<qint32>& getIntArray(const QString& key) const;
    const QStringList& getStringArray(const QString& key) const;

    // The fallback stands in for a missing key or a null.
    bool getBool(const QString& key, bool fallback) const;
    qint32 getInt(const QString& key, qint32 fallback) const;
    qint64 getLong(const QString& key, qint64 fallback) const;
    double getDouble(const QString& key, double fallback) const;
    QString getString(const QString& key, const QString& fallback) const;
    Object getObject(const QString& key, const Object& fallback) const;

    QString toJson() const;
    /// The order of the keys carries no meaning.
    bool operator==(const Object& other) const;

private:
    bool hasValue(const QString& key) const;

    std::vector<Entry> m_entries;
};

/// An Array of the given values: `arrayOf(std::vector{12, 70})` is an Array of ints.
template <class Range> Array arrayOf(const Range& values)
{
    return Array(values.begin(), values.end());
}

/// The numbers in an Array of ints.
std::vector<int> intsOf(const Array& array);

} // namespace smartfox
