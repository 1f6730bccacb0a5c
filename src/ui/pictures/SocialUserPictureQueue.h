#pragma once

#include "engine/scene/Behaviour.h"

#include <deque>

/// Fetches other players' pictures for one view, one at a time and without a cache.
class SocialUserPictureQueue : public Behaviour {
    Q_OBJECT

public:
    using PictureCallback = std::function<void(const Sprite&)>;

    struct PictureToGet {
        QString PlatformID;
        QString Platform;
        QString BotPic;
        PictureCallback m_PictureFieldReference;

        /// Empty where there is nothing to fetch.
        QString URL() const;
    };

    /// `platform` is "facebook", "google", "bot" or "guest", in any letter case. `onPicture` is called only with a
    /// picture; if its row may be gone by then, wrap it in `guarded`, or pass `UIUserImage::receiver()`.
    void Queue(const QString& platformID, const QString& platform, PictureCallback onPicture,
               const QString& botPic = {});
    /// Drops the waiting requests; the running one goes on.
    void ClearList() { m_Queue.clear(); }

private:
    void onFixedStep() override;

    std::deque<PictureToGet> m_Queue;
    TaskHandle m_fetch;
};
