// Handlers for an app link's result that only write it to the log.
#pragma once

#include "engine/base/Value.h"
#include "platform/Links.h"

namespace AppLinkLog {

/// The pairs behind the first "?". A piece without exactly one "=" has an empty value; a repeated name's values are
/// joined by commas.
Dict ParseQueryString(const QString& text);
/// Logs the requests that the link answers.
void DeepLinkCallback(const FacebookAppLinks::Result& result);
void DefDeepLinkCallback(const FacebookAppLinks::Result& result);

} // namespace AppLinkLog
