/*
 * Answers backend requests. The script that claims the path gets a Call, which gathers the
 * parameters and the session's player, and its handler fills the reply inside a transaction on the
 * players. The command script goes one step further and picks an action by name and, if need be,
 * by a parameter. A Refusal on the way becomes an error reply, still with HTTP status 200; only an
 * unclaimed path gives 404. Traffic rewrites are applied last, to refusals as well.
 */
#include "sandbox/http/Backend.h"

namespace sandbox {
namespace {

const QString kCommandScript = "cmd.php";

/// Two files that claim one request are a mistake, which would otherwise be settled by the order of linking.
template <class T, class Predicate> const T* theOne(Predicate isWanted)
{
    auto claims = T::all();
    std::erase_if(claims, std::not_fn(isWanted));
    if (claims.size() > 1)
        fail("more than one handler claims this request");
    return claims.empty() ? nullptr : claims.front();
}

void runAction(Call& call)
{
    const QString& name = call.request.action;
    // Actions with a selector are tried first. With the parameter "bonus_type" set to
    // "daily_bonus", an action that selects this value wins; with a value nobody selects, the
    // second search takes the action of that name without a selector.
    const Action* action = theOne<Action>([&](const Action* candidate) {
        const auto& [parameter, value] = candidate->selector;
        return candidate->name == name && !parameter.isEmpty() && call.text(parameter) == value;
    });
    if (!action) {
        action = theOne<Action>([&](const Action* candidate) {
            return candidate->name == name && candidate->selector.parameter.isEmpty();
        });
    }
    if (!action) {
        qInfo("sandbox: nothing answers the action \"%s\"", qUtf8Printable(name));
        throw Refusal("unknown action");
    }
    action->handler(call);
}

// Constants in one source file are initialised from top to bottom, so kCommandScript has to stay
// above this one.
const Script commands(kCommandScript, Access::Session, runAction);

Json run(const Script& script, Sandbox& sandbox, const HttpRequest& request)
{
    try {
        Call call(sandbox, request);
        if (script.access == Access::Session && !call.hasPlayer())
            throw Refusal("invalid session");
        // The Refusal is caught outside the transaction, which has to see the exception to undo
        // the changes.
        sandbox.players().transaction([&] { script.handler(call); });
        // A member is not moved implicitly on return, so without the move the whole reply would be
        // copied.
        return std::move(call.reply);
    } catch (const Refusal& refusal) {
        return refusalReply(refusal.what());
    }
}

/// Gives up on nesting that would overflow the stack when the value is copied or written.
Json parseBody(const QString& text)
{
    constexpr int kMaxDepth = 64;
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so ends as an empty one, just like an array or a missing field.
    Json parsed = Json::parse(text.toStdString(), isShallow, false);
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace

// The order of the members matters: text("sid") may look in m_json, which must therefore be
// declared, and so initialised, before m_playerId. An unknown session leaves the id empty.
Call::Call(Sandbox& sandbox, const HttpRequest& request)
    : sandbox(sandbox), request(request), reply{{"status", "ok"}, {"time", sandbox.now()}},
      m_json(parseBody(request.form.value("json"))),
      m_playerId(sandbox.players().findBySession(text("sid")).value_or(QString()))
{
}

bool Call::has(const QString& name) const
{
    return request.form.contains(name) || request.query.contains(name) || m_json.contains(name.toStdString());
}

QString Call::text(const QString& name) const
{
    // Presence decides, not content: an empty "id" in the form hides an "id" of 5 in the query.
    for (const Fields* fields : {&request.form, &request.query}) {
        if (fields->contains(name))
            return fields->value(name);
    }
    return toText(m_json.value(name.toStdString(), Json()));
}

qint64 Call::number(const QString& name) const
{
    bool isNumber = false;
    // The conversion fails for empty text, for "1.5" and for values beyond 64 bits, so all of
    // these are refused.
    const qint64 number = text(name).toLongLong(&isNumber);
    if (!isNumber)
        throw Refusal(name + " must be a whole number");
    return number;
}

qint64 Call::number(const QString& name, qint64 fallback) const
{
    // The fallback covers only an absent or empty parameter; "abc" is still refused.
    return text(name).isEmpty() ? fallback : number(name);
}

Player& Call::player()
{
    if (!hasPlayer())
        throw Refusal("invalid session");
    return sandbox.players().edit(m_playerId);
}

bool Call::once(const QString& key)
{
    return sandbox.players().once(player().id, key);
}

Script::Script(QString path, Access access, CallHandler handler)
    : path(std::move(path)), access(access), handler(std::move(handler))
{
}

// The empty selector parameter marks an action for runAction()'s second search.
Action::Action(QString name, CallHandler handler) : Action(std::move(name), {}, std::move(handler)) {}

Action::Action(QString name, Selector selector, CallHandler handler)
    : name(std::move(name)), selector(std::move(selector)), handler(std::move(handler))
{
}

Json refusalReply(const QString& reason)
{
    return {{"status", "error"}, {"error", reason}};
}

HttpResponse answerBackendRequest(Sandbox& sandbox, const HttpRequest& request)
{
    const Script* script = theOne<Script>([&](const Script* candidate) { return candidate->path == request.script; });
    if (!script)
        return {404, "There is no such script.\n", "text/plain"};
    Json reply = run(*script, sandbox, request);
    sandbox.traffic().applyRewrites(request, reply);
    return {200, QByteArray::fromStdString(reply.dump())};
}

} // namespace sandbox
