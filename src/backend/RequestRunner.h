#pragma once

#include "backend/SocialImpl.h"

/// Posts a client's requests, and supervises the latest one with the single time-out countdown: it announces a late
/// request, posts it again with more time, and at last gives the connection up. A request that the countdown no longer
/// supervises still ends at its own time-out, as a failure.
class RequestRunner : public Tracked {
public:
    static constexpr int k_RetriesOfSettings = -1;

    struct Request {
        QString api;
        Dict query;
        Dict form;
        SocialImpl::APICallback callback;
        SocialImpl::APICallback errorCallback;
        int retries = k_RetriesOfSettings;
        /// The login screen cannot go on without it, so it must end in a callback or in the lost-connection event.
        bool isAwaited = false;
        /// The reply to another request does not end its countdown, so it cannot hang for ever.
        bool keepsCountdown = false;
        /// Called when the request ends unanswered: dropped by a time-out, or answered with nonsense. Without it such
        /// an end goes to `errorCallback`, unless the request is awaited.
        std::function<void()> onAbandoned;
    };

    explicit RequestRunner(SocialImpl& client) : m_Client(client) {}

    void send(Request request);
    void update(float deltaTime);
    /// From inside a request's callback: posts that request again, as a time-out would.
    void retryAnswered();
    /// Stops waiting for the requests in flight that `isWithdrawn` picks: none of their callbacks runs, and what they
    /// would have answered changes nothing.
    void withdraw(const std::function<bool(const Request&)>& isWithdrawn);

private:
    struct Flight;
    using FlightPtr = std::shared_ptr<Flight>;

    void warnOfHaste(const Request& request);
    QString addressOf(const Request& request, bool masked) const;
    void supervise(FlightPtr flight);
    /// After the supervised request has ended: the next one that must not go without a time-out, if any.
    void superviseTheAwaited();
    void land(const FlightPtr& flight);
    void deliver(const Flight& flight);
    /// Hands a readable reply to its callback.
    void take(const Request& request, const Dict& reply);
    /// Ends, through its failure, every request that has outlived its own time-out while the countdown supervised
    /// another one: whatever waits for it is freed.
    void endOverdue(float deltaTime);
    void onTimeOut();
    void retryAPI(Request request);
    void abandonFlights(bool alsoAwaited);
    /// Ends a request that got no readable answer: through `onAbandoned`, else through its failure, so that whatever
    /// waits for it is freed.
    static void abandon(const Request& request, const QString& error);

    SocialImpl& m_Client;
    List<FlightPtr> m_Flights;
    FlightPtr m_Supervised;
    std::optional<Request> m_Answered;
    float m_CurrentTimeout = 0;
    bool m_isDelay = false;
    std::optional<double> m_LastStartTime;
};
