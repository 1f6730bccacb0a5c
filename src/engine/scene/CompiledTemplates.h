// The app's QML, compiled to byte code when the app is built, so that the engine does not parse and compile each
// template at start. Every compiled template carries the hash of the source it was made from, and is only handed to
// the engine while the source in the resource file still has that hash; otherwise the engine compiles the source.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace QQmlPrivate {
struct AOTCompiledFunction;
struct CachedQmlUnit;
} // namespace QQmlPrivate

namespace CompiledTemplates {

/// Called by each compiled template as the program starts. `path` is its place in the resources
/// ("/qml/Vantry/..."), `sourceHash` the hexadecimal SHA-1 of its source.
bool add(const char* path, const char* sourceHash, const unsigned char* unit,
         const QQmlPrivate::AOTCompiledFunction* functions);

/// The compiled template for `url`, or none if there is none or its source has changed since.
const QQmlPrivate::CachedQmlUnit* find(const QUrl& url);

/// Whether the resource at `path` is the source whose hexadecimal SHA-1 is `sourceHash`.
bool sourceMatches(const QString& path, QByteArrayView sourceHash);

} // namespace CompiledTemplates
