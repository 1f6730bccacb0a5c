// The desktop's analytics services, which write what they are told into the journal.
#include "engine/app/Config.h"
#include "engine/time/Timer.h"
#include "platform/Analytics.h"
#include "platform/StoreProduct.h"
#include "platform/desktop/AnalyticsJournal.h"

namespace {

using AnalyticsJournal::append;

// Keeps the promise that an answer never comes inside the call. The callback and its answer are
// bound into one function without arguments, so neither has to outlive the caller's frame.
template <class Callback, class Answer> void answerLater(Callback callback, Answer answer)
{
    Timer::nextFrame(Owner::process(), std::bind_front(std::move(callback), std::move(answer)));
}

class DesktopFirebase : public FirebaseAnalytics {
    void checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override
    {
        // Nothing is checked here: the dependencies count as available every time.
        answerLater(std::move(onChecked), DependencyStatus::Available);
    }
    void openDefaultApp() override { append("firebase", "open"); }
    // The user id goes into the record's "name", and there is no "data".
    void setUserId(const QString& userId) override { append("firebase", "user", userId); }
    void logEvent(const QString& name, const Dict& parameters) override
    {
        append("firebase", "event", name, parameters);
    }
};

class DesktopSingular : public Singular {
    void event(const QString& name) override { append("singular", "event", name); }
    void inAppPurchase(const QString& name, const StoreProduct& product, const Dict& attributes,
                       bool isRestored) override
    {
        // Only these fields of the product are kept; its receipt and transaction id are not
        // written. "attributes" is nested, so it cannot clash with the other keys.
        append("singular", "purchase", name,
               {{"product", product.id},
                {"price", product.localizedPrice},
                {"currency", product.isoCurrencyCode},
                {"attributes", attributes},
                {"restored", isRestored}});
    }
};

// Plays the delivery stream by journalling each record of a batch and then reporting one result
// for each, in the order of the batch.
class DesktopFirehoseClient : public Firehose::Client {
    using RecordResult = Firehose::RecordResult;

    void putRecordBatch(const QString& deliveryStream, const List<QByteArray>& records,
                        std::function<void(const List<RecordResult>&)> onReply) override
    {
        List<RecordResult> results;
        for (const QByteArray& record : records) {
            // A record that does not parse becomes an empty Dict, so its line has no "data", but
            // it still gets a result.
            append("kinesis", "record", deliveryStream, Value::fromJson(record).value_or(Dict()).asDict());
            results.push_back({.recordId = QString::number(++m_recordCount)});
        }
        answerLater(std::move(onReply), results);
    }

    // Runs on across batches: after a batch of two, the next one starts at id "3". A new client
    // begins again at "1".
    int m_recordCount = 0;
};

class DesktopFirehose : public Firehose {
    std::unique_ptr<Client> connect(const Access&) override { return std::make_unique<DesktopFirehoseClient>(); }
};

/// A desktop has no such id. The setting "desktop.advertisingId" plays a phone that allows tracking.
class DesktopAdvertisingIdentifier : public AdvertisingIdentifier {
    void request(std::function<void(const Answer&)> onAnswer) override
    {
        // Read at every request, so a changed setting shows in the next answer. An empty id also
        // reports tracking as disabled.
        const QString id = Config::current().value("desktop.advertisingId").text();
        answerLater(std::move(onAnswer), Answer{.id = id, .trackingEnabled = !id.isEmpty()});
    }
};

} // namespace

// These run during static initialisation and only store a factory; the service itself is made at
// the first Platform::get.
PROVIDE_SERVICE(FirebaseAnalytics, DesktopFirebase);
PROVIDE_SERVICE(Singular, DesktopSingular);
PROVIDE_SERVICE(Firehose, DesktopFirehose);
PROVIDE_SERVICE(AdvertisingIdentifier, DesktopAdvertisingIdentifier);
