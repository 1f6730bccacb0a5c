/*
 * Turns each request that Qt has parsed into an HttpRequest and an HttpReply, and hands both to
 * the handler. Copies of a reply share one state, which owns the right to answer: the first answer
 * writes everything at once and closes the socket, and later ones find no socket. A filter set on
 * the state catches one answer before it is written. The server itself keeps only weak pointers,
 * so it can count held requests without keeping a connection open.
 */
#include "sandbox/http/HttpServer.h"

#include "sandbox/frame/Failure.h"
#include "sandbox/frame/Loopback.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <utility>

namespace sandbox {
namespace {

/// QUrlQuery will not do: it leaves "+" as it is, which in a form is a space.
Fields parseFields(QByteArray encoded)
{
    Fields fields;
    // The plus signs are replaced before the percent codes are decoded, so a coded plus survives:
    // "a=1+2%2B3" gives "1 2+3".
    for (const QByteArray& pair : encoded.replace('+', ' ').split('&')) {
        if (pair.isEmpty())
            continue;
        // Splits at the first "=", so "a=b=c" gives "b=c" for "a"; a key without "=" gets an empty
        // value.
        const qsizetype keyLength = pair.contains('=') ? pair.indexOf('=') : pair.size();
        fields.insert(QUrl::fromPercentEncoding(pair.left(keyLength)),
                      QUrl::fromPercentEncoding(pair.mid(keyLength + 1)));
    }
    return fields;
}

HttpRequest toRequest(const QHttpServerRequest& received)
{
    // The query stays encoded until parseFields() has split it, or a coded "&" inside a value
    // would cut it in two. The script loses its leading slash, so "/content/a.png" becomes
    // "content/a.png".
    HttpRequest request{
        .method =
            QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(received.method()))).toUpper(),
        .script = received.url().path(QUrl::FullyDecoded).mid(1),
        .query = parseFields(received.url().query(QUrl::FullyEncoded).toUtf8()),
        .body = received.body(),
    };
    // Compares only the beginning, as a charset may follow the type.
    if (received.value("Content-Type").startsWith("application/x-www-form-urlencoded"))
        request.form = parseFields(request.body);
    // An action in the form wins over one in the query.
    request.action = request.form.value("action", request.query.value("action"));
    return request;
}

} // namespace

// The QPointer turns null when Qt deletes the socket, so a reply may outlive its client.
struct HttpReply::State {
    QPointer<QTcpSocket> socket;
    bool isHeadOnly = false;
    bool isHeld = false;
    Filter filter;

    ~State() { close(); }

    void close()
    {
        // The pointer is cleared first, so a second close does nothing and isWaiting() is false at
        // once. Qt still sends the bytes already written before it disconnects.
        if (const auto open = std::exchange(socket, nullptr))
            open->disconnectFromHost();
    }
};

void HttpReply::send(HttpResponse response) const
{
    // Taken out before it is called, so that the filter can call send() on the same reply and
    // reach the client.
    if (const Filter filter = std::exchange(m_state->filter, nullptr))
        filter(*this, std::move(response));
    else
        write(response, response.body.size());
}

bool HttpReply::isWaiting() const
{
    // The socket object can live on for a while after the client has left, so its state is checked
    // too.
    return m_state->socket && m_state->socket->state() == QAbstractSocket::ConnectedState;
}

void HttpReply::setHeld(bool isHeld) const
{
    m_state->isHeld = isHeld;
}

void HttpReply::intercept(Filter filter) const
{
    m_state->filter = std::move(filter);
}

void HttpReply::sendCut(const HttpResponse& response) const
{
    write(response, response.body.size() / 2);
}

void HttpReply::drop() const
{
    m_state->close();
}

/// One write and one request per connection: on a reused connection a client that writes its head and its body apart
/// waits 40 ms for a delayed acknowledgement.
void HttpReply::write(const HttpResponse& response, qsizetype bodyBytes) const
{
    if (!isWaiting())
        return;
    // The length is that of the whole body even when less is sent: a HEAD answer needs it, and
    // sendCut() relies on it. A body of 1000 bytes is announced as 1000, and the connection closes
    // after 500.
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK" : " Error") +
                       "\r\nContent-Type: " + response.contentType +
                       "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        bytes += name + ": " + value + "\r\n";
    bytes += "\r\n";
    if (!m_state->isHeadOnly)
        bytes += response.body.first(bodyBytes);
    m_state->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_state->socket->write(bytes);
    m_state->socket->flush();
    m_state->close();
}

/// Qt reads the requests. Its responder is not used, because it cannot outlive its client.
class HttpServer::Listener : public QAbstractHttpServer {
public:
    explicit Listener(HttpServer& owner) : m_owner(owner) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // toRequest() copies what is needed, because the answer may come after Qt's request is
        // gone.
        m_owner.serve(toRequest(request), socket);
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { socket->disconnectFromHost(); }

    HttpServer& m_owner;
};

HttpServer::HttpServer(quint16 port, const QString& purpose, Handler handler)
    : m_handler(std::move(handler)), m_listener(std::make_unique<Listener>(*this))
{
    // A child of the listener, so it goes when the listener does. It must be listening before
    // bind() takes it over.
    auto* server = new QTcpServer(m_listener.get());
    listenOnLoopback(*server, port, purpose);
    m_listener->bind(server);
}

// Defined here, where Listener is a complete type, as the unique_ptr needs in order to delete it.
HttpServer::~HttpServer() = default;

quint16 HttpServer::port() const
{
    return m_listener->serverPorts().first();
}

int HttpServer::heldRequests() const
{
    return int(std::ranges::count_if(m_replies, [](const auto& reply) {
        const auto state = reply.lock();
        // The held flag can outlast the answer or the client, so isWaiting() decides as well.
        return state && state->isHeld && HttpReply(state).isWaiting();
    }));
}

void HttpServer::serve(const HttpRequest& request, QTcpSocket* socket)
{
    const HttpReply reply(std::make_shared<HttpReply::State>());
    reply.m_state->socket = socket;
    reply.m_state->isHeadOnly = request.method == "HEAD";
    // Forgets the replies that nobody holds any more, or the list would grow with every request.
    std::erase_if(m_replies, [](const auto& earlier) { return earlier.expired(); });
    m_replies.push_back(reply.m_state);

    // If the handler neither answers nor keeps a copy, the state ends with this function and
    // closes the connection. After a failure, send() does nothing if an answer has already gone
    // out.
    if (!guarded(request.script + ' ' + request.action, [&] { m_handler(request, reply); }))
        reply.send({500, "The sandbox failed; see its log.\n", "text/plain"});
}

} // namespace sandbox
