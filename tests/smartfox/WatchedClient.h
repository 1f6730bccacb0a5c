// A game-server client for tests, which keeps every event it is given.
#pragma once

#include "smartfox/Client.h"

#include <deque>
#include <iosfwd>

void PrintTo(const QString& text, std::ostream* out);

namespace smartfox {

void PrintTo(const Data& data, std::ostream* out);
void PrintTo(const Object& object, std::ostream* out);

/// Lets the sockets work until `isDone`. Throws when that takes so long that it will not happen.
void runSocketsUntil(const std::function<bool()>& isDone, const QString& what);

class WatchedClient : public Client {
public:
    WatchedClient();

    /// Delivered, and not yet taken by next() or response().
    std::deque<Event> events;

    /// Pumps until there is an event of this type, and takes the oldest.
    Event next(EventType type);
    /// The same for an extension response.
    Object response(const QString& command);
    /// Pumps until the server has answered all that was sent, and all that it sent before has been delivered.
    void catchUp();
    bool has(EventType type) const;

private:
    Event take(const std::function<bool(const Event&)>& isWanted, const QString& what);
};

} // namespace smartfox
