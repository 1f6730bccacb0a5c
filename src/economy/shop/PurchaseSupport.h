// The way to the support team for a player whose purchase went wrong.
#pragma once

#include <QString>

namespace PurchaseSupport {

inline const QString k_FormName = "popup_zendesk_purchase";

/// Queues the support form, and answers whether this build has one.
bool queueForm();
/// For a support button: the form, or else an e-mail.
void contact();

} // namespace PurchaseSupport
