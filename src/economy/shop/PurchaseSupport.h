// The way to the support team for a player whose purchase went wrong.
#pragma once

#include <QString>

namespace PurchaseSupport {

inline const QString k_FormName = "popup_zendesk_purchase";

/// Queues the support form.
void contact();

} // namespace PurchaseSupport
