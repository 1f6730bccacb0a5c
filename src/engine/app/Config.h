#pragma once

#include "engine/base/Value.h"

#include <QStringList>

class QCommandLineParser;

/// How this installation is set up: assets/data/config.json, then the file of --config, then the command line.
struct Config {
    /// The backend's base address, ending in "/".
    QString apiUrl;
    /// The persistent data folder.
    QString dataDir;
    /// Where what can be made again is kept, such as rendered pictures. Empty keeps nothing.
    QString cacheDir;
    /// Everything the files hold: app ids, addresses, switches.
    Dict settings;
    /// The arguments that are not options, such as a link that opened the app.
    QStringList arguments;
    bool verbose = false;

    /// The setting at a dotted path ("facebook.appId"), or null.
    Value value(const QString& path) const;
    void setValue(const QString& path, const Value& value);
    /// The address that a setting holds. A relative one lies below the backend's.
    QString address(const QString& path) const;
    QString dataPath(const QString& fileName) const { return dataDir + '/' + fileName; }

    /// Throws unless the address is https, or http on this machine.
    void setApiUrl(const QString& url);

    static Config builtIn();
    static void addOptions(QCommandLineParser& parser);
    /// Throws, with a line for the user, on a file or an address that will not do.
    static Config fromCommandLine(const QCommandLineParser& parser);

    /// That of the running application.
    static const Config& current();
};
