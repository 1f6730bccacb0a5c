/*
 * Plays the push service without a network: what the app asks of it is written to the analytics
 * journal, and local notifications wait in a store file until they are due. Scheduling adds an
 * entry, and fireDue() journals those whose time has come and keeps the rest. Registration and
 * deliver() answer through the callbacks from setCallbacks(), a frame later. The store is not held
 * in memory, so a change reads the file, alters the result and writes it back.
 */
#include "platform/desktop/DesktopPushwoosh.h"

#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "platform/Pushwoosh.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {

using AnalyticsJournal::append;

// A notification can therefore be journalled about a second after it fell due.
constexpr double k_CheckSeconds = 1;

/// {"token", "scheduled": [{"message", "userData", "due"}]}, read afresh each time, since every run of a test has a
/// data folder of its own.
Dict readStore()
{
    QFile file(Config::current().dataPath(DesktopPushwoosh::k_File));
    if (!file.open(QIODevice::ReadOnly))
        return Dict();
    // A file that is not JSON, or whose JSON is not a dictionary, counts as an empty store, like a
    // missing one.
    return Value::fromJson(file.readAll()).value_or(Value()).tryDict().value_or(Dict());
}

void writeStore(const Dict& store)
{
    // QSaveFile replaces the old file at commit(), so a write that fails halfway leaves the
    // previous store whole.
    QSaveFile file(Config::current().dataPath(DesktopPushwoosh::k_File));
    if (!file.open(QIODevice::WriteOnly) || file.write(Value(store).toJson()) < 0 || !file.commit())
        Log::warning("The scheduled notifications were not saved: " + file.errorString());
}

// If the store has no list yet, the array given is a new one outside it, so a caller that adds to
// it must set it back.
Array scheduledIn(const Dict& store)
{
    return store.get("scheduled").tryArray().value_or(Array());
}

class Service : public Pushwoosh {
public:
    Service()
    {
        // What fell due while the app was closed shows at once, and what falls due while it is away as it does.
        fireDue();
        // The timer belongs to the process and fireDue() is static, so it holds no pointer to a
        // service that restart() replaces.
        Timer::start(Owner::process(), {.onComplete = [] { fireDue(); }, .period = k_CheckSeconds, .realTime = true});
    }

    void setApplication(const QString& applicationCode, const QString& senderNumber) override
    {
        append("pushwoosh", "application", applicationCode, {{"sender", senderNumber}});
    }
    void setCallbacks(Callbacks callbacks) override { m_callbacks = std::move(callbacks); }

    void registerForPushNotifications() override
    {
        append("pushwoosh", "register");
        if (Config::current().value("desktop.pushRegistration").text() == "fail")
            return later(m_callbacks.onRegistrationFailed, "The desktop has no push service.");
        later(m_callbacks.onRegistered, token());
    }
    void unregisterForPushNotifications() override { append("pushwoosh", "unregister"); }
    void setUserId(const QString& userId) override { append("pushwoosh", "user", userId); }
    void setIntTag(const QString& tag, int value) override { append("pushwoosh", "tag", tag, {{"value", value}}); }
    void postEvent(const QString& eventId, const Dict& attributes) override
    {
        append("pushwoosh", "event", eventId, attributes);
    }

    void scheduleLocalNotification(const QString& message, int seconds, const QString& userData) override
    {
        const Dict store = readStore();
        const Array scheduled = scheduledIn(store);
        // Widened before the multiplication: 30 days are 2,592,000,000 milliseconds, more than a
        // 32-bit int holds.
        const QDateTime due = Time::utcNow().addMSecs(qint64(seconds) * 1000);
        // The format must match the one fireDue() reads, or the time would not parse and the entry
        // would count as due.
        scheduled.add(Dict{{"message", message}, {"userData", userData}, {"due", due.toString(Qt::ISODateWithMs)}});
        store.set("scheduled", scheduled);
        writeStore(store);
        append("pushwoosh", "schedule", message, {{"seconds", seconds}, {"userData", userData}});
    }

    void clearLocalNotifications() override
    {
        // What is already due but not yet noticed by the timer is journalled first; otherwise the
        // clearing would swallow it.
        fireDue();
        const Dict store = readStore();
        if (!scheduledIn(store).empty()) {
            store.set("scheduled", Array());
            writeStore(store);
        }
        append("pushwoosh", "clear");
    }

    void deliver(const QString& payload, bool opened)
    {
        later(opened ? m_callbacks.onPushOpened : m_callbacks.onPushReceived, payload);
    }

private:
    static void later(const std::function<void(const QString&)>& callback, const QString& text)
    {
        // An empty callback is skipped, as calling it would throw. The callback is copied, so a
        // later setCallbacks() does not affect a call already on its way.
        if (callback)
            Timer::nextFrame(Owner::process(), std::bind_front(callback, text));
    }

    /// A phone keeps its token; this one is made once for the data folder.
    static QString token()
    {
        const Dict store = readStore();
        if (store.get("token").text().isEmpty()) {
            // Not from the game's dice, whose draws a test's course depends on.
            const QByteArray seed = (Config::current().dataDir + Time::utcNow().toString(Qt::ISODateWithMs)).toUtf8();
            // The first 32 of the hash's 64 hexadecimal digits.
            const QString made = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(32);
            store.set("token", made);
            writeStore(store);
        }
        return store.get("token").text();
    }

    static void fireDue()
    {
        const Dict store = readStore();
        const Array scheduled = scheduledIn(store);
        const Array waiting;
        for (const Value& entry : scheduled) {
            const Dict notification = entry.tryDict().value_or(Dict());
            const QDateTime due = QDateTime::fromString(notification.get("due").text(), Qt::ISODateWithMs);
            // An entry without a readable time counts as due, so it leaves the store at the next
            // check and does not wait for ever.
            if (due.isValid() && due > Time::utcNow()) {
                waiting.add(notification);
                continue;
            }
            append("pushwoosh", "notification", notification.get("message").text(),
                   {{"userData", notification.get("userData")}, {"due", notification.get("due")}});
        }
        // The counts differ when something fired: with three scheduled and one due, two wait and
        // the store is written. Otherwise the check leaves the file alone.
        if (waiting.count() != scheduled.count()) {
            store.set("scheduled", waiting);
            writeStore(store);
        }
    }

    Callbacks m_callbacks;
};

} // namespace

void DesktopPushwoosh::deliver(const QString& payload, bool opened)
{
    // Null if another implementation of Pushwoosh is in place, since Service is the one that can
    // deliver.
    auto* service = dynamic_cast<Service*>(&Platform::get<Pushwoosh>());
    if (!service)
        throw Error("The push service is not the desktop's.");
    service->deliver(payload, opened);
}

void DesktopPushwoosh::restart()
{
    // The new service's constructor fires what is due, as at a start of the app. It has no
    // callbacks until setCallbacks() is called again, and deliver() does nothing until then.
    Platform::replace<Pushwoosh>(std::make_unique<Service>());
}

PROVIDE_SERVICE(Pushwoosh, Service);
