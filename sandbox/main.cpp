#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <limits>

namespace {

constexpr int kTickMs = 10;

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
    });
    parser.process(application);
    return {
        .dataDir = parser.value("data-dir"),
        .httpPort = numberOption<quint16>(parser, "http-port"),
        .gamePort = numberOption<quint16>(parser, "game-port"),
        .mediaPort = numberOption<quint16>(parser, "media-port"),
        .seed = parser.isSet("seed") ? numberOption<quint32>(parser, "seed") : QRandomGenerator::system()->generate(),
    };
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("vantry-bingo-sandbox");
    try {
        sandbox::Sandbox server(readOptions(application));
        QTimer ticker;
        ticker.callOnTimeout([&] { server.tick(); });
        ticker.start(kTickMs);

        std::printf("{\"http\":%d,\"game\":%d,\"media\":%d}\n", server.httpPort(), server.gamePort(),
                    server.mediaPort());
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bingo-sandbox: %s\n", error.what());
        return 1;
    }
}
