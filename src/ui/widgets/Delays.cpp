/*
 * Builds tasks that wait and then call back. An empty callback is skipped, so the wait can be used
 * alone.
 */
#include "ui/widgets/Delays.h"

namespace Delays {

Task Start(float duration, Action callback)
{
    return Start(duration, false, std::move(callback));
}

Task Start(float duration, bool repeat, Action callback)
{
    // The first call also comes after a full wait; with repeat set, the loop runs until its task
    // is stopped.
    do {
        co_await Wait::seconds(duration);
        if (callback)
            callback();
    } while (repeat);
}

Task StartRealtime(float time, Action callback)
{
    co_await Wait::realSeconds(time);
    if (callback)
        callback();
}

Task NextFrame(Action callback)
{
    co_await Wait::endOfFrame();
    if (callback)
        callback();
}

} // namespace Delays
