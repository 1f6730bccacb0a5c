#pragma once

#include "engine/web/WebRequest.h"

#include <QNetworkReply>
#include <QPointer>

class QSaveFile;

/// What the handles of one `WebRequest` share.
class WebRequest::Transfer {
public:
    struct Plan {
        QNetworkAccessManager::Operation method = QNetworkAccessManager::GetOperation;
        QByteArray contentType;
        QByteArray upload;
        /// Where the body goes; without one, to memory.
        std::optional<QString> path;
        bool isPicture = false;
    };

    static WebRequest start(const QString& url, const Plan& plan);
    /// Throws for an empty handle.
    static Transfer& of(const WebRequest& request);
    static int activeCount() { return s_active; }
    static std::optional<double> unansweredFor();
    static double lastAnswerTime() { return s_lastAnswerTime; }

    explicit Transfer(QString address);
    ~Transfer();
    /// Does nothing once it has ended.
    void end(Result outcome, const QString& why = {});
    bool wasSent() const { return m_wasSent; }

    const QString url;
    Result result = Result::InProgress;
    QString error;
    int status = 0;
    QList<QNetworkReply::RawHeaderPair> headers;
    qint64 received = 0;
    qint64 expected = 0;
    QByteArray body;
    Sprite picture;

private:
    void send(const Plan& plan);
    QNetworkReply* post(QNetworkRequest request, const Plan& plan);
    void receive();
    void finish();
    void deliver();

    static inline int s_active = 0;
    /// Requests whose answer is read at once, rather than pictures or downloads to a file, and when the last was sent.
    static inline int s_awaited = 0;
    static inline double s_lastAwaitedSent = 0;
    /// How long the last of them took to be answered.
    static inline double s_lastAnswerTime = 0;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    bool m_isPicture = false;
    bool m_isAwaited = false;
    double m_sentAt = 0;
    bool m_wasSent = false;
};
