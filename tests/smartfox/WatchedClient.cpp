/*
 * Turns the client's callbacks into a queue that tests can wait on. The constructor subscribes to
 * the event types, and next() and response() both go through take(), which pumps until a match is
 * queued and removes the oldest; other events stay for later calls.
 */
#include "tests/smartfox/WatchedClient.h"

#include <QCoreApplication>
#include <QTimer>
#include <ostream>

namespace smartfox {

// The type is printed too, since values of different types can have the same JSON, as qint8(-2)
// and qint16(-2) do.
void PrintTo(const Data& data, std::ostream* out)
{
    *out << data.toJson().toStdString() << " (type " << int(data.type()) << ')';
}

void PrintTo(const Object& object, std::ostream* out)
{
    *out << object.toJson().toStdString();
}

void runSocketsUntil(const std::function<bool()>& isDone, const QString& what)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(std::chrono::seconds(30));
    // Some event dispatchers go on waiting after they have delivered the posted event that was waited for.
    QTimer wakeUp;
    // Repeats every 5 ms, so the wait below returns and isDone is asked again even when no socket
    // has news.
    wakeUp.start(5);
    while (!isDone()) {
        if (!patience.isActive())
            throw std::runtime_error("gave up waiting for " + what.toStdString());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() may leave deleteLater() objects waiting when called outside a running
        // event loop, so they are flushed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

WatchedClient::WatchedClient()
{
    // Relies on the types counting up from 0 with Pong as the last; one added after it would go
    // unrecorded.
    for (int type = 0; type <= int(EventType::Pong); ++type)
        addEventListener(EventType(type), [this](const Event& event) { events.push_back(event); });
}

Event WatchedClient::next(EventType type)
{
    return take([=](const Event& event) { return event.type == type; }, QString("event %1").arg(int(type)));
}

Object WatchedClient::response(const QString& command)
{
    return take([&](const Event& event) { return event.command == command; }, command).params;
}

void WatchedClient::catchUp()
{
    ping();
    // TCP keeps the order, so the answer to the ping comes behind whatever the server sent before
    // it.
    next(EventType::Pong);
}

bool WatchedClient::has(EventType type) const
{
    return std::ranges::find(events, type, &Event::type) != events.end();
}

Event WatchedClient::take(const std::function<bool(const Event&)>& isWanted, const QString& what)
{
    runSocketsUntil(
        [&] {
            processEvents();
            return std::ranges::any_of(events, isWanted);
        },
        what);
    const auto found = std::ranges::find_if(events, isWanted);
    Event event = std::move(*found);
    events.erase(found);
    return event;
}

} // namespace smartfox
