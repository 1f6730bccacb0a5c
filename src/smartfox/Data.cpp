/*
 * Builds, reads and compares typed wire values and keyed collections of them. A constructor sets a
 * type tag and a std::any that must agree, and the readers choose their cast by that tag. Object
 * keeps its entries in a vector with unique keys, so lookups walk it from the front. Its getters
 * find the entry first and then hand it to the matching Data reader, so that a failure can name
 * the key.
 */
#include "smartfox/Data.h"

#include "smartfox/Visit.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace smartfox {
namespace {

/// Reads one entry, and names its key in the error.
template <class Result> Result read(const Object& object, const QString& key, Result (Data::*reader)() const)
{
    // This stands outside the try because get() already names a missing key; inside, the key would
    // be prefixed twice. Result may be a reference into `object`, so it lasts only while that
    // entry does.
    const Data& value = object.get(key);
    try {
        return (value.*reader)();
    } catch (const DataError& error) {
        throw DataError('"' + key.toStdString() + "\": " + error.what());
    }
}

} // namespace

// In these constructors the tag and the stored C++ type form a fixed pair. as<T>() casts to
// exactly the stored type, so a tag paired with another type would make the readers throw.
Data::Data(bool value) : m_type(Type::Bool), m_value(value) {}
Data::Data(qint8 value) : m_type(Type::Byte), m_value(value) {}
Data::Data(qint16 value) : m_type(Type::Short), m_value(value) {}
Data::Data(qint32 value) : m_type(Type::Int), m_value(value) {}
Data::Data(qint64 value) : m_type(Type::Long), m_value(value) {}
Data::Data(float value) : m_type(Type::Float), m_value(value) {}
Data::Data(double value) : m_type(Type::Double), m_value(value) {}
Data::Data(QString value) : m_type(Type::String), m_value(std::move(value)) {}
Data::Data(std::vector<bool> values) : m_type(Type::BoolArray), m_value(std::move(values)) {}
Data::Data(QByteArray values) : m_type(Type::ByteArray), m_value(std::move(values)) {}
Data::Data(std::vector<qint16> values) : m_type(Type::ShortArray), m_value(std::move(values)) {}
Data::Data(std::vector<qint32> values) : m_type(Type::IntArray), m_value(std::move(values)) {}
Data::Data(std::vector<qint64> values) : m_type(Type::LongArray), m_value(std::move(values)) {}
Data::Data(std::vector<float> values) : m_type(Type::FloatArray), m_value(std::move(values)) {}
Data::Data(std::vector<double> values) : m_type(Type::DoubleArray), m_value(std::move(values)) {}
Data::Data(QStringList values) : m_type(Type::StringArray), m_value(std::move(values)) {}
Data::Data(Array values) : m_type(Type::Array), m_value(std::move(values)) {}
Data::Data(Object value) : m_type(Type::Object), m_value(std::move(value)) {}
// A null pointer gives an empty value of Type::String, not a Null.
Data::Data(const char* value) : Data(QString::fromUtf8(value)) {}

Data Data::text(QString value)
{
    Data data(std::move(value));
    // Only the tag changes and the content stays a QString, so asString() reads both kinds.
    // Equality still tells them apart, since it compares tags first.
    data.m_type = Type::Text;
    return data;
}

bool Data::asBool() const
{
    return as<bool>();
}

qint32 Data::asInt() const
{
    // Going through asLong() accepts any integer width: a Long of 5 gives 5, while a Long of
    // 2147483648 throws.
    const qint64 value = asLong();
    if (!std::in_range<qint32>(value))
        throw DataError(std::to_string(value) + " does not fit an int");
    return qint32(value);
}

qint64 Data::asLong() const
{
    // std::any does not convert between widths, so the cast must follow the tag. Anything that is
    // not an integer, a Bool included, reaches the default and throws there.
    switch (m_type) {
    case Type::Byte: return as<qint8>();
    case Type::Short: return as<qint16>();
    case Type::Int: return as<qint32>();
    default: return as<qint64>();
    }
}

float Data::asFloat() const
{
    return float(asDouble());
}

double Data::asDouble() const
{
    switch (m_type) {
    case Type::Float: return as<float>();
    case Type::Double: return as<double>();
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. Non-numbers
    // throw inside asLong().
    default: return double(asLong());
    }
}

const QString& Data::asString() const
{
    return as<QString>();
}

const Array& Data::asArray() const
{
    return as<Array>();
}

const Object& Data::asObject() const
{
    return as<Object>();
}

bool Data::operator==(const Data& other) const
{
    // Equal tags guarantee that other.as<T>() finds its type. They also make an Int 5 and a Long 5
    // unequal.
    if (m_type != other.m_type)
        return false;
    // Two Nulls must be settled before the visit, because their std::any is empty and as<T>()
    // would throw.
    return isNull() || visit(*this, [&]<class T>(const T& value) { return value == other.as<T>(); });
}

void Data::throwWrongType() const
{
    throw DataError("unexpected value of wire type " + std::to_string(int(m_type)));
}

Object::Object(std::initializer_list<Entry> entries)
{
    // Using put() keeps keys unique: a repeated key stays in its first place and takes the last
    // value.
    for (const auto& [key, value] : entries)
        put(key, value);
}

Object Object::fromEntries(std::vector<Entry> entries)
{
    // An index, because a peer may send tens of thousands of keys.
    QHash<QString, size_t> places;
    Object object;
    for (Entry& entry : entries) {
        // The current size serves as the mark for a new key, since stored places are always below
        // it. For a=1, b=2, a=3 the places are 0, 1 and 0, which leaves a=3, b=2.
        const size_t place = places.value(entry.key, object.m_entries.size());
        if (place == object.m_entries.size()) {
            // The key must be recorded before the entry is moved from below.
            places.insert(entry.key, place);
            object.m_entries.emplace_back();
        }
        object.m_entries[place] = std::move(entry);
    }
    return object;
}

Object& Object::put(const QString& key, Data value)
{
    // Replacing a value keeps the entry's position, while a new key goes to the end.
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry == m_entries.end())
        m_entries.push_back({key, std::move(value)});
    else
        entry->value = std::move(value);
    return *this;
}

void Object::remove(const QString& key)
{
    // The key is captured by copy, so it stays intact even if the argument refers to a key inside
    // m_entries, which erasing shifts.
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; });
}

const Data* Object::find(const QString& key) const
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    // The pointer leads into the vector, so a later put() or remove() can invalidate it.
    return entry == m_entries.end() ? nullptr : &entry->value;
}

QStringList Object::keys() const
{
    QStringList keys;
    for (const Entry& entry : m_entries)
        keys.append(entry.key);
    return keys;
}

const Data& Object::get(const QString& key) const
{
    // A key that holds a Null counts as present here, so a typed getter reports a wrong type for
    // it, not a missing key.
    if (const Data* value = find(key))
        return *value;
    throw DataError('"' + key.toStdString() + "\" is missing");
}

bool Object::getBool(const QString& key) const
{
    return read(*this, key, &Data::asBool);
}

qint32 Object::getInt(const QString& key) const
{
    return read(*this, key, &Data::asInt);
}

qint64 Object::getLong(const QString& key) const
{
    return read(*this, key, &Data::asLong);
}

float Object::getFloat(const QString& key) const
{
    return read(*this, key, &Data::asFloat);
}

double Object::getDouble(const QString& key) const
{
    return read(*this, key, &Data::asDouble);
}

const QString& Object::getString(const QString& key) const
{
    return read(*this, key, &Data::asString);
}

const Array& Object::getArray(const QString& key) const
{
    return read(*this, key, &Data::asArray);
}

const Object& Object::getObject(const QString& key) const
{
    return read(*this, key, &Data::asObject);
}

const std::vector<qint32>& Object::getIntArray(const QString& key) const
{
    // This asks for the exact stored type, so an Array whose elements are ints is refused.
    return read(*this, key, &Data::as<std::vector<qint32>>);
}

const QStringList& Object::getStringArray(const QString& key) const
{
    return read(*this, key, &Data::as<QStringList>);
}

bool Object::getBool(const QString& key, bool fallback) const
{
    // Only a missing key or a Null yields the fallback, here and in the overloads below. A value
    // of the wrong type still throws.
    return hasValue(key) ? getBool(key) : fallback;
}

qint32 Object::getInt(const QString& key, qint32 fallback) const
{
    return hasValue(key) ? getInt(key) : fallback;
}

qint64 Object::getLong(const QString& key, qint64 fallback) const
{
    return hasValue(key) ? getLong(key) : fallback;
}

double Object::getDouble(const QString& key, double fallback) const
{
    return hasValue(key) ? getDouble(key) : fallback;
}

QString Object::getString(const QString& key, const QString& fallback) const
{
    return hasValue(key) ? getString(key) : fallback;
}

Object Object::getObject(const QString& key, const Object& fallback) const
{
    return hasValue(key) ? getObject(key) : fallback;
}

bool Object::operator==(const Object& other) const
{
    // With equal sizes and unique keys, finding every entry of one side in the other is enough; no
    // second pass is needed.
    return size() == other.size() && std::ranges::all_of(m_entries, [&](const Entry& entry) {
               const Data* theirs = other.find(entry.key);
               return theirs && *theirs == entry.value;
           });
}

bool Object::hasValue(const QString& key) const
{
    const Data* value = find(key);
    return value && !value->isNull();
}

std::vector<int> intsOf(const Array& array)
{
    std::vector<int> numbers;
    // Elements of any integer width are accepted if they fit an int; others throw, and an empty
    // Array gives an empty vector.
    for (const Data& element : array)
        numbers.push_back(element.asInt());
    return numbers;
}

} // namespace smartfox
