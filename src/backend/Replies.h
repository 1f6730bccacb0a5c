// What the backend's replies have in common.
#pragma once

#include "engine/base/Value.h"

namespace Replies {

inline bool isOk(const Dict& reply)
{
    return reply.get("status").text() == "ok";
}

/// Copies those of `keys` that `from` has.
void copyPresent(const Dict& from, const Dict& to, std::initializer_list<const char*> keys);

/// The number under `key`; nothing when it is absent, and a warning as well when it is there but no number.
std::optional<double> numberOf(const Dict& reply, const char* key);

void setServerClock(const Dict& reply);
void applyDoubleXp(const Dict& reply);
/// Stores the reply's loyalty level and points. When the level rose, it notes both levels in `table` and raises
/// `SocialUserLoyaltyLevelUpEvent` with it.
void applyLoyalty(const Dict& reply, const Dict& table);

} // namespace Replies
