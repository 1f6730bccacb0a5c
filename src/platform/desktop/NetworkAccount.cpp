/*
 * Keeps small JSON records in the data folder, puts questions to the player and posts forms to a
 * server. A record that is missing or unreadable comes back as an empty Dict. Answers arrive
 * through callbacks tied to an owner, and a failed request still reaches its callback, with the
 * reason in the error field.
 */
#include "platform/desktop/NetworkAccount.h"

#include "engine/app/Config.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"

#include <QFile>

namespace {

/// The test player of every network, unless a setting names another.
const QString k_DefaultAccount = "Robin Tester";

QString errorOf(const Value& json)
{
    // Takes both shapes of an error: {"error": {"message": "Expired"}} and {"error": "Expired"}
    // each give "Expired". A reply that is not an object counts as having no error of its own.
    const Value error = json.isDict() ? json.get("error") : Value();
    return error.isDict() ? error.get("message").text() : error.text();
}

} // namespace

Dict NetworkAccount::load(const QString& fileName)
{
    const std::optional<QByteArray> bytes = Files::read(Config::current().dataPath(fileName));
    const std::optional<Value> json = bytes ? Value::fromJson(*bytes) : std::nullopt;
    return json ? json->tryDict().value_or(Dict()) : Dict();
}

void NetworkAccount::save(const QString& fileName, const Dict& record)
{
    if (!Files::write(Config::current().dataPath(fileName), Value(record).toJson(), Files::Readers::OwnerOnly))
        Log::warning("The network's sign-in could not be kept: " + fileName);
}

void NetworkAccount::forget(const QString& fileName)
{
    QFile::remove(Config::current().dataPath(fileName));
}

QString NetworkAccount::accountName(const QString& setting)
{
    // simplified() strips the blanks, so a name made of spaces counts as none.
    const QString named = setting.isEmpty() ? QString() : Config::current().value(setting).text().simplified();
    return named.isEmpty() ? k_DefaultAccount : named;
}

void NetworkAccount::ask(const QString& setting, const QString& title, const QString& text,
                         const List<SystemSheet::Choice>& choices, SystemSheet::OnChoice onChoice, const Owner& owner)
{
    const QString answer = Config::current().value(setting).text();
    // The sheet survives a scene reload and the owner may not, so the callback is bound to the
    // owner.
    if (answer.isEmpty())
        return SystemSheet::show(title, text, choices, guarded(owner, std::move(onChoice)));
    Timer::nextFrame(owner, [onChoice = std::move(onChoice), answer] { onChoice(answer); });
}

void NetworkAccount::post(const QString& addressSetting, const QString& path, const WebRequest::Form& form,
                          const Owner& owner, std::function<void(const Answer&)> onAnswer)
{
    const QString url = Config::current().address(addressSetting) + '/' + path;
    Tasks::start(owner, [url, form, onAnswer = std::move(onAnswer)]() -> Task {
        const WebRequest request = WebRequest::postForm(url, form);
        co_await request.finished();
        Answer answer{.json = Value::fromJson(request.body()).value_or(Value()), .body = request.body()};
        answer.error = errorOf(answer.json);
        // The server's own message goes first, and the transport's error fills in where the body
        // gave none. A request that succeeded but carries an error field therefore still reports
        // that error.
        if (answer.error.isEmpty() && !request.succeeded())
            answer.error = request.error();
        onAnswer(answer);
    });
}
