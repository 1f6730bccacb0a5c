#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

int play(const Config& config, const Clock& clock)
{
    Application application(config, clock);
    Scene::load("main");
    return application.run();
}

} // namespace

int main(int argc, char** argv)
{
    const SystemClock clock;
    Application::prepareProcess();
    const bool hasDisplay = Application::hasDisplay();
    // --help and --version work without one.
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
