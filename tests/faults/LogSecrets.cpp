/*
 * Gathers two sets of strings from a finished or paused journey and checks that they never meet.
 * `sentSecrets` builds one from the requests recorded by the sandbox's traffic, the push token's
 * file and the support tickets; `everyLog` builds the other from files, memory, uploads and Qt
 * messages. `expectNoneLogged` then searches every text for every secret. Qt messages are heard
 * only while a `QtMessagesHeard` lives, so it has to be created before the play that it should
 * cover.
 */
#include "tests/faults/LogSecrets.h"

#include "platform/desktop/DesktopPushwoosh.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tools/harness/Journey.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

QStringList logFiles(const Journey& journey)
{
    QStringList texts;
    for (QDirIterator it(journey.config.dataDir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        // The test is on the whole path, so a file in a folder named "logs" counts whatever its
        // own name; a file that can't be opened is skipped.
        if ((path.contains("log", Qt::CaseInsensitive) || path.endsWith(".jsonl")) && file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

QStringList everyLog(Journey& journey)
{
    QStringList logs = logFiles(journey);
    for (const Log::Entry& entry : journey.log())
        logs << entry.text;
    journey.sandbox().players().transaction([&] {
        for (const auto& [device, uploaded] : journey.sandbox().players().shared("device_logs").items())
            logs << QString::fromStdString(uploaded.get<std::string>());
    });
    return logs + QtMessagesHeard::texts();
}

QString textOf(const sandbox::Json& json, const char* key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

} // namespace

QtMessagesHeard::QtMessagesHeard()
{
    // The texts are static and outlive the object, so they are emptied here rather than in the
    // destructor.
    s_texts.clear();
    // Qt takes a plain function, which can't capture, hence the static members. Only one object
    // may live at a time: a second would store this same handler as `s_earlier`, and it would call
    // itself without end.
    s_earlier = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        s_texts << text;
        if (s_earlier)
            s_earlier(type, context, text);
    });
}

QtMessagesHeard::~QtMessagesHeard()
{
    qInstallMessageHandler(s_earlier);
}

QString pushToken(const Journey& journey)
{
    QFile store(journey.config.dataPath(DesktopPushwoosh::k_File));
    if (!store.open(QIODevice::ReadOnly))
        return {};
    return Value::fromJson(store.readAll()).value_or(Value()).get("token").text();
}

QStringList sentSecrets(Journey& journey)
{
    const sandbox::Traffic& traffic = journey.sandbox().traffic();
    QStringList secrets;
    for (const sandbox::HttpRequest& login : traffic.requests("facebook_connect.php"))
        secrets << login.query["access_token"];
    for (const sandbox::HttpRequest& login : traffic.requests("google_connect.php"))
        secrets << login.form["auth_code"];
    for (const sandbox::HttpRequest& login : traffic.requests("appleid_connect.php"))
        secrets << login.form["identityToken"] << login.form["apple_id"];
    for (const sandbox::HttpRequest& link : traffic.requests("link_account.php"))
        secrets << link.form["token"] << link.form["auth_code"];
    for (const sandbox::HttpRequest& request : traffic.requests("cmd.php"))
        secrets << request.form["google_access_token"];
    for (const sandbox::HttpRequest& feedback : traffic.requests("save_feedback"))
        secrets << feedback.form["email"] << feedback.query["email"];
    for (const sandbox::HttpRequest& contact : traffic.requests("save_user_info")) {
        // The form's other types also carry a `value`, which is not counted as a secret.
        if (QStringList{"email", "telephone", "verify_code"}.contains(contact.form["type"]))
            secrets << contact.form["value"];
    }
    secrets << pushToken(journey);
    journey.sandbox().players().transaction([&] {
        for (const sandbox::Json& ticket : journey.sandbox().players().shared("support_tickets")) {
            if (ticket.contains("requester"))
                secrets << textOf(ticket.at("requester"), "email");
        }
    });
    // Every text contains the empty string, so one absent field or token left in would fail the
    // check for every log.
    secrets.removeAll({});
    secrets.removeDuplicates();
    return secrets;
}

void expectNoneLogged(Journey& journey, const QStringList& secrets)
{
    const QStringList logs = everyLog(journey);
    for (const QString& secret : secrets) {
        for (const QString& text : logs)
            EXPECT_FALSE(text.contains(secret))
                << secret.toStdString() << " is in the log: " << text.left(300).toStdString();
    }
}
