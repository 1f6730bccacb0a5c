// The support team's help desk: it files the tickets that players write, and lists them for whoever looks.
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Json.h"
#include "sandbox/frame/Players.h"
#include "sandbox/http/WebRoute.h"

namespace sandbox {
namespace {

constexpr int kMaxDepth = 4;

HttpResponse answer(int status, const Json& body)
{
    return {.status = status, .body = QByteArray::fromStdString(body.dump())};
}

HttpResponse refuse(const char* why)
{
    return answer(422, {{"error", "refused"}, {"description", why}});
}

/// A ticket needs something to read. Its requester may give no address, as an anonymous one may: the team then reads
/// it without answering by e-mail.
HttpResponse fileTicket(Sandbox& sandbox, const HttpRequest& request)
{
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
    const Json ticket = Json::parse(request.body.toStdString(), isShallow, false);
    if (!ticket.is_object())
        return refuse("the ticket must be an object");
    const Json requester = ticket.value("requester", Json::object());
    const Json comment = ticket.value("comment", Json::object());
    if (!requester.is_object() || (requester.contains("email") && !requester.at("email").is_string()))
        return refuse("the requester's address must be a text");
    if (!comment.is_object() || !comment.value("body", Json()).is_string() || comment.value("body", "").empty())
        return refuse("the ticket has no text");

    Json taken;
    sandbox.players().transaction([&] {
        Json& tickets = sandbox.players().shared("support_tickets");
        if (!tickets.is_array())
            tickets = Json::array();
        taken = {{"id", tickets.size() + 1},
                 {"status", "new"},
                 {"subject", ticket.value("subject", "")},
                 {"created_at", sandbox.now()}};
        Json filed = ticket;
        filed["answer"] = taken;
        tickets.push_back(filed);
    });
    return answer(201, {{"request", taken}});
}

HttpResponse listTickets(Sandbox& sandbox)
{
    Json tickets;
    sandbox.players().transaction([&] { tickets = sandbox.players().shared("support_tickets"); });
    return answer(200, {{"requests", tickets.is_array() ? tickets : Json::array()}});
}

HttpResponse serveDesk(Sandbox& sandbox, const HttpRequest& request)
{
    if (request.method == "POST")
        return fileTicket(sandbox, request);
    return request.method == "GET" ? listTickets(sandbox) : HttpResponse{.status = 405};
}

const WebRoute desk("support/requests", serveDesk);

} // namespace
} // namespace sandbox
