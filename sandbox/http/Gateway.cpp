/*
 * Takes the requests of both ports through the same steps: record, drop if the sandbox is down,
 * take a matching fault, then run the work that answers. The fault decides whether that work runs
 * at once, later, not at all, or with its answer spoiled on the way back. Work that must wait lies
 * in one map by ticket, which a timer or a change of the faults empties. The exception is the path
 * that switches faults, which is handled before all of this.
 */
#include "sandbox/http/Gateway.h"

#include "sandbox/http/Backend.h"
#include "sandbox/http/ContentHost.h"
#include "sandbox/http/MediaRoute.h"
#include "sandbox/http/WebRoute.h"

namespace sandbox {
namespace {

const QString kFaultPath = "sandbox/fault";
const QString kContentPrefix = "content/";

HttpResponse plainText(int status, const QByteArray& text)
{
    return {status, text + '\n', "text/plain"};
}

} // namespace

Gateway::Gateway(Sandbox& sandbox)
    : m_sandbox(sandbox), m_http(sandbox.options().httpPort, "HTTP", std::bind_front(&Gateway::onHttpRequest, this)),
      m_media(sandbox.options().mediaPort, "media", std::bind_front(&Gateway::onMediaRequest, this)),
      m_timers(sandbox.scheduler())
{
}

void Gateway::onFaultsChanged()
{
    // Walks a copy, because release() takes entries out of m_held and the work it runs may add new
    // ones.
    for (const auto& [ticket, held] : std::map(m_held)) {
        if (m_sandbox.faults().isDown())
            held.reply.drop();
        // A reply just dropped no longer waits, so release() merely removes its entry and does not
        // run its work.
        if (!held.reply.isWaiting() || !m_sandbox.faults().isStanding(held.faultId))
            release(ticket);
    }
}

void Gateway::onHttpRequest(const HttpRequest& request, const HttpReply& reply)
{
    // Comes before admit(), so that a sandbox that is down can still be told to come up again;
    // these requests are not recorded either.
    if (request.script == kFaultPath)
        return reply.send(switchFault(request));
    if (!admit(request, reply))
        return;

    Faults& faults = m_sandbox.faults();
    if (request.script.startsWith(kContentPrefix)) {
        const QString path = request.script.mid(kContentPrefix.size());
        // The work copies the request and the reply, as it may be held long after this call has
        // returned.
        return serveWith(faults.take(Fault::Target::File, path), reply,
                         [=, this] { reply.send(readFile(request, path)); });
    }
    auto fault = request.action.isEmpty() ? std::nullopt : faults.take(Fault::Target::Action, request.action);
    // A fault on the script is asked for only when none was found for the action, so one request
    // never takes both.
    if (!fault)
        fault = faults.take(Fault::Target::Script, request.script);
    serveWith(fault, reply, [=, this] { reply.send(answer(request)); });
}

HttpResponse Gateway::answer(const HttpRequest& request)
{
    // The first route that matches wins, and what no route claims goes to the backend.
    for (const WebRoute* route : WebRoute::all()) {
        if (Faults::matches(route->path, request.script))
            return route->handler(m_sandbox, request);
    }
    return answerBackendRequest(m_sandbox, request);
}

void Gateway::onMediaRequest(const HttpRequest& request, const HttpReply& reply)
{
    if (!admit(request, reply))
        return;
    // A media handler gets the reply itself and not a return value, so it may answer after this
    // work has ended.
    serveWith(m_sandbox.faults().take(Fault::Target::Media, request.script), reply, [=, this] {
        for (const MediaRoute* route : MediaRoute::all()) {
            if (Faults::matches(route->path, request.script))
                return route->handler(m_sandbox, request, reply);
        }
        reply.send(plainText(404, "There is no such path."));
    });
}

HttpResponse Gateway::switchFault(const HttpRequest& request)
{
    if (request.method != "POST")
        return plainText(405, "Post the fault's line.");
    try {
        m_sandbox.fault(QString::fromUtf8(request.body));
        return plainText(200, "ok");
    } catch (const std::runtime_error& error) {
        return plainText(400, error.what());
    }
}

HttpResponse Gateway::readFile(const HttpRequest& request, const QString& path)
{
    // HEAD reads the file like GET, so that the length is right; HttpReply leaves the body out.
    if (request.method != "GET" && request.method != "HEAD")
        return plainText(405, "Files can only be read.");
    return m_sandbox.service<ContentHost>().read(path);
}

/// A sandbox that is down keeps its ports, so that no other program takes them meanwhile.
bool Gateway::admit(const HttpRequest& request, const HttpReply& reply)
{
    // Recorded first, so that the traffic also shows requests that are then dropped.
    m_sandbox.traffic().record(request);
    if (m_sandbox.faults().isDown())
        reply.drop();
    return reply.isWaiting();
}

// Error, Drop and Refuse answer without running `serve`, so the request has no effect; Stall puts
// it off until the release. The filter for the other effects is set before `serve` runs, since
// that may answer at once.
void Gateway::serveWith(const std::optional<Fault>& fault, const HttpReply& reply, const Work& serve)
{
    if (!fault)
        return serve();
    switch (fault->effect) {
    case Fault::Effect::Stall: hold(*fault, reply, serve); break;
    case Fault::Effect::Error: reply.send(plainText(int(fault->amount), "A fault is switched on.")); break;
    case Fault::Effect::Drop: reply.drop(); break;
    case Fault::Effect::Refuse:
        reply.send({fault->target == Fault::Target::File ? 403 : 200, refusalReply("refused").dump().c_str()});
        break;
    default: reply.intercept(std::bind_front(&Gateway::spoil, this, *fault)); serve();
    }
}

/// The faults that strike on the way back, when the request has had its effect.
void Gateway::spoil(const Fault& fault, const HttpReply& reply, HttpResponse response)
{
    switch (fault.effect) {
    case Fault::Effect::Delay: {
        // The ticket may be released early by onFaultsChanged(); the timer then finds no entry and
        // does nothing.
        const int ticket = hold(fault, reply, [=] { reply.send(response); });
        m_timers.after(fault.amount, [=, this] { release(ticket); });
        return;
    }
    case Fault::Effect::Cut: return reply.sendCut(response);
    // The length is counted from the new body, so the client gets a complete answer that is not
    // JSON: 100 bytes become 16 of warning and 50 of the old body.
    case Fault::Effect::Malformed:
        response.body = "<b>Warning</b>: " + response.body.left(response.body.size() / 2);
        break;
    default: response.body.clear();
    }
    // HttpReply has removed the filter by now, so this goes to the client and not back into
    // spoil().
    reply.send(response);
}

int Gateway::hold(const Fault& fault, const HttpReply& reply, Work release)
{
    // Entries whose client has gone are swept out here, so they do not pile up while a fault
    // stands.
    std::erase_if(m_held, [](const auto& entry) { return !entry.second.reply.isWaiting(); });
    reply.setHeld(true);
    m_held.emplace(++m_lastTicket, Held{fault.id, reply, std::move(release)});
    return m_lastTicket;
}

void Gateway::release(int ticket)
{
    // Taken out before the work runs, so a ticket is served at most once and the work is free to
    // change m_held.
    const auto node = m_held.extract(ticket);
    if (!node || !node.mapped().reply.isWaiting())
        return;
    node.mapped().reply.setHeld(false);
    if (!guarded("a held request", node.mapped().release))
        node.mapped().reply.send(plainText(500, "The sandbox failed; see its log."));
}

} // namespace sandbox
