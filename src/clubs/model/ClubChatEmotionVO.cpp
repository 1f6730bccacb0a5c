/*
 * Turns a chat emotion into the JSON text of a message and back, and finds emotions in the
 * catalogue by id. The marker stored under "key" is what isEmotion looks for in a message's text.
 */
#include "clubs/model/ClubChatEmotionVO.h"

#include "clubs/model/ClubFields.h"

// Text that is not JSON yields an empty table instead of an error. The template, key and group are
// not read back, so they keep the defaults of a new record whatever the sender wrote.
ClubChatEmotionVO ClubChatEmotionVO::fromMessage(const QString& message)
{
    const ClubFields fields(Value::fromJson(message.toUtf8()).value_or(Value()));
    ClubChatEmotionVO emotion;
    fields.read("id", emotion.id);
    fields.read("name", emotion.name);
    fields.read("needBuy", emotion.needBuy);
    fields.read("priority", emotion.priority);
    fields.read("assetBundleName", emotion.assetBundleName);
    return emotion;
}

QString ClubChatEmotionVO::toMessage() const
{
    // A template means nothing to another phone, which looks the id up in its own catalogue.
    const Dict noTemplate{{"instanceID", 0}};
    // Keep "key" in the record: without it the receiver would show the raw JSON as typed text.
    const Dict record{
        {"id", id},           {"name", name},         {"obj", noTemplate}, {"key", key},
        {"needBuy", needBuy}, {"priority", priority}, {"group", group},    {"assetBundleName", assetBundleName}};
    return QString::fromUtf8(Value(record).toJson());
}

std::shared_ptr<ClubChatEmotionVO> ClubChatEmotionData::GetEmotionVo(const QString& id) const
{
    // Compares ids exactly, and the first match wins. Entries of the list must not be null.
    return emotionData.firstWhere([&](const auto& emotion) { return emotion->id == id; });
}
