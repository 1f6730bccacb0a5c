// One HTTP port, whose answers can be given later, or spoiled on purpose.
#pragma once

#include "sandbox/frame/Traffic.h"

#include <memory>

class QTcpSocket;

namespace sandbox {

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QMap<QByteArray, QByteArray> headers;
};

/// The way back to one client. Copies share it and may be kept for as long as needed: only the first answer counts,
/// and answering a client that has gone does nothing. When the last copy goes unanswered, the connection is closed.
class HttpReply {
public:
    using Filter = std::function<void(const HttpReply& reply, HttpResponse response)>;

    void send(HttpResponse response) const;
    /// Not answered yet, and the client is still there.
    bool isWaiting() const;
    /// Says that the answer waits for something other than work in progress, so that a test on a stepped clock goes
    /// on without it (Sandbox::heldRequests).
    void setHeld(bool isHeld) const;

    // For faults.

    /// Gives the next answer to `filter` in place of the client.
    void intercept(Filter filter) const;
    /// Promises the whole body and sends half of it.
    void sendCut(const HttpResponse& response) const;
    /// Closes the connection without a word.
    void drop() const;

private:
    friend class HttpServer;
    struct State;

    explicit HttpReply(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void write(const HttpResponse& response, qsizetype bodyBytes) const;

    std::shared_ptr<State> m_state;
};

class HttpServer {
public:
    using Handler = std::function<void(const HttpRequest&, const HttpReply&)>;

    /// A handler that throws is answered for with status 500.
    HttpServer(quint16 port, const QString& purpose, Handler handler);
    ~HttpServer();

    quint16 port() const;
    int heldRequests() const;

private:
    class Listener;

    void serve(const HttpRequest& request, QTcpSocket* socket);

    Handler m_handler;
    std::vector<std::weak_ptr<HttpReply::State>> m_replies;
    std::unique_ptr<Listener> m_listener;
};

} // namespace sandbox
