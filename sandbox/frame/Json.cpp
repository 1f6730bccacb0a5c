/*
 * Converts between JSON, QString and the game server's objects, which go by way of JSON text in
 * both directions.
 */
#include "sandbox/frame/Json.h"

void nlohmann::adl_serializer<QString>::to_json(ordered_json& json, const QString& text)
{
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const ordered_json& json, QString& text)
{
    text = QString::fromStdString(json.get<std::string>());
}

namespace sandbox {

QString toText(const Json& json)
{
    if (json.is_null())
        return {};
    // dump() would put quotes round a string, so a string is taken out directly; 5 and [1,2] come
    // out as written.
    return json.is_string() ? json.get<QString>() : QString::fromStdString(json.dump());
}

smartfox::Data toData(const Json& json)
{
    return smartfox::Data::fromJson(QString::fromStdString(json.dump()));
}

Json toJson(const smartfox::Data& data)
{
    return Json::parse(data.toJson().toStdString());
}

} // namespace sandbox
