// Value's JSON form.
#include "engine/base/Error.h"
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The outermost value has depth 0, in reading and in writing alike, so a value inside 128
// containers still passes and one inside 129 throws.
constexpr int k_DeepestNesting = 128;

Value toValue(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return json.get<qint64>();
    case Json::value_t::number_unsigned:
        // The parser reports integers without a minus sign as unsigned, so a plain 5 comes here
        // and becomes a qint64. 9223372036854775808 is one past that type's range and becomes a
        // double, which cannot hold every larger integer exactly.
        return std::in_range<qint64>(json.get<quint64>()) ? Value(json.get<qint64>()) : Value(json.get<double>());
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return QString::fromStdString(json.get_ref<const std::string&>());
    case Json::value_t::array: {
        const Array list;
        for (const Json& item : json)
            list.add(toValue(item));
        return list;
    }
    case Json::value_t::object: {
        const Dict table;
        for (const auto& entry : json.items())
            table.set(QString::fromStdString(entry.key()), toValue(entry.value()));
        return table;
    }
    // JSON's null ends here, so the text "null" gives fromJson a filled optional with an empty
    // Value, while text that is not JSON gives no Value at all.
    default: return {};
    }
}

Json fromValue(const Value& value, int depth)
{
    if (depth > k_DeepestNesting)
        throw Error("A table or list contains itself");
    if (const std::optional<Dict> table = value.tryDict()) {
        Json object = Json::object();
        for (const auto& [key, item] : *table)
            object[key.toStdString()] = fromValue(item, depth + 1);
        return object;
    }
    if (const std::optional<Array> list = value.tryArray()) {
        Json array = Json::array();
        for (const Value& item : *list)
            array.push_back(fromValue(item, depth + 1));
        return array;
    }
    if (value.isBool())
        return value.toBool();
    // Integers are picked out before other numbers because a double of 5 would be written as 5.0.
    if (value.isInteger())
        return value.toLong();
    if (value.isText())
        return value.text().toStdString();
    const std::optional<double> real = value.tryDouble();
    return real ? Json(*real) : Json();
}

} // namespace

std::optional<Value> Value::fromJson(const QByteArray& text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // Throwing abandons the parse at once, whereas returning false would only drop this value
        // and read on. The limit also bounds the recursion of toValue.
        if (depth > k_DeepestNesting)
            throw Error("JSON nested too deep");
        return true;
    };
    try {
        // Texts that are not JSON come often (an empty receipt, a body of something else), so they are told apart
        // without an exception, whose first throw costs more than most readings.
        const Json json = Json::parse(text.cbegin(), text.cend(), limitDepth, false);
        if (json.is_discarded())
            return {};
        return toValue(json);
    } catch (const std::exception&) {
        return {};
    }
}

QByteArray Value::toJson() const
{
    // The output is compact and keeps non-ASCII characters as UTF-8. Invalid UTF-8 is replaced
    // instead of throwing, and a number that is not finite is written as null.
    return QByteArray::fromStdString(fromValue(*this, 0).dump(-1, ' ', false, Json::error_handler_t::replace));
}
