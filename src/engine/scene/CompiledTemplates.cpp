/*
 * Keeps a table of byte code by resource path and offers it to the QML engine through Qt's unit
 * cache hook. Templates are added during static initialization; when the engine asks for a URL,
 * the first lookup compares the stored hash with the resource's source and later ones reuse that
 * verdict. A null answer makes the engine compile the source itself.
 */
#include "engine/scene/CompiledTemplates.h"

#include "engine/base/Log.h"

#include <QCryptographicHash>
#include <QResource>
#include <QtQml/qqmlprivate.h>

#include <map>
#include <mutex>

namespace CompiledTemplates {
namespace {

struct Compiled {
    QByteArray sourceHash;
    QQmlPrivate::CachedQmlUnit unit;
    // Engine threads may ask for the same template together; one does the check, and the others
    // wait and then see its result.
    std::once_flag checked;
    bool current = false;
};

// Filled while the program starts, before any engine exists; only read after that, from the engine's threads.
std::map<QString, Compiled>& compiled()
{
    // A static inside a function is built on first use, so templates can be added whatever order
    // the program's static objects start in. The map's nodes never move, which keeps the unit
    // pointers given to the engine valid.
    static std::map<QString, Compiled> units;
    return units;
}

const QQmlPrivate::CachedQmlUnit* lookUp(const QUrl& url)
{
    return find(url);
}

[[maybe_unused]] const bool hooked = [] {
    QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &lookUp};
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
    return true;
}();

} // namespace

bool add(const char* path, const char* sourceHash, const unsigned char* unit,
         const QQmlPrivate::AOTCompiledFunction* functions)
{
    auto [at, added] = compiled().try_emplace(QString::fromUtf8(path));
    at->second.sourceHash = sourceHash;
    at->second.unit = {reinterpret_cast<const QV4::CompiledData::Unit*>(unit), functions, nullptr};
    return added;
}

bool sourceMatches(const QString& path, QByteArrayView sourceHash)
{
    const QResource source(":" + path);
    if (!source.isValid())
        return false;
    // Uncompressed data is hashed in place without a copy. The result is lower-case hexadecimal,
    // so the expected hash must be too.
    const QByteArray bytes = source.compressionAlgorithm() == QResource::NoCompression
                                 ? QByteArray::fromRawData(reinterpret_cast<const char*>(source.data()),
                                                           static_cast<qsizetype>(source.size()))
                                 : source.uncompressedData();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() == sourceHash;
}

const QQmlPrivate::CachedQmlUnit* find(const QUrl& url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return nullptr;
    // For "qrc:/qml/A.qml" the key is "/qml/A.qml", the form in which paths are added.
    const auto at = compiled().find(url.path());
    if (at == compiled().end())
        return nullptr;
    Compiled& unit = at->second;
    std::call_once(unit.checked, [&] {
        unit.current = sourceMatches(at->first, unit.sourceHash);
        if (!unit.current)
            Log::warning("the compiled " + at->first + " is not of its source; the source is compiled instead");
    });
    return unit.current ? &unit.unit : nullptr;
}

} // namespace CompiledTemplates
