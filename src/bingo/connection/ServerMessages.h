// What every game-server connection does alike with what its client tells it.
#pragma once

#include "engine/base/Value.h"

#include <functional>

namespace ServerMessages {

/// Runs a handler; a message that lacks what the handler needs is logged and skipped.
void skipIfMalformed(const QString& what, const std::function<void()>& handle);
/// The listener for the client's own log.
void OnDebugMessage(const QString& message);
/// Raises `ServerConnectionLostEvent`, with `details` added to its table.
void reportLoss(const QString& reason, const Dict& details = {});

} // namespace ServerMessages
