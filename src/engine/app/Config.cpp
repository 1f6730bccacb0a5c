/*
 * Settings are layered here and the addresses and folders derived from them. builtIn reads the
 * bundled file and asks the platform for its folders; fromCommandLine starts from that result,
 * merges the --config file over it and applies the options last. The backend's address passes
 * through setApiUrl at both stages, because the merge may have changed it. A file or address that
 * is refused ends in an Error.
 */
#include "engine/app/Config.h"

#include "engine/app/Application.h"
#include "engine/base/Error.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>
#include <QUrl>

namespace {

Dict readSettings(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + path + ": " + file.errorString());
    const std::optional<Dict> settings = Value::fromJson(file.readAll()).value_or(Value()).tryDict();
    if (!settings)
        throw Error(path + " is not a JSON object");
    return *settings;
}

// Descends only where both sides hold an object; anything else, arrays included, is replaced
// whole. Merging {"a": {"y": 3}} into {"a": {"x": 1, "y": 2}} keeps x and sets y to 3, while {"a":
// 5} replaces the whole object.
void merge(const Dict& into, const Dict& changes)
{
    for (const auto& [key, value] : changes) {
        if (value.isDict() && into.get(key).isDict())
            merge(into[key].asDict(), value.asDict());
        else
            into.set(key, value);
    }
}

} // namespace

Value Config::value(const QString& path) const
{
    Value found = settings;
    for (const QString& key : path.split('.'))
        found = found.get(key);
    return found;
}

void Config::setValue(const QString& path, const Value& value)
{
    Value change = value;
    // Wraps from the innermost key outwards: "audio.output" becomes {"output": v}, then {"audio":
    // {"output": v}}, so the merge leaves the other keys of "audio" alone. Splitting gives at
    // least one key, even for an empty path, so the change is an object by the time it is merged.
    for (const QString& key : path.split('.') | std::views::reverse)
        change = Dict{{key, change}};
    merge(settings, change.asDict());
}

QString Config::address(const QString& path) const
{
    return QUrl(apiUrl).resolved(QUrl(value(path).text())).toString(QUrl::FullyEncoded);
}

void Config::setApiUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // A host name that is not a numeric address makes a null QHostAddress, which is no loopback.
    // Names are not looked up.
    const bool isLocal = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    if (url.host().isEmpty() || (url.scheme() != "https" && (url.scheme() != "http" || !isLocal)))
        throw Error("the backend's address must be https, or http on this machine: " + text);
    apiUrl = text.endsWith('/') ? text : text + '/';
}

Config Config::builtIn()
{
    // The ":/" path below lies in Qt's resources, so this comes first.
    Application::loadResources();
    Config config;
    config.settings = readSettings(":/data/config.json");
    config.setApiUrl(config.value("apiUrl").text());
    config.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    config.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return config;
}

void Config::addOptions(QCommandLineParser& parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"config", "A JSON file whose settings replace the built-in ones.", "file"},
        {"api-url", "The backend's base address.", "url"},
        {"data-dir", "Where preferences and downloads are kept.", "folder"},
        {"verbose", "Print the whole log."},
    });
    parser.addPositionalArgument("link", "A link that opens the app.", "[link]");
}

Config Config::fromCommandLine(const QCommandLineParser& parser)
{
    Config config = builtIn();
    if (parser.isSet("config"))
        merge(config.settings, readSettings(parser.value("config")));
    // Checked again even without the option. The option changes apiUrl alone; the "apiUrl" entry
    // in the settings keeps what the files said.
    config.setApiUrl(parser.isSet("api-url") ? parser.value("api-url") : config.value("apiUrl").text());
    // Made absolute now, so that a later change of the working directory does not move the folder.
    if (parser.isSet("data-dir"))
        config.dataDir = QDir(parser.value("data-dir")).absolutePath();
    config.arguments = parser.positionalArguments();
    config.verbose = parser.isSet("verbose");
    return config;
}

const Config& Config::current()
{
    return Application::instance().config();
}
