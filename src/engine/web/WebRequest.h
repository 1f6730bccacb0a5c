#pragma once

#include "engine/base/List.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Task.h"

#include <QByteArray>
#include <QString>

/// A handle to one HTTP transfer, which is sent when it is made and aborted when its last handle goes.
/// A task waits for it with `co_await request.finished()`.
///
/// Only http and https addresses are fetched, TLS errors are never ignored, and bodies are bounded in size.
/// A bad address gives a transfer that has failed.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    using Form = List<std::pair<QString, QString>>;

    WebRequest() = default;
    static WebRequest get(const QString& url);
    static WebRequest head(const QString& url);
    static WebRequest postForm(const QString& url, const Form& form);
    static WebRequest post(const QString& url, const QByteArray& contentType, const QByteArray& body);
    /// The file appears only once it is whole.
    static WebRequest getToFile(const QString& url, const QString& path);
    /// A body that is not a picture is a `DataProcessingError`.
    static WebRequest getPicture(const QString& url);

    explicit operator bool() const { return m_transfer != nullptr; }
    bool operator==(const WebRequest&) const = default;

    Wait finished() const;
    bool isDone() const { return result() != Result::InProgress; }
    bool succeeded() const { return result() == Result::Success; }
    /// An HTTP status from 400 up is a `ProtocolError`.
    Result result() const;
    static QString nameOf(Result result);
    /// Why it failed. It never holds the address, which may carry credentials.
    QString error() const;
    void abort() const;

    QString url() const;
    /// Of the download, from 0 to 1.
    float progress() const;
    qint64 downloadedBytes() const;
    int status() const;
    /// Empty when the reply has no such header.
    QString header(const QByteArray& name) const;
    QByteArray body() const;
    Sprite picture() const;

    /// How many transfers are under way.
    static int activeCount();
    /// While a request whose answer is read at once (not a picture, nor a download to a file) is unanswered, the
    /// seconds since the newest of them was sent.
    static std::optional<double> unansweredFor();
    /// The seconds that the last of those requests took to end; 0 before the first.
    static double lastAnswerTime();

    class Transfer;

private:
    std::shared_ptr<Transfer> m_transfer;
};
