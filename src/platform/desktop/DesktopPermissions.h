#pragma once

#include "platform/Permissions.h"

/// Asks on a `SystemSheet`, with the buttons "allow", "deny" and "never". Like a phone, it remembers the first and the
/// last across restarts. The setting "desktop.permissionAnswer", one of those names, answers in the player's place.
class DesktopPermissions : public Permissions {
public:
    bool isGranted(const QString& permission) const override;
    void request(const QString& permission, const Owner& owner, std::function<void(Answer)> onAnswer) override;
};
