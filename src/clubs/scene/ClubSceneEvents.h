// What the club scene's controller reads from the club connection's events, and how it tells of a short balance.
#pragma once

#include "core/events/PlayerEvents.h"

namespace ClubScene {

template <class T> T recordOf(const GameEvent& event, const char* key)
{
    return event.param.get(key).as<T>();
}

/// The player lacks `type` ("coin" or "chip") for `action`.
inline void lowBalance(const char* type, const char* action)
{
    Events::instance().Raise(UILowBalanceEvent{{"type", type}, {"action", action}, {"game_id", 0}});
}

} // namespace ClubScene
