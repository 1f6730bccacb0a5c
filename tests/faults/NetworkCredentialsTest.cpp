// No log holds what signs a player in with a social network: tokens, codes, the Apple identifier, or the networks'
// raw answers.
#include "tests/backend/BackendTest.h"

#include <QDirIterator>

namespace {

class NetworkCredentials : public BackendTest {
protected:
    void restart()
    {
        Scene::load("main");
        frames();
        wait("Lobby");
    }

    QStringList logFiles() const
    {
        QStringList texts;
        for (QDirIterator it(config.dataDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            QFile file(path);
            if ((path.contains("log", Qt::CaseInsensitive) || path.endsWith(".jsonl")) &&
                file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll());
        }
        return texts;
    }
};

TEST_F(NetworkCredentials, StayOutOfEveryLog)
{
    for (const char* setting : {"facebookAnswer", "playGamesAnswer", "appleAnswer"})
        config.setValue(QString("desktop.") + setting, "continue");
    launch();
    for (const char* button : {"login_facebook", "login_google"}) {
        tap(button);
        wait("Lobby");
        restart();
        client().Logout();
        wait("login_buttons");
    }
    Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
    Scene::load("main");
    wait("Lobby");
    restart();

    QStringList secrets;
    for (const sandbox::HttpRequest& login : requests("facebook_connect.php"))
        secrets << login.query["access_token"];
    for (const sandbox::HttpRequest& login : requests("google_connect.php"))
        secrets << login.form["auth_code"];
    for (const sandbox::HttpRequest& login : requests("appleid_connect.php"))
        secrets << login.form["identityToken"] << login.form["apple_id"];
    for (const sandbox::HttpRequest& request : requests("cmd.php"))
        secrets << request.form["google_access_token"];
    secrets.removeAll({});
    secrets.removeDuplicates();
    // Two Facebook tokens, two Google codes and the token for them, an Apple identifier and its token.
    ASSERT_GE(secrets.size(), 7);

    QStringList logs = logFiles();
    for (const Log::Entry& entry : log())
        logs << entry.text;
    for (const QString& secret : secrets) {
        for (const QString& text : logs)
            EXPECT_FALSE(text.contains(secret))
                << secret.toStdString() << " is in the log: " << text.left(300).toStdString();
    }
}

} // namespace
