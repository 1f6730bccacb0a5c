// The sandbox's JSON type, with conversions for QString and for the game server's objects.
#pragma once

#include "smartfox/Data.h"

#include <nlohmann/json.hpp>

template <> struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text);
    static void from_json(const ordered_json& json, QString& text);
};

namespace sandbox {

/// Keeps the order of its keys. It does so in a vector: adding a key ends the references to that object's other values.
using Json = nlohmann::ordered_json;

/// A string as it is, null as the empty text, anything else as JSON.
QString toText(const Json& json);
/// Lists become Arrays and whole numbers ints where they fit; put longs and typed arrays in by hand.
smartfox::Data toData(const Json& json);
Json toJson(const smartfox::Data& data);

} // namespace sandbox
