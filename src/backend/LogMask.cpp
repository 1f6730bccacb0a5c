#include "backend/LogMask.h"

namespace {

bool isCredential(const QString& key)
{
    static const QStringList credentials{"sid",       "access_token", "token",   "google_access_token", "identityToken",
                                         "auth_code", "apple_id",     "receipt", "advertiser_id"};
    return credentials.contains(key);
}

Value maskedValue(const Value& value)
{
    if (value.isDict())
        return LogMask::masked(value.asDict());
    if (value.isArray()) {
        const Array items;
        for (const Value& item : value.asArray())
            items.add(maskedValue(item));
        return items;
    }
    if (value.isText() && value.text().startsWith('{'))
        return LogMask::maskedBody(value.text().toUtf8());
    return value;
}

} // namespace

Dict LogMask::masked(const Dict& table)
{
    const Dict copy;
    for (const auto& [key, value] : table)
        copy.set(key, isCredential(key) ? Value("masked") : maskedValue(value));
    return copy;
}

QString LogMask::maskedBody(const QByteArray& body)
{
    const std::optional<Value> json = Value::fromJson(body);
    return json ? maskedValue(*json).text() : QString("(%1 bytes that are not JSON)").arg(body.size());
}
