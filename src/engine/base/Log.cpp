/*
 * Filters log entries, prints the severe ones and hands them to listeners. `write` is the one
 * path: the shorthand functions only choose a level. The switches are atomics that any thread may
 * set, while the listener list is guarded by a lock that is held during delivery.
 */
#include "engine/base/Log.h"

#include "engine/base/Error.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Listener {
    Owner owner;
    std::function<void(const Entry&)> hear;
};

struct State {
    std::atomic<bool> enabled = true;
    std::atomic<Level> filter = Level::Message;
    std::atomic<Level> consoleFilter = Level::Assertion;
    // Recursive, since a listener may add or remove listeners while `write` holds the lock on the
    // same thread.
    std::recursive_mutex lock;
    std::vector<Listener> listeners;
};

// Never destroyed, since destructors of other statics may still log.
State& state()
{
    static State& state = *new State;
    return state;
}

bool passes(Level level, Level filter)
{
    // A smaller value is more severe, so a `Warning` filter passes 0 to 2 and drops `Message`, 3.
    // `Exception` is the largest value and needs its own test.
    return level == Level::Exception || level <= filter;
}

void print(const Entry& entry)
{
    // Indexed by `Level`, so the order must follow the enum.
    static constexpr const char* k_Names[] = {"error", "defect", "warning", "log", "exception"};
    std::fprintf(stderr, "[%s] %s\n", k_Names[static_cast<int>(entry.level)], qUtf8Printable(entry.text));
}

} // namespace

void write(const Entry& entry)
{
    if (!state().enabled || !passes(entry.level, state().filter))
        return;
    // Comes after the main filter, so what that drops is not printed either.
    if (passes(entry.level, state().consoleFilter))
        print(entry);

    // What a listener logs is not fed back to the listeners.
    // It must not start as zero: when no thread-local does, mold 1.10 now and then links a program that cannot be
    // loaded.
    thread_local bool mayDeliver = true;
    // Clears the flag and tests its old value in one step. A nested `write` on this thread has
    // printed by now and returns here; other threads have their own flag and wait at the lock.
    if (!std::exchange(mayDeliver, false))
        return;
    const std::lock_guard locked(state().lock);
    std::erase_if(state().listeners, [](const Listener& listener) { return !listener.owner.alive(); });
    // The walk uses a copy, so a listener may change the list. `shielded` keeps one that throws
    // from stopping the rest or skipping the reset of the flag below.
    for (const Listener& listener : std::vector(state().listeners))
        shielded([&] { listener.hear(entry); });
    mayDeliver = true;
}

void message(const QString& text)
{
    write({Level::Message, text});
}

void warning(const QString& text)
{
    write({Level::Warning, text});
}

void error(const QString& text)
{
    write({Level::Error, text});
}

void defect(const QString& text)
{
    write({Level::Assertion, text});
}

void setEnabled(bool enabled)
{
    state().enabled = enabled;
}

bool isEnabled()
{
    return state().enabled;
}

void setFilter(Level level)
{
    state().filter = level;
}

Level filter()
{
    return state().filter;
}

void setConsoleFilter(Level level)
{
    state().consoleFilter = level;
}

bool isDevelopmentBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void addListener(const Owner& owner, std::function<void(const Entry&)> listener)
{
    const std::lock_guard locked(state().lock);
    state().listeners.push_back({owner, std::move(listener)});
}

void removeListeners(const Owner& owner)
{
    const std::lock_guard locked(state().lock);
    // A dead owner equals nobody, so its listeners stay until the sweep in a later `write`.
    std::erase_if(state().listeners, [&](const Listener& listener) { return listener.owner == owner; });
}

} // namespace Log
