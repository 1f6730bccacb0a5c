#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/web/WebRequest.h"

#include <deque>

/// Downloads friends' pictures for one screen, one at a time, so that a list of hundreds starts no more than one
/// download at once. It stands on the screen's own object and goes with it.
class FriendPictureQueue : public Behaviour {
    Q_OBJECT

public:
    using PictureSetter = std::function<void(const Sprite&)>;

    struct FriendPictureGet {
        QString URL;
        PictureSetter m_PictureFieldReference;
    };

    void Queue(const QString& url, PictureSetter setter);
    /// Drops the waiting downloads; the one under way still delivers.
    void ClearList() { m_Queue.clear(); }
    int waiting() const { return static_cast<int>(m_Queue.size()); }

private:
    void onFixedStep() override;
    Task download(FriendPictureGet entry);

    std::deque<FriendPictureGet> m_Queue;
    bool m_IsFree = true;
    WebRequest m_WebRequest;
};
