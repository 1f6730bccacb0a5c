#include "backend/records/InviteRewardVO.h"

#include "engine/app/Config.h"

namespace {

/// By name or by number. A network that this version does not know has no pictures, like `custom`.
InviteRewardVO::Platform platformOf(const Value& value)
{
    const QStringList names{"facebook", "google", "guest", "custom"};
    const qsizetype number = value.tryInt().value_or(names.indexOf(value.text()));
    const bool isKnown = number >= 0 && number < names.size();
    return isKnown ? static_cast<InviteRewardVO::Platform>(number) : InviteRewardVO::Platform::custom;
}

} // namespace

InviteRewardVO::InviteRewardVO(const Dict& entry)
    : ID(entry["id"].toInt()), UserID(entry["user_id"].text()), Name(entry.get("name").text()),
      InviteeUserID(entry["invitee_user_id"].text()), PlatformType(platformOf(entry["invitee_platform"])),
      RewardAmount(entry["reward"].toDouble()), Hash(entry["hash"].text())
{
    if (PlatformType == Platform::facebook)
        InviteePlatformID = entry.get("invitee_facebook_id").text();
    else if (PlatformType == Platform::google)
        InviteePlatformID = entry.get("invitee_google_id").text();
}

QString InviteRewardVO::PictureURL() const
{
    // The id is another player's, and must not steer the address.
    const QString id = QUrl::toPercentEncoding(InviteePlatformID, {}, ".");
    if (PlatformType == Platform::facebook)
        return id + "/picture?width=128&height=128";
    if (PlatformType == Platform::google)
        return Config::current().address("google.pictureHost") + "/data/entry/api/user/" + id + "?alt=json";
    return {};
}

void InviteRewardVO::setPicture(const Sprite& picture)
{
    m_Picture = picture;
    PictureRetrieved();
}
