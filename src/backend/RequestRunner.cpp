#include "backend/RequestRunner.h"

#include "backend/LogMask.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/storage/BalanceLedger.h"
#include "core/storage/Storage.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

struct RequestRunner::Flight {
    Request request;
    WebRequest transfer;
    TaskHandle task;
    /// A request given up unanswered may have been paid for all the same.
    BalanceLedger::Exchange exchange;
    /// Seconds left before the request ends on its own, whether or not the countdown still supervises it.
    float timeLeft = 0;

    void stop() const
    {
        task.stop();
        transfer.abort();
    }
};

namespace {

/// A request is announced as late once fewer seconds than this remain.
constexpr float k_DelayLimit = 3;

/// Logging the upload of the log would feed the log for ever.
bool isLogged(const QString& api)
{
    return api != "track_mobile_log.php";
}

Dict withDefaults(const Dict& defaults, const Dict& own)
{
    const Dict all = defaults.copy();
    for (const auto& [key, value] : own)
        all.set(key, value);
    return all;
}

QString encode(const Dict& parameters)
{
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value.text()));
    return pairs.join('&');
}

WebRequest::Form fieldsOf(const Dict& form)
{
    WebRequest::Form fields;
    for (const auto& [key, value] : form)
        fields.emplace_back(key, value.text());
    return fields;
}

void logForm(const Dict& form)
{
    QA::Log("POST Variables:");
    for (const auto& [key, value] : LogMask::masked(form))
        QA::Log(QString(key + ':' + value.text()));
}

/// The script and the action, as the log names a request.
QString requestName(const RequestRunner::Request& request)
{
    const Value action = request.query.contains("action") ? request.query.get("action") : request.form.get("action");
    return request.api + ' ' + action.text();
}

/// Nothing unless the body is a JSON object or empty.
std::optional<Dict> parseReply(const QByteArray& body)
{
    return body.isEmpty() ? Dict() : Value::fromJson(body).value_or(Value()).tryDict();
}

} // namespace

void RequestRunner::send(Request request)
{
    warnOfHaste(request);
    if (request.retries == k_RetriesOfSettings)
        request.retries = SettingsVO().APIRetry();

    const Dict form = withDefaults(m_Client.defaultPostParam, request.form);
    if (QA::isGateOpen()) {
        QA::Log(QString("---------\n" + addressOf(request, true) + "\n-----------"));
        if (isLogged(request.api))
            logForm(form);
    }

    const auto flight = std::make_shared<Flight>();
    flight->transfer = WebRequest::postForm(addressOf(request, false), fieldsOf(form));
    if (isLogged(request.api))
        flight->exchange = BalanceLedger::Exchange::open(true);
    flight->request = std::move(request);
    flight->timeLeft = SettingsVO().APITimeout();
    m_Flights.push_back(flight);
    supervise(flight);
    // Weak, so that a transfer ends with the client and not only when the frame loop notices the task's dead owner.
    flight->task = Tasks::start(this, [this, watched = std::weak_ptr(flight)]() -> Task {
        co_await Wait::nextFrame();
        const std::function<bool()> isDone = [&watched] { return watched.lock()->transfer.isDone(); };
        co_await Wait::until(isDone);
        land(watched.lock());
    });
}

void RequestRunner::warnOfHaste(const Request& request)
{
    const double now = Time::realNow();
    const std::optional<double> before = std::exchange(m_LastStartTime, now);
    if (before && now - *before < 1) {
        Log::warning(QString("first api time: %1, second time: %2").arg(*before).arg(now) + "api: " + request.api +
                     ", action: " + request.query.get("action").text());
    }
}

QString RequestRunner::addressOf(const Request& request, bool masked) const
{
    Storage& storage = Storage::GetInstance();
    const Dict common;
    if (const SocialUserVO* user = storage.m_UserDataDictionary ? m_Client.GetUserVO() : nullptr)
        common.set("sid", user->SessionID());
    common.set("device_id", Storage::DeviceID());
    common.set("uid", storage.UserID());
    common.set("platform", nameOf(Storage::Platform()));
    common.set("ver", Storage::AppVersionNumber());

    const auto text = [masked](const Dict& table) { return encode(masked ? LogMask::masked(table) : table); };
    return SocialImpl::ApiURL() + request.api + '?' + text(withDefaults(m_Client.defaultGetParam, request.query)) +
           '&' + text(common);
}

void RequestRunner::supervise(FlightPtr flight)
{
    m_Supervised = std::move(flight);
    m_CurrentTimeout = SettingsVO().APITimeout();
}

void RequestRunner::superviseTheAwaited()
{
    const FlightPtr awaited = m_Flights.firstWhere(
        [](const FlightPtr& other) { return other->request.isAwaited || other->request.keepsCountdown; });
    if (awaited != m_Supervised)
        supervise(awaited);
}

void RequestRunner::withdraw(const std::function<bool(const Request&)>& isWithdrawn)
{
    for (const FlightPtr& flight : List<FlightPtr>(m_Flights)) {
        if (!isWithdrawn(flight->request))
            continue;
        m_Flights.removeOne(flight);
        flight->stop();
        // Ended as far as the app is concerned, so the late-request loader goes too.
        m_isDelay = false;
        if (flight == m_Supervised)
            superviseTheAwaited();
        Events::instance().Raise(SocialResponseEvent{{"api", flight->request.api}});
    }
}

void RequestRunner::land(const FlightPtr& flight)
{
    m_Flights.removeOne(flight);
    m_isDelay = false;
    // Any reply ends the countdown, unless that would leave the login screen or a purchase waiting without one.
    superviseTheAwaited();

    Events::instance().Raise(SocialResponseEvent{{"api", flight->request.api}});
    m_Answered = flight->request;
    {
        const BalanceLedger::Answering answering(flight->exchange);
        deliver(*flight);
    }
    flight->exchange.close();
}

void RequestRunner::deliver(const Flight& flight)
{
    const Request& request = flight.request;
    const WebRequest& transfer = flight.transfer;
    const auto fail = [&flight](const QString& error, WebRequest::Result kind) {
        Log::error("SocialImpl - callAPI error: " + error + ", result: " + WebRequest::nameOf(kind));
        if (flight.request.errorCallback)
            flight.request.errorCallback(Dict{{"error", error}});
    };

    const bool isTraced = isLogged(request.api) && QA::isGateOpen();
    if (isTraced && request.callback)
        QA::Log(QString(addressOf(request, true) + "\n---------"));
    if (!transfer.succeeded())
        return fail(transfer.error(), transfer.result());

    Log::message("Upload complete!");
    const std::optional<Dict> reply = parseReply(transfer.body());
    if (isTraced) {
        // The reply is read once: the log masks the table that was read, or says what was not one.
        const QString shown = reply && !transfer.body().isEmpty() ? Value(LogMask::masked(*reply)).text()
                                                                  : LogMask::maskedBody(transfer.body());
        QA::Log(QString("------\n" + shown + "\n-----"));
    }
    if (request.isAwaited && (!reply || reply->get("status").isNull()))
        return fail("The reply cannot be read", WebRequest::Result::DataProcessingError);
    if (reply && request.callback)
        take(request, *reply);
    else if (!reply)
        abandon(request, "The reply cannot be read");
}

void RequestRunner::take(const Request& request, const Dict& reply)
{
    const QString name = requestName(request);
    // Whatever the backend did, an action's reply without a status cannot say that it was done; its reader takes it
    // as refused.
    if (request.api == "cmd.php" && !reply.get("status").isText())
        Log::warning("The reply to " + name + " has no status");
    try {
        request.callback(reply);
    } catch (const std::runtime_error& error) {
        // A reply that lacks what its reader needs ends like one that could not be read at all, so that whatever waits
        // for it is told. What the reader took before it stopped stays: it came from the backend.
        Log::error("The reply to " + name + " cannot be read: " + error.what());
        if (request.errorCallback)
            request.errorCallback(Dict{{"error", "The reply cannot be read"}});
        else if (request.onAbandoned)
            request.onAbandoned();
    }
}

void RequestRunner::update(float deltaTime)
{
    if (m_Supervised) {
        m_CurrentTimeout -= deltaTime;
        if (m_CurrentTimeout < k_DelayLimit && !m_isDelay) {
            m_isDelay = true;
            Events::instance().Raise(SocialDelayEvent());
        }
        // First, so that the requests that it drops are not also ended one by one.
        if (m_CurrentTimeout <= 0)
            onTimeOut();
    }
    endOverdue(deltaTime);
}

void RequestRunner::endOverdue(float deltaTime)
{
    for (const FlightPtr& flight : List<FlightPtr>(m_Flights)) {
        // An end before this one may have taken the others with it.
        if (!m_Flights.contains(flight))
            continue;
        flight->timeLeft -= deltaTime;
        // The countdown decides the end of the request that it supervises.
        if (flight == m_Supervised || flight->timeLeft > 0)
            continue;
        m_Flights.removeOne(flight);
        flight->stop();
        const Request& request = flight->request;
        QA::Log("No answer in time to " + requestName(request));
        // Not an answer, so the late-request loader stays with the request that the countdown supervises.
        if (request.isAwaited || request.keepsCountdown) {
            // One that must not end without every try of the countdown is posted again, as at a time-out.
            retryAPI(request);
        } else {
            abandon(request, "No answer in time");
        }
    }
}

void RequestRunner::onTimeOut()
{
    const FlightPtr late = std::exchange(m_Supervised, nullptr);
    m_Flights.removeOne(late);
    late->stop();
    abandonFlights(false);
    // Those that must not end without every try of the countdown are posted again, as when their own time runs out;
    // the late one goes last, so that the countdown supervises it.
    for (const FlightPtr& flight : List<FlightPtr>(m_Flights)) {
        if (!m_Flights.contains(flight) || flight->request.isAwaited || !flight->request.keepsCountdown)
            continue;
        m_Flights.removeOne(flight);
        flight->stop();
        // One without tries left ends alone: giving the connection up is for the late one to decide.
        if (flight->request.retries > 0)
            retryAPI(flight->request);
        else
            abandon(flight->request, "No answer in time");
    }
    retryAPI(late->request);
}

void RequestRunner::retryAnswered()
{
    if (const std::optional<Request> request = std::exchange(m_Answered, std::nullopt))
        retryAPI(*request);
}

void RequestRunner::retryAPI(Request request)
{
    QA::Log(QString("Timeout retrying(%1) last api (%2)").arg(request.retries).arg(request.api));
    if (request.retries > 0) {
        SettingsVO settings;
        settings.setAPITimeout(settings.APITimeout() + settings.APITimeoutIncrease());
        --request.retries;
        return send(std::move(request));
    }

    m_Supervised = nullptr;
    abandonFlights(true);
    abandon(request, "No answer in time");
    Events::instance().Raise(ServerConnectionLostEvent{{"error", ""}, {"is_game_play", false}});
}

void RequestRunner::abandonFlights(bool alsoAwaited)
{
    for (const FlightPtr& flight : List<FlightPtr>(m_Flights)) {
        // An end before this one may have taken the others with it.
        if (!m_Flights.contains(flight))
            continue;
        const Request& request = flight->request;
        // A time-out of another request leaves the awaited ones alone and posts the others that keep the countdown
        // again.
        if (!alsoAwaited && (request.isAwaited || request.keepsCountdown))
            continue;
        m_Flights.removeOne(flight);
        flight->stop();
        abandon(request, "No answer in time");
    }
}

void RequestRunner::abandon(const Request& request, const QString& error)
{
    // An awaited request's failure posts it again; it ends in the lost-connection event instead.
    if (request.onAbandoned)
        request.onAbandoned();
    else if (request.errorCallback && !request.isAwaited)
        request.errorCallback(Dict{{"error", error}});
}
