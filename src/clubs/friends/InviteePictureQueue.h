#pragma once

#include "backend/records/InviteRewardVO.h"
#include "engine/scene/Behaviour.h"

#include <deque>

/// Fetches the pictures of the friends who joined by the player's invitation, through the social network's graph;
/// only Facebook's invitees have one. At most one request starts in a fixed step, and none is awaited before the next.
class InviteePictureQueue : public Behaviour {
    Q_OBJECT

public:
    using PictureSetter = std::function<void(const Sprite&)>;

    struct InviteePictureGet {
        QString URL;
        InviteRewardVO::Platform Platform = InviteRewardVO::Platform::guest;
        PictureSetter m_PictureFieldReference;
    };

    void Queue(const QString& url, InviteRewardVO::Platform platform, PictureSetter setter);

private:
    void onFixedStep() override;
    Task fetch(InviteePictureGet entry);

    std::deque<InviteePictureGet> m_Queue;
    bool m_IsFree = true;
};
