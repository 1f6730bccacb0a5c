// What the club scene's controller reads from the club connection's events, and how it tells of a short balance.
#pragma once

#include "core/events/PlayerEvents.h"

namespace ClubScene {

template <class T> T recordOf(const GameEvent& event, const char* key)
{
    return event.param.get(key).as<T>();
}

/// A list's answer carries "result" only when the list was not given: the server left it unanswered or failed.
inline bool isListRefused(const GameEvent& event)
{
    return event.param.contains("result") && !event.param["result"].toBool();
}

/// The answer to a request that was given up before it came: what it did is done, but nothing waits for it.
inline bool isLate(const GameEvent& event)
{
    return event.param["late"].toBool();
}

/// The player lacks `type` ("coin" or "chip") for `action`.
inline void lowBalance(const char* type, const char* action)
{
    Events::instance().Raise(UILowBalanceEvent{{"type", type}, {"action", action}, {"game_id", 0}});
}

} // namespace ClubScene
