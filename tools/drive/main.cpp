// bingo-drive: plays the real app from lines on standard input.
#include "engine/app/Application.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <iostream>

namespace {

// The --set and --follow values stay plain text here; configure() and play() convert them.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Plays Vantry Bingo from lines on standard input, and fails at the first that fails or logs a problem.\n"
        "Without --api-url it brings its own sandbox and steps the clock; with it, time is real.\n"
        "NAME is an item's name: play, shop/close, cell#3, or =Text for a label's text.\n\nCommands:\n" +
        Commands::help());
    Config::addOptions(parser);
    parser.addOptions({
        {"size", "The window's size in pixels.", "WxH", "540x1080"},
        {"seed", "Seeds the app's and the sandbox's chance.", "number"},
        {"set", "Changes a setting, as in device.locale=fr_FR.", "path=value"},
        {"video", "New players have video calls on, and the camera shows a moving test picture."},
        {"bare", "Starts with an empty scene, for `show`."},
        {"follow", "For journeys: start the clock here, leave stepping to the caller, answer in JSON.", "utc-ms"},
    });
}

// Fills the journey from the options, before it starts. The order matters: the seed, the folders
// and the choice of sandbox must be settled before useVideoCalls(), which may create the built-in
// sandbox from them.
void configure(Journey& journey, const QCommandLineParser& parser)
{
    // Kept aside because the next assignment replaces the whole config, and with it the journey's
    // own folders.
    const QString temporaryFolder = journey.config.dataDir;
    const QString temporaryCache = journey.config.cacheDir;
    journey.config = Config::fromCommandLine(parser);
    Stage::isolate(journey.config);
    for (const QString& setting : parser.values("set")) {
        const QString value = setting.section('=', 1);
        // Splits at the first '=' only, so a value may contain more of them. Text that parses as
        // JSON keeps its type, as true or 90; anything else, such as fr_FR, is stored as a string.
        journey.config.setValue(setting.section('=', 0, 0), Value::fromJson(value.toUtf8()).value_or(value));
    }

    const QString size = parser.value("size");
    journey.windowSize = {Value(size.section('x', 0, 0)).toInt(), Value(size.section('x', 1)).toInt()};
    // An explicit seed wins. A run with a lasting data folder or an external server draws a random
    // one; any other run keeps the journey's default.
    if (parser.isSet("seed"))
        journey.seed = parser.value("seed").toUInt();
    else if (parser.isSet("api-url") || parser.isSet("data-dir"))
        journey.seed = QRandomGenerator::system()->generate();

    if (parser.isSet("data-dir")) {
        journey.sandboxDir = journey.config.dataPath("sandbox");
    } else {
        journey.config.dataDir = temporaryFolder;
        journey.config.cacheDir = temporaryCache;
    }
    if (parser.isSet("api-url"))
        journey.useSandboxAt(journey.config.apiUrl, parser.isSet("follow"));
    if (parser.isSet("video"))
        journey.useVideoCalls();
}

// A command that returns normally still fails its line if it left a logged problem behind, and its
// output is then dropped.
QString runLine(Journey& journey, const QString& line)
{
    const QString output = Commands::run(journey, line);
    if (const QStringList problems = journey.problems(); !problems.empty())
        throw Error(problems.join('\n'));
    return output;
}

int play(const QCommandLineParser& parser)
{
    const bool follows = parser.isSet("follow");
    const qint64 start = parser.isSet("api-url") ? SystemClock().utcMs() : SteppedClock::k_DefaultStart;
    Journey journey(follows ? parser.value("follow").toLongLong() : start);
    configure(journey, parser);
    journey.setDrawing(!follows && QGuiApplication::platformName() != "offscreen");
    // launch() calls start() itself and then loads the main scene, so exactly one of the two is
    // called.
    parser.isSet("bare") ? journey.start() : journey.launch();

    for (std::string line; std::getline(std::cin, line);) {
        try {
            const QString output = runLine(journey, QString::fromStdString(line));
            // A follower gets one JSON line per input line, even for empty output, so the caller
            // can pair answers with requests. std::endl flushes, which a caller waiting on a pipe
            // depends on.
            if (follows)
                std::cout << Value(Dict{{"output", output}}).toJson().toStdString() << std::endl;
            else if (!output.isEmpty())
                std::cout << output.toStdString() << std::endl;
        } catch (const std::exception& failure) {
            if (follows)
                std::cout << Value(Dict{{"error", failure.what()}}).toJson().toStdString() << std::endl;
            else
                std::cerr << "bingo-drive: " << line << ": " << failure.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Application::prepareProcess();
    const QGuiApplication qt(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Ends the program itself on an unknown option, so play() sees only declared ones.
    parser.process(qt);
    try {
        return play(parser);
    } catch (const std::exception& failure) {
        std::cerr << "bingo-drive: " << failure.what() << std::endl;
        return 1;
    }
}
