#pragma once

#include "engine/base/Ref.h"
#include "platform/Platform.h"

#include <QString>

#include <functional>

/// Posts a link to the player's social network, as a card with a title, a description and a picture:
/// `Platform::get<LinkSharing>().share(link, owner, onDone)`.
class LinkSharing {
public:
    struct Link {
        QString url;
        QString title;
        QString description;
        QString imageUrl;
    };

    virtual ~LinkSharing() = default;
    /// `onDone` hears whether the player posted it, in a later frame, unless `owner` has gone.
    virtual void share(const Link& link, const Owner& owner, std::function<void(bool posted)> onDone) = 0;
};
