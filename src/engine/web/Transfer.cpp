/*
 * Carries one HTTP request from its address to its outcome. `start()` makes the shared object and
 * `send()` checks the address, counts the request and issues it; the reply's signals then drive
 * `receive()` as bytes come in and `finish()` at the close, which hands a good reply to
 * `deliver()`. Success, failure, abort and destruction all go through `end()`, which settles the
 * result once and keeps the static counters balanced. Those counters are plain statics, so all of
 * this belongs on one thread.
 */
#include "engine/web/Transfer.h"

#include "engine/app/Application.h"
#include "engine/base/Error.h"
#include "engine/time/Time.h"
#include "engine/web/Network.h"

#include <QDir>
#include <QMetaEnum>
#include <QSaveFile>

namespace {

// In bytes: 64 << 20 is 67,108,864, or 64 MiB. A reply of exactly the limit still passes.
constexpr qint64 k_MostInMemory = 64 << 20;
constexpr qint64 k_MostInFile = 256 << 20;
constexpr int k_MostRedirects = 8;
constexpr int k_FirstErrorStatus = 400;

/// A request's body that cannot be rewound. When a connection closes unanswered Qt sends the request again by itself,
/// unless it cannot rewind the body; and a post that arrives twice may pay or charge twice.
class OneWayUpload : public QIODevice {
public:
    explicit OneWayUpload(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_bytes.size(); }
    // Each answer allows one rewind: the flag is cleared as it is read, so a further resend needs
    // a further answer.
    bool reset() override { return std::exchange(m_isAnswered, false) && seek(0); }
    /// A server that has answered may ask for the body again, with a redirect.
    void noteAnswer() { m_isAnswered = true; }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min(room, size() - pos());
        std::memcpy(data, m_bytes.constData() + pos(), count);
        return count > 0 ? count : -1;
    }

private:
    const QByteArray m_bytes;
    bool m_isAnswered = false;
};

QNetworkRequest requestFor(const QUrl& address)
{
    QNetworkRequest request(address);
    // This policy follows only to http and https, and never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(k_MostRedirects);
    // Cookies in replies are not stored, so a request does not depend on which manager happened to
    // carry an earlier one.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

/// In place of Qt's own texts, some of which quote the address.
QString describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return "Cannot connect to the host";
    case QNetworkReply::HostNotFoundError: return "Cannot find the host";
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError: return "The host closed the connection";
    case QNetworkReply::SslHandshakeFailedError: return "No secure connection to the host";
    // Gives the enumerator's own name, such as "TimeoutError", which cannot contain the address.
    default: return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    }
}

} // namespace

WebRequest WebRequest::Transfer::start(const QString& url, const Plan& plan)
{
    WebRequest request;
    // The handle exists before sending, so a request refused by `send()` still comes back with its
    // result and error filled in.
    request.m_transfer = std::make_shared<Transfer>(url);
    request.m_transfer->send(plan);
    return request;
}

WebRequest::Transfer& WebRequest::Transfer::of(const WebRequest& request)
{
    if (!request.m_transfer)
        throw Error("The web request is empty");
    return *request.m_transfer;
}

WebRequest::Transfer::Transfer(QString address) : url(std::move(address))
{
    ++s_active;
}

WebRequest::Transfer::~Transfer()
{
    // Dropped before its answer, which is then not timed: this may be as the program ends, with no clock left.
    if (result == Result::InProgress && std::exchange(m_isAwaited, false))
        --s_awaited;
    // Runs before the reply is deleted: the abort may emit `finished` at once, and its handler
    // still uses this object.
    end(Result::ConnectionError);
    const std::unique_ptr<QNetworkReply> reply(m_reply);
}

void WebRequest::Transfer::send(const Plan& plan)
{
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https"))
        return end(Result::ConnectionError, "Not a web address");
    if (plan.path) {
        QDir().mkpath(QFileInfo(*plan.path).path());
        // `QSaveFile` writes to a temporary file and replaces the target only on `commit()`;
        // destroying it uncommitted leaves an existing file as it was.
        m_file = std::make_unique<QSaveFile>(*plan.path);
        if (!m_file->open(QIODevice::WriteOnly))
            return end(Result::DataProcessingError, "Cannot write the file: " + m_file->errorString());
    }

    m_isPicture = plan.isPicture;
    m_wasSent = true;
    m_isAwaited = !plan.isPicture && !plan.path;
    if (m_isAwaited) {
        ++s_awaited;
        s_lastAwaitedSent = m_sentAt = Time::realNow();
    }
    if (plan.method == QNetworkAccessManager::PostOperation)
        m_reply = post(requestFor(address), plan);
    else if (plan.method == QNetworkAccessManager::HeadOperation)
        m_reply = Network::freeManager().head(requestFor(address));
    else
        m_reply = Network::freeManager().get(requestFor(address));

    // These handlers hold a bare `this`, so they do not keep the transfer alive once its handles
    // are gone. The destructor deletes the reply, and the connections with it.
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { shielded([this] { receive(); }); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] {
        shielded([this] { finish(); });
        // Has no effect when `finish()` has settled the result. If that was cut short, this ends
        // the transfer, so that no task waits on it for ever.
        end(Result::DataProcessingError, "Cannot read the reply");
        // Pictures and downloads come in numbers and are rarely waited on; an answer is read by a task at once.
        if (m_isAwaited && Application::exists())
            Application::instance().frameSoon();
    });
}

QNetworkReply* WebRequest::Transfer::post(QNetworkRequest request, const Plan& plan)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, plan.contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, plan.upload.size());
    auto upload = std::make_unique<OneWayUpload>(plan.upload);
    QNetworkReply* reply = Network::freeManager().post(request, upload.get());
    QObject::connect(reply, &QNetworkReply::metaDataChanged, upload.get(), &OneWayUpload::noteAnswer);
    // The reply reads from the body while it is sending, so the body must live as long; until this
    // line the `unique_ptr` would free it.
    upload.release()->setParent(reply);
    return reply;
}

void WebRequest::Transfer::receive()
{
    if (result != Result::InProgress || m_reply->bytesAvailable() == 0)
        return;
    const QByteArray bytes = m_reply->readAll();
    received += bytes.size();
    expected = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();

    // The announced length counts too, so a reply to memory that declares 100 MiB is refused at
    // its first piece. Without that header `expected` is 0 and the running total alone decides.
    if (std::max(received, expected) > (m_file ? k_MostInFile : k_MostInMemory))
        end(Result::DataProcessingError, "The reply is too large");
    else if (!m_file)
        body += bytes;
    else if (m_file->write(bytes) != bytes.size())
        end(Result::DataProcessingError, "Cannot write the file: " + m_file->errorString());
}

void WebRequest::Transfer::finish()
{
    // Takes in what is still buffered, which may itself end the transfer by passing the size limit
    // or failing to write.
    receive();
    if (result != Result::InProgress)
        return;
    status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    headers = m_reply->rawHeaderPairs();

    // Tested before `error()`, because Qt reports a 404 as an error as well and it would then pass
    // for a connection failure. With no HTTP answer the status is 0 and the next branch applies.
    if (status >= k_FirstErrorStatus) {
        const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // An empty reason phrase would leave a trailing space, so "HTTP 404 " is trimmed to "HTTP
        // 404".
        end(Result::ProtocolError, QString("HTTP %1 %2").arg(status).arg(reason).trimmed());
    } else if (m_reply->error() != QNetworkReply::NoError) {
        end(Result::ConnectionError, describe(m_reply->error()));
    } else {
        deliver();
    }
}

void WebRequest::Transfer::deliver()
{
    // The message is built before `end()` is entered, which matters because `end()` destroys
    // `m_file`.
    if (m_file && !m_file->commit())
        return end(Result::DataProcessingError, "Cannot write the file: " + m_file->errorString());
    if (m_isPicture) {
        picture = Sprite::fromBytes(body);
        if (!picture)
            return end(Result::DataProcessingError, "The reply is not a picture");
    }
    end(Result::Success);
}

std::optional<double> WebRequest::Transfer::unansweredFor()
{
    if (s_awaited == 0)
        return std::nullopt;
    // Measured from the latest send: with requests sent at 10 s and 12 s and both open, it gives 3
    // at 15 s.
    return Time::realNow() - s_lastAwaitedSent;
}

void WebRequest::Transfer::end(Result outcome, const QString& why)
{
    if (result != Result::InProgress)
        return;
    // Set before the abort below, which can emit `finished` from inside the call: `finish()` and a
    // nested `end()` then return at once, and the counters drop only once.
    result = outcome;
    error = why;
    --s_active;
    if (m_isAwaited) {
        --s_awaited;
        s_lastAnswerTime = Time::realNow() - m_sentAt;
    }
    m_file.reset();
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
}
