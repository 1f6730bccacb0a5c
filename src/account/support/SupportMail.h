// The e-mail to the support team.
#pragma once

#include <QStringList>

namespace SupportMail {

/// The configured address, for when the server has named none.
QString defaultAddress();
/// A "mailto:" link whose subject names the player, and whose body gives the app's version, its platform and `details`.
QString link(const QString& address, const QString& details = {});

} // namespace SupportMail
