/*
 * Turns each kind of request into a `Transfer::Plan` and hands it to `Transfer::start()`, which
 * tries to send it before the handle is returned. The accessors read state that all copies of a
 * handle share, so their answers change as the event loop delivers data. On an empty handle they
 * throw through `Transfer::of()`, whereas `abort()` does nothing.
 */
#include "engine/web/WebRequest.h"

#include "engine/base/Math.h"
#include "engine/web/Transfer.h"

WebRequest WebRequest::get(const QString& url)
{
    return Transfer::start(url, {});
}

WebRequest WebRequest::head(const QString& url)
{
    return Transfer::start(url, {.method = QNetworkAccessManager::HeadOperation});
}

WebRequest WebRequest::postForm(const QString& url, const Form& form)
{
    QByteArrayList fields;
    // Encoding both halves keeps separators inside a value apart from the real ones: the pair "a
    // b" and "x&y" becomes `a%20b=x%26y`.
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return post(url, "application/x-www-form-urlencoded", fields.join('&'));
}

WebRequest WebRequest::post(const QString& url, const QByteArray& contentType, const QByteArray& body)
{
    return Transfer::start(url, {QNetworkAccessManager::PostOperation, contentType, body});
}

WebRequest WebRequest::getToFile(const QString& url, const QString& path)
{
    return Transfer::start(url, {.path = path});
}

WebRequest WebRequest::getPicture(const QString& url)
{
    return Transfer::start(url, {.isPicture = true});
}

Wait WebRequest::finished() const
{
    // Even a request that could not be sent takes a frame, or a caller that retries at once would never yield.
    if (!Transfer::of(*this).wasSent())
        return Wait::nextFrame();
    // The captured copy keeps the transfer alive during the wait, so the caller may drop its own
    // handle without aborting it.
    return Wait::until([request = *this] { return request.isDone(); });
}

WebRequest::Result WebRequest::result() const
{
    return Transfer::of(*this).result;
}

QString WebRequest::nameOf(Result result)
{
    // Must follow the order of `Result`, whose value is the index; `at()` throws for a value
    // beyond the list.
    constexpr std::array k_Names{"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return k_Names.at(static_cast<std::size_t>(result));
}

QString WebRequest::error() const
{
    return Transfer::of(*this).error;
}

void WebRequest::abort() const
{
    if (m_transfer)
        m_transfer->end(Result::ConnectionError, "Request aborted");
}

QString WebRequest::url() const
{
    return Transfer::of(*this).url;
}

float WebRequest::progress() const
{
    const Transfer& transfer = Transfer::of(*this);
    // Comes first because a finished reply may never have announced a length. Until then 50 of 200
    // bytes gives 0.25, and an unknown length gives 0.
    if (succeeded())
        return 1;
    if (transfer.expected <= 0)
        return 0;
    return Math::clamp01(static_cast<float>(transfer.received) / static_cast<float>(transfer.expected));
}

qint64 WebRequest::downloadedBytes() const
{
    return Transfer::of(*this).received;
}

int WebRequest::status() const
{
    return Transfer::of(*this).status;
}

QString WebRequest::header(const QByteArray& name) const
{
    // Header names ignore case in HTTP, so "content-type" finds "Content-Type". The first match
    // wins if a header is repeated.
    for (const auto& [key, value] : std::as_const(Transfer::of(*this).headers)) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(value);
    }
    return {};
}

QByteArray WebRequest::body() const
{
    return Transfer::of(*this).body;
}

Sprite WebRequest::picture() const
{
    return Transfer::of(*this).picture;
}

int WebRequest::activeCount()
{
    return Transfer::activeCount();
}

std::optional<double> WebRequest::unansweredFor()
{
    return Transfer::unansweredFor();
}

double WebRequest::lastAnswerTime()
{
    return Transfer::lastAnswerTime();
}
