/*
 * Starts the sandbox, prints its ports and runs Qt's event loop, in which a timer keeps calling
 * tick(). With --follow the clock is a shared number that moves only when standard input gives a
 * later time, and each line read is acknowledged after its tick. Without it, standard input is not
 * read. A standard exception that leaves the setup or the loop is printed to the error output and
 * gives exit code 1.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <limits>
#include <unistd.h>

namespace {

constexpr int kTickMs = 10;

/// With --follow, the time that standard input has given last.
std::shared_ptr<qint64> followedTime;

// Called whenever standard input has something to read. The end of the input, or an error, ends
// the program, so closing the pipe is enough to stop it.
void follow(sandbox::Sandbox& server, QSocketNotifier& input)
{
    // Kept between calls, because a read may end in the middle of a line; the rest waits here for
    // its newline.
    static QByteArray pending;
    char buffer[256];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        input.setEnabled(false);
        return QCoreApplication::quit();
    }
    pending.append(buffer, count);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        *followedTime = std::max(*followedTime, pending.left(end).trimmed().toLongLong());
        pending.remove(0, end + 1);
        server.tick();
        // Sent after the tick and flushed, so whoever waits for the empty line knows that the tick
        // has returned.
        std::cout << std::endl;
    }
}

// Refuses text, negative numbers and values too big for the type: 70000 fails for a 16-bit port,
// whose limit is 65535.
template <class Number> Number numberOption(const QCommandLineParser& parser, const QString& name)
{
    bool isNumber = false;
    const quint32 number = parser.value(name).toUInt(&isNumber);
    if (!isNumber || number > std::numeric_limits<Number>::max())
        throw std::runtime_error(QString("\"%1\" is not a value for --%2").arg(parser.value(name), name).toStdString());
    return Number(number);
}

sandbox::Options readOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("The local backend, content host, game server and video relay of Vantry Bingo.");
    parser.addHelpOption();
    parser.addOptions({
        {"data-dir", "Where the players are kept.", "folder",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"http-port", "Port of the backend and the content host; 0 picks a free one.", "port", "8640"},
        {"game-port", "Port of the game server; 0 picks a free one.", "port", "9933"},
        {"media-port", "Port of the video relay; 0 picks a free one.", "port", "8641"},
        {"seed", "Makes cards, balls and robots the same on every run.", "number"},
        {"follow",
         "Starts the clock at this time, in milliseconds since 1970, and then takes the time from standard input, a "
         "line at a time. Each line is answered with an empty one once what was due has run.",
         "utc-ms"},
    });
    // Prints the help or an error about an unknown option and exits by itself, so the code below
    // sees only options that were declared.
    parser.process(application);
    if (parser.isSet("follow"))
        followedTime = std::make_shared<qint64>(parser.value("follow").toLongLong());
    // Without --follow the clock function stays empty, and without --seed each run draws a new
    // seed.
    return {
        .dataDir = parser.value("data-dir"),
        .httpPort = numberOption<quint16>(parser, "http-port"),
        .gamePort = numberOption<quint16>(parser, "game-port"),
        .mediaPort = numberOption<quint16>(parser, "media-port"),
        .seed = parser.isSet("seed") ? numberOption<quint32>(parser, "seed") : QRandomGenerator::system()->generate(),
        .nowUtcMs =
            followedTime ? std::function<qint64()>([time = followedTime] { return *time; }) : std::function<qint64()>(),
    };
}

} // namespace

int main(int argc, char** argv)
{
    // The banners' pictures are drawn with words, which takes a GUI application's fonts; it shows no window. Its
    // platform wants a private runtime folder, and complains on the error output where the session gives none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/vantry-sandbox-runtime-" + QString::number(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
    // Created after the variables above are set, because Qt picks and starts its platform here.
    const QGuiApplication application(argc, argv);
    // Must precede readOptions(), as the default data folder is derived from this name.
    QCoreApplication::setApplicationName("vantry-bingo-sandbox");
    try {
        sandbox::Sandbox server(readOptions(application));
        // Declared after the server, and so destroyed before it: neither the timer nor the
        // notifier can call a server that is gone.
        QTimer ticker;
        ticker.callOnTimeout([&] { server.tick(); });
        ticker.start(kTickMs);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        // Off without --follow, or a closed standard input would end the program at once.
        input.setEnabled(followedTime != nullptr);
        QObject::connect(&input, &QSocketNotifier::activated, [&] { follow(server, input); });

        // Printed once the server exists, so it shows the real ports even where 0 was asked for,
        // and flushed for a program that waits for the line.
        std::cout << QString("{\"http\":%1,\"game\":%2,\"media\":%3}")
                         .arg(server.httpPort())
                         .arg(server.gamePort())
                         .arg(server.mediaPort())
                         .toStdString()
                  << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bingo-sandbox: %s\n", error.what());
        return 1;
    }
}
