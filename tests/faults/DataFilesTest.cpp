// What the app keeps in its data folder may be cut short or overwritten with noise: it still starts, reaches the lobby
// and signs in. And none of it, nor any log, holds a credential.
#include "engine/base/Files.h"
#include "tests/economy/shop/ShopFixture.h"
#include "tools/harness/OtherProcess.h"

#include <QDirIterator>
#include <random>

namespace {

// CutShort keeps the first half of the file's bytes. Noise replaces them all with random ones.
enum class Damage { CutShort, Noise };

struct DataFiles : ShopFixture {
    /// An earlier run that signs in and leaves a purchase unverified, as a phone in use would.
    void useThePhone(const QString& dataDir)
    {
        OtherProcess& app = launchAnother(dataDir);
        signInAsGuest(*this, app);
        failVerification("error");
        app.tap("coins/add");
        app.tap("package#0");
        app.tap("system_sheet/pay");
        app.wait(k_ErrorPage);
        app.tap(k_ErrorPage + "/close");
        fault("clear");
        app.quit();
    }

    static QStringList filesIn(const QString& folder)
    {
        // Paths are relative to the folder, so a name found in the original also points to the
        // same file in a copy. They are sorted because the iterator promises no order.
        QStringList files;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

void copyFolder(const QString& from, const QString& to)
{
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        // QFile::copy does not create folders, so the target's own must exist first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

void damage(const QString& path, Damage how)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    if (how == Damage::CutShort) {
        // Halves are rounded down: 101 bytes become 50, and a file of one byte becomes empty.
        file.resize(size / 2);
        return;
    }
    // The size is the seed, so a file of the same size gets the same noise in the next run.
    std::mt19937 random(size);
    // A 10-byte file grows to 64 bytes of noise and an empty one gets 64 too, while one of 5000
    // keeps its size.
    QByteArray noise(std::max<qint64>(size, 64), '\0');
    for (char& byte : noise)
        byte = char(random());
    file.resize(0);
    file.write(noise);
}

class DamagedDataFile : public DataFiles, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDataFile, LeavesTheGameToStartAndSignIn)
{
    useThePhone(config.dataDir);
    const QStringList files = filesIn(config.dataDir);
    ASSERT_GT(files.size(), 5);
    // Each pass damages one file in a fresh copy, so damage never adds up and a failure points to
    // the file named in the trace.
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir phone;
        copyFolder(config.dataDir, phone.path());
        damage(phone.filePath(name), GetParam());
        OtherProcess& app = launchAnother(phone.path());
        // A damaged token is refused, and the player is told so before the guest button starts anew.
        const auto dismissed = [&] { return app.run("touch popup_text_dialogue/yes") == "yes"; };
        // Where no dialogue comes up, the tries run out after 90 frames and the sign-in goes
        // ahead. An exception fails this file only, and the app is still quit before its folder is
        // removed.
        EXPECT_NO_THROW({
            for (int tries = 0; tries < 3 && !dismissed(); ++tries)
                frames(30);
            signInAsGuest(*this, app);
        });
        app.quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedDataFile, testing::Values(Damage::CutShort, Damage::Noise),
                         [](const auto& info) { return info.param == Damage::CutShort ? "CutShort" : "Noise"; });

TEST_F(DataFiles, NoLogHoldsACredential)
{
    // A tracked phone uploads its log.
    Files::write(config.dataPath("device-id"), "tracked-phone");
    sandbox().fixtures().patch("account", R"({"status": {"track_device_id": ["tracked-phone"]}})");
    useThePhone(config.dataDir);

    std::vector<sandbox::HttpRequest> purchases = requests(k_Verification);
    ASSERT_FALSE(purchases.empty());
    const auto logins = requests("guest_connect.php");
    ASSERT_FALSE(logins.empty());
    QStringList secrets{logins.front().form["token"], purchases.front().form["receipt"]};
    for (const sandbox::HttpRequest& request : requests("cmd.php"))
        secrets << request.query["sid"];
    // A request without a sid leaves an empty string here, which every log would seem to contain.
    secrets.removeAll({});
    secrets.removeDuplicates();
    // At least a token, a receipt and one session must remain, all different. If the receipt were
    // missing and there was one session, two would be left and the test would stop.
    ASSERT_GE(secrets.size(), 3);

    QStringList logs;
    for (const QString& name : filesIn(config.dataDir)) {
        // The name includes its subfolders, so a file in a folder called "Logs" counts too.
        if (name.contains("log", Qt::CaseInsensitive) || name.endsWith(".jsonl")) {
            QFile file(config.dataDir + '/' + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            logs << QString::fromUtf8(file.readAll());
        }
    }
    for (const sandbox::HttpRequest& upload : requests("logger.php"))
        logs << upload.form.values().join('\n');
    // With no logs, the loops below would pass without checking anything.
    ASSERT_FALSE(logs.empty());
    for (const QString& secret : secrets) {
        for (const QString& log : logs)
            EXPECT_FALSE(log.contains(secret)) << secret.toStdString() << " is in a log";
    }
}

} // namespace
