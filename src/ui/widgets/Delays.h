// Tasks that wait and then call back. Unlike a `Timer`, they stop when whoever runs them is deactivated.
#pragma once

#include "engine/base/Callbacks.h"
#include "engine/time/Task.h"

namespace Delays {

Task Start(float duration, Action callback);
Task Start(float duration, bool repeat, Action callback);
Task StartRealtime(float time, Action callback);
/// At the end of this frame.
Task NextFrame(Action callback);

} // namespace Delays
