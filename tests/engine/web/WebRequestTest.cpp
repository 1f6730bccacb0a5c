/*
 * Sends real HTTP requests to a small server inside the test and checks results, files and what
 * the server received. Client and server share one thread and its event loop, so nothing moves
 * until await or a frame processes events. A test first fills in the answers by path, then starts
 * a request and waits for it with done; the requests list holds each complete request in order of
 * arrival. A path without an answer serves as a transfer that stalls.
 */
#include "engine/web/WebRequest.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "tests/support/Fixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using Result = WebRequest::Result;

/// A host that answers each path with the bytes it was given and hangs up, and leaves any other path waiting.
class WebRequestTest : public StageTest {
protected:
    WebRequestTest()
    {
        // No port is named, so the system picks a free one, and url asks the server for it.
        host.listen(QHostAddress::LocalHost);
        QObject::connect(&host, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = host.nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, &host, [this, client] { serve(*client); });
        });
    }

    static QByteArray reply(const QByteArray& status, const QByteArray& body = {})
    {
        // The status may bring further header lines with it, as in "200 OK\r\nX-Left: 7". The
        // length is that of the whole body, so a reply chopped afterwards promises more than it
        // delivers.
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    }
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(host.serverPort()) + path; }

    static void await(const std::function<bool()>& condition)
    {
        // Sleeps until an event arrives instead of spinning. It returns only once the condition
        // holds, so the condition must be one that events can bring about.
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    static WebRequest done(const WebRequest& request)
    {
        await([&] { return request.isDone(); });
        return request;
    }

    QTcpServer host;
    QMap<QByteArray, QByteArray> answers;
    QByteArrayList requests;

private:
    void serve(QTcpSocket& client)
    {
        // A request may arrive in several parts, each with its own signal. Peeking leaves the
        // bytes in the socket, so the next call sees the request from its start; it is taken out
        // only when the head, the four bytes of the blank line and the promised body are there.
        // Without a Content-Length the promised size is 0.
        const QByteArray request = client.peek(client.bytesAvailable());
        const qsizetype promised =
            QRegularExpression("(?i)content-length: (\\d+)").match(request).captured(1).toLongLong();
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0 || request.size() < headEnd + 4 + promised)
            return;
        requests.append(client.readAll());
        // An answer may be empty: the path is then still known, and the host hangs up without
        // sending a byte.
        if (const QByteArray path = request.split(' ')[1]; answers.contains(path)) {
            client.write(answers[path]);
            client.disconnectFromHost();
        }
    }
};

TEST_F(WebRequestTest, PostsAnEncodedFormAndReadsTheReply)
{
    // The path is matched as it came over the wire, so the request is answered only if the client
    // leaves "%2B" as it is.
    answers["/pay?to=a%2Bb"] = reply("200 OK\r\nX-Left: 7", "paid");
    const WebRequest request = done(WebRequest::postForm(url("/pay?to=a%2Bb"), {{"note", "1+1 &é"}, {"n", ""}}));

    EXPECT_TRUE(requests.first().endsWith("\r\n\r\nnote=1%2B1%20%26%C3%A9&n="));
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.body(), "paid");
    EXPECT_EQ(request.header("x-left"), "7");
    EXPECT_EQ(request.progress(), 1);
}

TEST_F(WebRequestTest, APostIsNeverSentTwice)
{
    answers["/pay"] = "";
    // The empty form matters too: a POST without a body must not be repeated either. The list is
    // cleared for each form, so one entry means one attempt.
    for (const WebRequest::Form& form : {WebRequest::Form{{"coins", "5"}}, WebRequest::Form{}}) {
        requests.clear();
        EXPECT_EQ(done(WebRequest::postForm(url("/pay"), form)).result(), Result::ConnectionError);
        EXPECT_EQ(requests.size(), 1);
    }
}

TEST_F(WebRequestTest, APostFollowsRedirects)
{
    // A 307 keeps the method and the body, so the form must arrive again at the new path; a 303
    // turns the request into a GET.
    answers["/old"] = reply("307 Moved\r\nLocation: /new");
    answers["/new"] = reply("200 OK");
    EXPECT_TRUE(done(WebRequest::postForm(url("/old"), {{"coins", "5"}})).succeeded());
    EXPECT_TRUE(requests.last().startsWith("POST /new") && requests.last().endsWith("coins=5"));

    answers["/old"] = reply("303 See Other\r\nLocation: /new");
    EXPECT_TRUE(done(WebRequest::postForm(url("/old"), {{"coins", "5"}})).succeeded());
    EXPECT_TRUE(requests.last().startsWith("GET /new"));
}

TEST_F(WebRequestTest, AFailureLeavesNoFileAndDoesNotQuoteTheAddress)
{
    answers["/missing?secret"] = reply("404 Not Found", "a page about it");
    // Ten bytes are promised and five arrive before the host hangs up.
    answers["/cut?secret"] = reply("200 OK", "0123456789").chopped(5);
    answers["/local?secret"] = reply("302 Found\r\nLocation: file:///etc/passwd");
    // This host hangs up early as well, but the result differs from that of the cut reply: the
    // announced length alone is enough to refuse it.
    answers["/huge?secret"] = "HTTP/1.1 200 OK\r\nContent-Length: 99000000000\r\n\r\nand so on";
    const std::pair<QString, Result> cases[] = {
        {url("/missing?secret"), Result::ProtocolError}, {url("/cut?secret"), Result::ConnectionError},
        {url("/local?secret"), Result::ConnectionError}, {url("/huge?secret"), Result::DataProcessingError},
        {"file:///etc/passwd", Result::ConnectionError}, {"", Result::ConnectionError},
    };
    for (const auto& [address, result] : cases) {
        SCOPED_TRACE(address.toStdString());
        const WebRequest request = done(WebRequest::getToFile(address, config.dataPath("files/a")));
        EXPECT_EQ(request.result(), result);
        // The error must say something, yet leave out the query, which is where the addresses
        // carry the word "secret".
        EXPECT_FALSE(request.error().isEmpty() || request.error().contains("secret"));
        EXPECT_TRUE(QDir(config.dataPath("files")).isEmpty());
    }
    EXPECT_EQ(WebRequest::activeCount(), 0);
}

TEST_F(WebRequestTest, FetchesFilesAndPictures)
{
    QBuffer png;
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(&png, "PNG");
    answers["/face"] = reply("200 OK", png.data());
    answers["/page"] = reply("200 OK", "<html>");

    EXPECT_EQ(done(WebRequest::getPicture(url("/face"))).picture().size(), QSize(3, 2));
    // The transfer itself succeeds here; it is the decoding of the page as a picture that fails.
    EXPECT_EQ(done(WebRequest::getPicture(url("/page"))).result(), Result::DataProcessingError);
    done(WebRequest::getToFile(url("/page"), config.dataPath("page")));
    EXPECT_EQ(Files::read(config.dataPath("page")), "<html>");
}

TEST_F(WebRequestTest, StalledTransfersHoldUpNoOther)
{
    List<WebRequest> stalled;
    for (int count = 0; count < 14; ++count)
        stalled.push_back(WebRequest::get(url("/stall")));
    answers["/quick"] = reply("200 OK");

    EXPECT_TRUE(done(WebRequest::get(url("/quick"))).succeeded());
    // The quick request may finish before all of the stalled ones have reached the host. Waiting
    // for 15 requests, the 14 and the quick one, shows that none is queued behind another.
    await([&] { return requests.size() == 15; });
    EXPECT_EQ(WebRequest::activeCount(), 14);
}

TEST_F(WebRequestTest, ATransferEndsWithTheOwnerOfItsTask)
{
    QQuickItem* owner = show("Item { Tag {} }");
    bool wentOn = false;
    Scene::require<Tag>(owner)->startTask([&]() -> Task {
        const WebRequest request = WebRequest::getToFile(url("/stall"), config.dataPath("files/a"));
        co_await request.finished();
        wentOn = true;
    });
    // Waits until the host has the request, so that the owner is destroyed in the middle of the
    // transfer and not before it.
    await([&] { return !requests.empty(); });

    Scene::destroy(owner);
    Application::instance().frame();
    EXPECT_EQ(WebRequest::activeCount(), 0);
    // Gives the task two more frames in which it would go on if it had outlived its owner.
    frames(2);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(QDir(config.dataPath("files")).isEmpty());
}

} // namespace

TEST_F(WebRequestTest, AnAnswerIsAwaitedOnlyForARequestThatIsReadAtOnce)
{
    EXPECT_FALSE(WebRequest::unansweredFor());
    // A picture and a download may take long by their nature, so while they wait they do not count
    // as unanswered; the plain get below does.
    const WebRequest picture = WebRequest::getPicture(url("/stall"));
    const WebRequest download = WebRequest::getToFile(url("/stall"), config.dataPath("stall"));
    EXPECT_FALSE(WebRequest::unansweredFor());

    const WebRequest stalled = WebRequest::get(url("/stall"));
    ASSERT_TRUE(WebRequest::unansweredFor());
    EXPECT_GE(*WebRequest::unansweredFor(), 0);
    stalled.abort();
    EXPECT_FALSE(WebRequest::unansweredFor());

    answers["/quick"] = reply("200 OK");
    const WebRequest quick = WebRequest::get(url("/quick"));
    // The test's clock moves only when told to, and no events are processed before the check, so
    // the wait is exactly 0.25 s. The same figure remains as the last answer time once the reply
    // is in.
    clock.advance(0.25);
    EXPECT_DOUBLE_EQ(WebRequest::unansweredFor().value_or(0), 0.25);
    EXPECT_TRUE(done(quick).succeeded());
    EXPECT_FALSE(WebRequest::unansweredFor());
    EXPECT_DOUBLE_EQ(WebRequest::lastAnswerTime(), 0.25);
}
