#include "engine/storage/Credentials.h"

#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/storage/Keychain.h"

#include <QFile>
#include <QUrl>
#include <QUuid>

// Every entry has a file, which holds either the secret or its key in the keychain. So a first start does not have to
// ask the keychain, and a data folder that is moved keeps its entries.
namespace {

constexpr QByteArrayView k_Secret = "secret ";
constexpr QByteArrayView k_InKeychain = "keychain ";

QString pathOf(const QString& name)
{
    return Config::current().dataPath("credentials/" + QUrl::toPercentEncoding(name, {}, "."));
}

/// What follows `kind` in the entry's file, if the file is of that kind.
std::optional<QString> stored(const QString& name, QByteArrayView kind)
{
    const QByteArray content = Files::read(pathOf(name)).value_or(QByteArray());
    if (!content.startsWith(kind))
        return std::nullopt;
    return QString::fromUtf8(content.sliced(kind.size()));
}

void store(const QString& name, QByteArrayView kind, const QString& text)
{
    if (!Files::write(pathOf(name), kind.toByteArray() + text.toUtf8(), Files::Readers::OwnerOnly))
        throw Error("The credential \"" + name + "\" could not be stored");
}

} // namespace

QString Credentials::read(const QString& name)
{
    const std::optional<QString> key = stored(name, k_InKeychain);
    if (!key)
        return stored(name, k_Secret).value_or(QString());
    if (const std::optional<QString> secret = Keychain::read(*key))
        return *secret;
    throw Error("The keychain that holds \"" + name + "\" is locked or not running");
}

void Credentials::write(const QString& name, const QString& secret)
{
    if (Config::current().value("credentials.useKeychain").tryBool().value_or(true)) {
        const QString key = stored(name, k_InKeychain).value_or(name + ' ' + QUuid::createUuid().toString());
        if (Keychain::write(key, secret))
            return store(name, k_InKeychain, key);
    }
    store(name, k_Secret, secret);
}

void Credentials::remove(const QString& name)
{
    if (const std::optional<QString> key = stored(name, k_InKeychain))
        Keychain::remove(*key);
    QFile::remove(pathOf(name));
}
