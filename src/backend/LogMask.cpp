/*
 * Builds the copies of requests and replies that go into the log, with credentials, contact
 * details and paging links hidden. The walk is recursive: masked() decides by the key of each
 * entry and hands the rest to maskedValue(), which goes back into masked() for a nested table and
 * into maskedBody() for text that looks like JSON. Results are gathered in new tables and arrays.
 * maskedNetworkAnswer() then takes more out of the finished copy.
 */
#include "backend/LogMask.h"

namespace {

// The match is exact and case-sensitive, so a new secret field has to be listed under the very
// name that it has in the request or reply.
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
    // A field can carry a whole table as text, as the "json" field of SocialImpl::jsonForm() does,
    // and its keys can be judged only once it is parsed. Text that starts with a brace but does
    // not parse is replaced by its size.
    if (value.isText() && value.text().startsWith('{'))
        return LogMask::maskedBody(value.text().toUtf8());
    return value;
}

bool isPhoneNumber(const QString& key)
{
    return key == "phone" || key == "telephone";
}

/// What the contact form sends under "value": an address, a number, or the one-time code that verifies them.
Value maskedContactValue(const QString& type, const Value& value)
{
    if (type == "email")
        return LogMask::maskedAddress(value.text());
    if (type == "telephone")
        return LogMask::maskedNumber(value.text());
    if (type == "verify_code")
        return "masked";
    return value;
}

/// The Apple user identifier alone signs a known account in, and the login reply names it "id" of "apple".
bool isCredentialWithin(const QString& table, const QString& key)
{
    return table == "apple" && key == "id";
}

/// Takes the paging links out of a masked copy, at every depth.
void dropPaging(const Value& value)
{
    if (value.isDict()) {
        // Removed before the loop starts, so the table does not change while it is walked.
        value.asDict().remove("paging");
        for (const auto& [key, inner] : value.asDict())
            dropPaging(inner);
    } else if (value.isArray()) {
        for (const Value& item : value.asArray())
            dropPaging(item);
    }
}

qsizetype countOf(const Value& recipients)
{
    if (recipients.isArray())
        return recipients.asArray().count();
    // Empty parts do not count: "12,34," gives 2.
    return recipients.text().split(',', Qt::SkipEmptyParts).size();
}

} // namespace

Dict LogMask::masked(const Dict& table)
{
    const Dict copy;
    const QString contactType = table.get("type").text();
    for (const auto& [key, value] : table) {
        // The order matters: a credential is blanked whatever its type, before any other rule sees
        // it. An entry named "value" is judged by the "type" that stands beside it in the same
        // table.
        Value shown = isCredential(key)                          ? Value("masked")
                      : key == "email" && value.isText()         ? Value(LogMask::maskedAddress(value.text()))
                      : isPhoneNumber(key) && value.isText()     ? Value(LogMask::maskedNumber(value.text()))
                      : key == "value" && !contactType.isEmpty() ? maskedContactValue(contactType, value)
                                                                 : maskedValue(value);
        if (shown.isDict()) {
            for (const QString& inner : shown.asDict().keys()) {
                if (isCredentialWithin(key, inner))
                    shown.asDict().set(inner, "masked");
            }
        }
        copy.set(key, shown);
    }
    return copy;
}

QString LogMask::maskedAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf('@');
    if (at < 0)
        return address.isEmpty() ? QString() : QString("(%1 characters)").arg(address.size());
    return address.left(std::min<qsizetype>(at, 1)) + "***" + address.mid(at);
}

QString LogMask::maskedNumber(const QString& number)
{
    // Two digits would be half or more of so short a number, so "1234" becomes "****", while
    // "5550121" becomes "***21".
    return number.size() <= 4 ? QString(number.size(), '*') : "***" + number.right(2);
}

QString LogMask::maskedBody(const QByteArray& body)
{
    const std::optional<Value> json = Value::fromJson(body);
    return json ? maskedValue(*json).text() : QString("(%1 bytes that are not JSON)").arg(body.size());
}

QString LogMask::maskedNetworkAnswer(const QString& answer)
{
    const std::optional<Dict> json = Value::fromJson(answer.toUtf8()).value_or(Value()).tryDict();
    if (!json)
        return answer.isEmpty() ? QString() : QString("(%1 characters that are not a JSON object)").arg(answer.size());
    const Dict shown = masked(*json);
    dropPaging(shown);
    if (shown.contains("to"))
        shown.set("to", QString("%1 friends").arg(countOf(shown.get("to"))));
    return Value(shown).text();
}
