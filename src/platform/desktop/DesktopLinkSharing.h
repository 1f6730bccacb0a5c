#pragma once

#include "platform/LinkSharing.h"

#include <QList>

/// Asks on a `SystemSheet` whether to post, and keeps what was posted. The setting "desktop.shareAnswer", "post" or
/// "cancel", answers in the player's place.
class DesktopLinkSharing : public LinkSharing {
public:
    static DesktopLinkSharing& instance() { return dynamic_cast<DesktopLinkSharing&>(Platform::get<LinkSharing>()); }

    void share(const Link& link, const Owner& owner, std::function<void(bool posted)> onDone) override;
    const QList<Link>& posted() const { return m_posted; }

private:
    QList<Link> m_posted;
};
