#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

/// The lobby is up, and a tap on its play button would reach it, or a popup in front of it.
bool lobbyTakesTaps()
{
    const QQuickItem* lobby = Scene::findByName("Lobby");
    const QQuickItem* play = lobby ? Scene::findChild(lobby, "play") : nullptr;
    if (!play || !Scene::isActive(play))
        return false;
    const QQuickItem* touched = Scene::touchedAt(play->mapToItem(Scene::root(), play->boundingRect().center()));
    const QQuickItem* popups = Scene::findByName("PopupLayer");
    return touched && (touched == play || play->isAncestorOf(touched) || (popups && popups->isAncestorOf(touched)));
}

/// For bingo-bench, with VANTRY_REPORT_START set: prints "first-frame" once the window has shown a picture, and
/// "lobby" at the end of the first frame in which the lobby would take a tap.
void reportStart(Application& application)
{
    const auto say = [](const char* line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    QObject::connect(
        &application.window(), &QQuickWindow::frameSwapped, &application, [say] { say("first-frame"); },
        Qt::SingleShotConnection);
    application.onFrameEnd.add(&application, [say, reported = false]() mutable {
        if (!reported && lobbyTakesTaps()) {
            reported = true;
            say("lobby");
        }
    });
}

int play(const Config& config, const Clock& clock)
{
    Application application(config, clock);
    if (qEnvironmentVariableIsSet("VANTRY_REPORT_START"))
        reportStart(application);
    Scene::load("main");
    return application.run();
}

} // namespace

int main(int argc, char** argv)
{
    const SystemClock clock;
    const bool hasDisplay = Application::prepareProcess();
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Vantry Bingo, a social bingo game.");
    Config::addOptions(parser);
    parser.process(qt);
    try {
        const Config config = Config::fromCommandLine(parser);
        if (!hasDisplay)
            throw std::runtime_error("there is no display to open the game on (DISPLAY is not set)");
        return play(config, clock);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bingo: %s\n", failure.what());
        return 1;
    }
}
