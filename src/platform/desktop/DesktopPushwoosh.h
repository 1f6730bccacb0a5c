// The desktop's push service. It keeps the scheduled reminders in the data folder, as a phone's scheduler keeps them
// through restarts, and writes each one into the analytics journal when it falls due. The setting
// "desktop.pushRegistration" = "fail" plays a phone that cannot register.
#pragma once

#include <QString>

namespace DesktopPushwoosh {

constexpr auto k_File = "local_notifications.json";

/// Hands the app a push as the service would, in a later frame: received while it runs, or opened by a tap.
void deliver(const QString& payload, bool opened = false);
/// Plays a new run of the app: a fresh service, which finds what the last one left in the data folder.
void restart();

} // namespace DesktopPushwoosh
