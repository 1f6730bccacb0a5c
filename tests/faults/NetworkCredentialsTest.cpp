// No log holds what signs a player in with a social network (tokens, codes, the Apple identifier, the networks' raw
// answers), the phone's push token or the address a player writes to the support desk from.
#include "account/link/GuestLink.h"
#include "engine/widgets/InputField.h"
#include "platform/desktop/DesktopPushwoosh.h"
#include "tests/backend/BackendTest.h"
#include "ui/popups/PopupManager.h"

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

    /// What the app sent the sandbox's networks and backend to sign in and link with, each once.
    QStringList sentSecrets()
    {
        QStringList secrets;
        for (const sandbox::HttpRequest& login : requests("facebook_connect.php"))
            secrets << login.query["access_token"];
        for (const sandbox::HttpRequest& login : requests("google_connect.php"))
            secrets << login.form["auth_code"];
        for (const sandbox::HttpRequest& login : requests("appleid_connect.php"))
            secrets << login.form["identityToken"] << login.form["apple_id"];
        for (const sandbox::HttpRequest& link : requests("link_account.php"))
            secrets << link.form["token"] << link.form["auth_code"];
        for (const sandbox::HttpRequest& request : requests("cmd.php"))
            secrets << request.form["google_access_token"];
        secrets.removeAll({});
        secrets.removeDuplicates();
        return secrets;
    }
    /// What the client logged, its log files, what it uploaded of its log, and what the sandbox itself said.
    QStringList everyLog()
    {
        QStringList logs = logFiles();
        for (const Log::Entry& entry : log())
            logs << entry.text;
        sandbox().players().transaction([&] {
            for (const auto& [device, uploaded] : sandbox().players().shared("device_logs").items())
                logs << QString::fromStdString(uploaded.get<std::string>());
        });
        return logs + s_sandboxSaid;
    }
    void expectNoneLogged(const QStringList& secrets)
    {
        const QStringList logs = everyLog();
        for (const QString& secret : secrets) {
            for (const QString& text : logs)
                EXPECT_FALSE(text.contains(secret))
                    << secret.toStdString() << " is in the log: " << text.left(300).toStdString();
        }
    }

    /// Also the Qt messages of the sandbox, which runs in this process.
    void hearQtMessages()
    {
        m_hearing = true;
        s_earlier = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            s_sandboxSaid << text;
            if (s_earlier)
                s_earlier(type, context, text);
        });
    }
    void TearDown() override
    {
        if (m_hearing)
            qInstallMessageHandler(s_earlier);
        BackendTest::TearDown();
    }

    bool m_hearing = false;
    static inline QStringList s_sandboxSaid;
    static inline QtMessageHandler s_earlier = nullptr;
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

    const QStringList secrets = sentSecrets();
    // Two Facebook tokens, two Google codes and the token for them, an Apple identifier and its token.
    ASSERT_GE(secrets.size(), 7);

    expectNoneLogged(secrets);
}

TEST_F(NetworkCredentials, NoTokenCodeIdentifierOrSupportAddressStandsWholeInALog)
{
    hearQtMessages();
    for (const char* setting : {"facebookAnswer", "playGamesAnswer", "appleAnswer"})
        config.setValue(QString("desktop.") + setting, "continue");
    // The one the backend knows, and the one the player writes to the desk from.
    const QString address = "ann.private@mail.example";
    const QString written = "ann.work@mail.example";
    patchLogin({{"user_info", {{"email", address.toStdString()}, {"email_is_verified", true}}}});

    // A guest who files a ticket from the address the backend knows, and links the account to Google.
    signIn();
    PopupManager::GetInstance()->AddPopup("popup_zendesk", false, "popup_zendesk_settings", true);
    wait("popup_zendesk_settings/send");
    step(0.5);
    ASSERT_EQ(text("popup_zendesk_settings/email"), address);
    qobject_cast<InputField*>(wait("popup_zendesk_settings/email"))->setText({});
    type("popup_zendesk_settings/email", written);
    type("popup_zendesk_settings/message", "My coins did not arrive");
    tap("popup_zendesk_settings/send");
    waitGone("popup_zendesk_settings");
    sandbox().players().transaction([&] {
        EXPECT_EQ(sandbox().players().shared("support_tickets").at(0).at("requester").at("email"),
                  written.toStdString());
    });
    GuestLink::LinkGoogle();
    waitUntil("the Google sign-in", [&] { return client().envType() == eSocialEnvType::GoogleImpl; });
    wait("Lobby");
    step(1);

    // Then each network's own sign-in, the push registration coming with every one.
    client().Logout();
    wait("login_buttons");
    tap("login_facebook");
    wait("Lobby");
    step(1);
    client().Logout();
    wait("login_buttons");
    Storage::setPrefferedLoginMethod(eSocialEnvType::AppleImpl);
    Scene::load("main");
    wait("Lobby");
    step(1);

    QFile store(config.dataPath(DesktopPushwoosh::k_File));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QString pushToken = Value::fromJson(store.readAll()).value_or(Value()).get("token").text();
    ASSERT_FALSE(pushToken.isEmpty());
    EXPECT_GT(logged("Received token"), 0) << "the phone registered for pushes";
    const QStringList secrets = sentSecrets() + QStringList{address, written, pushToken};
    // The two addresses, the push token, the link's and the sign-in's codes and the token for them, a Facebook token,
    // an Apple identifier and its token.
    ASSERT_GE(secrets.size(), 9) << secrets.join(", ").toStdString();
    expectNoneLogged(secrets);
}

} // namespace
