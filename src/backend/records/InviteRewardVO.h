#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"

/// The reward for a friend who joined by the player's invitation.
class InviteRewardVO {
public:
    enum class Platform { facebook, google, guest, custom };

    explicit InviteRewardVO(const Dict& entry);

    /// A Graph API path for Facebook, an address for Google, else empty.
    QString PictureURL() const;
    const Sprite& Picture() const { return m_Picture; }
    void setPicture(const Sprite& picture);

    int ID = 0;
    QString UserID;
    QString Name;
    QString InviteeUserID;
    Platform PlatformType = Platform::guest;
    QString InviteePlatformID;
    double RewardAmount = 0;
    QString Hash;
    Callbacks<> PictureRetrieved;

private:
    Sprite m_Picture;
};
