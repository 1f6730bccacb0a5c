// The outside services that analytics records go to. Each answers, where it answers, in a later frame.
#pragma once

#include "engine/base/Value.h"
#include "platform/Platform.h"

struct StoreProduct;

// Interface to Firebase Analytics. Results of the dependency check come through a callback, so a
// caller must wait for it before relying on the service.
class FirebaseAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

    // These spellings are Firebase's own predefined event and parameter names; a changed one would
    // be recorded as a custom event or parameter.
    static constexpr auto EventSignUp = "sign_up";
    static constexpr auto EventLogin = "login";
    static constexpr auto EventPurchase = "purchase";
    static constexpr auto EventBeginCheckout = "begin_checkout";
    static constexpr auto EventLevelUp = "level_up";
    static constexpr auto EventScreenView = "screen_view";
    static constexpr auto ParameterCurrency = "currency";
    static constexpr auto ParameterPrice = "price";
    static constexpr auto ParameterValue = "value";
    static constexpr auto ParameterLevel = "level";
    static constexpr auto ParameterScreenName = "screen_name";

    virtual ~FirebaseAnalytics() = default;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void openDefaultApp() = 0;
    virtual void setUserId(const QString& userId) = 0;
    virtual void logEvent(const QString& name, const Dict& parameters = {}) = 0;
};

/// The attribution service.
class Singular {
public:
    virtual ~Singular() = default;
    virtual void event(const QString& name) = 0;
    virtual void inAppPurchase(const QString& name, const StoreProduct& product, const Dict& attributes,
                               bool isRestored) = 0;
};

/// Delivery streams of records, reached with the credentials of an identity pool.
class Firehose {
public:
    // The identity pool and the stream each have their own region, as the two may lie in different
    // ones.
    struct Access {
        QString identityPoolId;
        QString identityRegion;
        QString streamRegion;
    };
    // The outcome for one record. A batch can be accepted in part, so each result needs its own
    // look: a refused record carries an error code.
    struct RecordResult {
        QString recordId;
        QString errorCode;
        QString errorMessage;
    };
    // A connection made for one Access; whoever calls connect owns it.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void putRecordBatch(const QString& deliveryStream, const List<QByteArray>& records,
                                    std::function<void(const List<RecordResult>&)> onReply) = 0;
    };

    virtual ~Firehose() = default;
    virtual std::unique_ptr<Client> connect(const Access& access) = 0;
};

// Asks the platform for the advertising identifier, which may come back with an error instead.
class AdvertisingIdentifier {
public:
    struct Answer {
        QString id;
        // False until an answer says otherwise, so a missing reply never counts as permission to
        // track.
        bool trackingEnabled = false;
        QString error;
    };

    virtual ~AdvertisingIdentifier() = default;
    virtual void request(std::function<void(const Answer&)> onAnswer) = 0;
};
