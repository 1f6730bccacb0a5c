// What a feature needs to answer backend requests: the Call, and the Script and Action constants that claim them.
#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Failure.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Random.h"
#include "sandbox/frame/Registered.h"
#include "sandbox/http/HttpServer.h"

namespace sandbox {

/// One request being answered. Its handler runs in a transaction: it changes player(), fills `reply`, and may
/// `throw Refusal("why")`, which undoes everything and answers {"status": "error", "error": "why"}.
class Call {
public:
    Call(Sandbox& sandbox, const HttpRequest& request);

    Sandbox& sandbox;
    const HttpRequest& request;
    /// Starts as {"status": "ok", "time": now}.
    Json reply;

    /// A parameter is looked for in the form, then in the query, then in the object of the form's "json" field.
    bool has(const QString& name) const;
    /// Empty when absent.
    QString text(const QString& name) const;
    /// Refuses the call when the parameter is absent or not a whole number.
    qint64 number(const QString& name) const;
    qint64 number(const QString& name, qint64 fallback) const;
    /// The form's "json" field; an empty object when it is absent or holds no object.
    const Json& json() const { return m_json; }

    /// Whether the session id ("sid") is a player's. Only an open script can see false.
    bool hasPlayer() const { return !m_playerId.isEmpty(); }
    Player& player();
    void setPlayer(const QString& id) { m_playerId = id; }
    /// True only the first time for this player and key: `if (call.once("bonus:" + id)) pay();`
    [[nodiscard]] bool once(const QString& key);

    const Json& fixture(const QString& name) { return sandbox.fixtures().get(name); }
    /// In seconds.
    qint64 now() const { return sandbox.now(); }

private:
    Json m_json;
    QString m_playerId;
};

using CallHandler = std::function<void(Call&)>;

enum class Access { Session, Open };

///     const Script status("mobile/status.htm", Access::Open, answerStatus);
struct Script : Registered<Script> {
    Script(QString path, Access access, CallHandler handler);

    QString path;
    Access access;
    CallHandler handler;
};

/// An action of "cmd.php". It always needs a session.
///
///     const Action hourly("collect_bonus", collectHourly);
///     const Action daily("update_user_bonus", {"bonus_type", "daily_bonus"}, collectDaily);
///
/// The second form takes only the calls with that parameter, so features can share an action; the first takes the rest.
struct Action : Registered<Action> {
    struct Selector {
        QString parameter;
        QString value;
    };

    Action(QString name, CallHandler handler);
    Action(QString name, Selector selector, CallHandler handler);

    QString name;
    Selector selector;
    CallHandler handler;
};

Json refusalReply(const QString& reason);
HttpResponse answerBackendRequest(Sandbox& sandbox, const HttpRequest& request);

} // namespace sandbox
