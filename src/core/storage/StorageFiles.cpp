// What the local store keeps outside the preferences: the guest's token and the purchase in progress.
#include "core/storage/Storage.h"

#include "core/diagnostics/QA.h"
#include "core/storage/StoredRecord.h"
#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/storage/Credentials.h"

#include <QFile>
#include <QUrl>

namespace {

constexpr auto k_GuestToken = "guest_access_token";

/// Where an earlier installation kept the token. It is only ever read and deleted.
QString oldTokenPath()
{
    return Config::current().dataPath("userInfo.db");
}

/// The store id comes from the server. In a folder of its own, and with its slashes and any leading dot encoded, it can
/// name nothing but a purchase.
QString purchasePath(const QString& storeId)
{
    QString name = QUrl::toPercentEncoding(storeId);
    if (name.startsWith('.'))
        name.replace(0, 1, "%2E");
    return Config::current().dataPath("purchases/" + name);
}

/// Empty when there is no such file. Throws when there is one that cannot be read.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    return file.readAll();
}

} // namespace

QString Storage::GuestAccessToken()
{
    if (const QString token = Credentials::read(k_GuestToken); !token.isEmpty())
        return token;
    try {
        const QByteArray stream = contentOf(oldTokenPath());
        return stream.isEmpty() ? QString() : StoredRecord::readText(stream).value_or(QString());
    } catch (const Error& failure) {
        QA::Log(failure.what());
        return {};
    }
}

void Storage::setGuestAccessToken(const QString& token)
{
    Credentials::write(k_GuestToken, token);
    QFile oldToken(oldTokenPath());
    if (oldToken.exists() && !oldToken.remove())
        throw Error("The old token file cannot be deleted: " + oldToken.errorString());
}

void Storage::SaveLastPurchaseProduct(const QString& key, const std::shared_ptr<ProductVO>& product)
{
    if (product)
        Files::write(purchasePath(key), Utils::Serialize(*product));
}

std::shared_ptr<ProductVO> Storage::LoadLastPurchaseProduct(const QString& key)
{
    QByteArray text;
    try {
        text = contentOf(purchasePath(key));
        // A damaged record is one that is gone: the purchase is then verified as the first paid product of its id.
        return text.isEmpty() ? nullptr : Utils::Deserialize(text);
    } catch (const Error& failure) {
        Log::message(QString("The stored purchase cannot be read: ") + failure.what());
    }
    return nullptr;
}
