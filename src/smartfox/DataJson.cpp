/*
 * Converts between typed values and JSON text by recursion in both directions. JsonWriter is
 * handed to visit() and calls itself for nested elements, while toData walks a parsed tree and
 * picks a wire type for each node. JSON has fewer types, so a round trip can change them: a Long
 * of 5 returns as an Int, and an int array as an Array.
 */
#include "smartfox/Visit.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace smartfox {
namespace {

using Json = nlohmann::ordered_json;

struct JsonWriter {
    Json operator()(const Data& data) const { return visit(data, *this); }
    Json operator()(std::nullptr_t) const { return nullptr; }
    Json operator()(const QString& text) const { return text.toStdString(); }

    /// Goes through the float's shortest text, so that 0.1f reads 0.1 and not 0.10000000149011612.
    Json operator()(float number) const
    {
        char text[32];
        double widened = number;
        // If the text cannot be parsed back, `widened` keeps the plain conversion it started with.
        std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, widened);
        return widened;
    }

    Json operator()(const Object& object) const
    {
        // Appended, since the keys are unique and each lookup would walk all the earlier ones.
        Json::object_t members;
        members.reserve(size_t(object.size()));
        for (const auto& [key, value] : object)
            members.emplace_back(key.toStdString(), (*this)(value));
        return Json(std::move(members));
    }

    template <class T> Json operator()(const T& value) const
    {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else {
            Json json = Json::array();
            // Naming the element type matters for std::vector<bool>, whose iterators yield
            // proxies; this turns them into real bools that take the arithmetic branch.
            for (const typename T::value_type& element : value)
                json.push_back((*this)(element));
            return json;
        }
    }
};

Data toData(const Json& json, int depth)
{
    // The check comes before any descent, so recursion stays bounded. The outermost value has
    // depth 0.
    if (depth > kMaxDepth)
        throw DataError("the JSON is nested too deeply");
    if (json.is_object()) {
        std::vector<Object::Entry> entries;
        for (const auto& entry : json.items())
            entries.push_back({QString::fromStdString(entry.key()), toData(entry.value(), depth + 1)});
        return Object::fromEntries(std::move(entries));
    }
    if (json.is_array()) {
        Array array;
        for (const Json& element : json)
            array.push_back(toData(element, depth + 1));
        return array;
    }
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    if (json.is_boolean())
        return json.get<bool>();
    // Unsigned numbers above the qint64 range must be caught before the integer branch, where they
    // would not fit. 18446744073709551615 thus becomes a Double, as does 5.0, which JSON marks as
    // a float.
    if (json.is_number_float() || (json.is_number_unsigned() && !std::in_range<qint64>(json.get<quint64>())))
        return json.get<double>();
    if (json.is_number()) {
        const auto number = json.get<qint64>();
        // Both arms are made Data explicitly; otherwise they would merge into qint64 and 5 would
        // become a Long. Here 5 is an Int and 3000000000 a Long.
        return std::in_range<qint32>(number) ? Data(qint32(number)) : Data(number);
    }
    return {};
}

} // namespace

Data Data::fromJson(const QString& json)
{
    // The last argument turns off the parser's exceptions, so bad text comes back as a discarded
    // value.
    const Json parsed = Json::parse(json.toStdString(), nullptr, false);
    if (parsed.is_discarded())
        throw DataError("the text is not JSON");
    return toData(parsed, 0);
}

QString Data::toJson() const
{
    return QString::fromStdString(JsonWriter()(*this).dump());
}

Object Object::fromJson(const QString& json)
{
    // JSON whose outermost value is not an object throws DataError here. The result is copied
    // before the temporary Data ends.
    return Data::fromJson(json).asObject();
}

QString Object::toJson() const
{
    return QString::fromStdString(JsonWriter()(*this).dump());
}

} // namespace smartfox
