/*
 * Logs what the servers receive and runs a test's hooks over what they are about to send. The
 * servers call record() and applyRewrites(); the narrower rewrite methods wrap the caller's edit
 * in a general hook that checks the name first, so the hooks of each kind sit in one list and run
 * in the order they were added.
 */
#include "sandbox/frame/Traffic.h"

#include "sandbox/frame/Faults.h"

#include <algorithm>

namespace sandbox {
namespace {

template <class T> void appendBounded(std::deque<T>& log, T entry)
{
    // The oldest entry makes room before the new one goes in, so entry 2001 pushes out entry 1.
    if (log.size() == Traffic::kLogSize)
        log.pop_front();
    log.push_back(std::move(entry));
}

} // namespace

std::vector<HttpRequest> Traffic::requests(const QString& name) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found), [&](const HttpRequest& request) {
        return name.isEmpty() || request.script == name || request.action == name;
    });
    return found;
}

std::vector<ExtensionRequest> Traffic::extensionRequests(const QString& command) const
{
    std::vector<ExtensionRequest> found;
    std::ranges::copy_if(m_extensionRequests, std::back_inserter(found), [&](const ExtensionRequest& request) {
        return command.isEmpty() || request.command == command;
    });
    return found;
}

void Traffic::clearLogs()
{
    m_requests.clear();
    m_extensionRequests.clear();
}

void Traffic::rewriteReplies(const QString& name, std::function<void(nlohmann::ordered_json&)> edit)
{
    rewriteReplies([name, edit = std::move(edit)](const HttpRequest& request, nlohmann::ordered_json& reply) {
        // A name here is a pattern, whereas requests() compares it exactly. One match is enough,
        // and the edit runs once even when script and action both match.
        if (Faults::matches(name, request.script) || Faults::matches(name, request.action))
            edit(reply);
    });
}

void Traffic::rewriteReplies(ReplyHook hook)
{
    m_replyHooks.push_back(std::move(hook));
}

void Traffic::rewriteResponses(const QString& command, std::function<void(smartfox::Object&)> edit)
{
    rewriteMessages([command, edit = std::move(edit)](const QString&, smartfox::Message& message) {
        if (message.action == smartfox::Action::Extension && message.params.getString("c") == command) {
            smartfox::Object params = message.params.getObject("p");
            edit(params);
            // The edited parameters go back under the same key, so that later hooks and the client
            // get them.
            message.params.put("p", params);
        }
        // These edits never hold a message back, whether or not the command matched.
        return true;
    });
}

void Traffic::rewriteMessages(MessageHook hook)
{
    m_messageHooks.push_back(std::move(hook));
}

void Traffic::clearRewrites()
{
    m_replyHooks.clear();
    m_messageHooks.clear();
}

void Traffic::record(HttpRequest request)
{
    // The log can hold 2000 requests, so the raw bytes are dropped; the query and form fields
    // stay.
    request.body.clear();
    appendBounded(m_requests, std::move(request));
}

void Traffic::record(ExtensionRequest request)
{
    appendBounded(m_extensionRequests, std::move(request));
}

// Both go through a copy of the list, because a hook may clear the rewrites.

void Traffic::applyRewrites(const HttpRequest& request, nlohmann::ordered_json& reply) const
{
    // Each hook gets the reply as the hooks before it left it.
    for (const ReplyHook& hook : std::vector(m_replyHooks))
        hook(request, reply);
}

bool Traffic::applyRewrites(const QString& user, smartfox::Message& message) const
{
    // Stops at the first hook that gives false, so later hooks do not see a message that is held
    // back. Without hooks the result is true, and the message goes out.
    return std::ranges::all_of(std::vector(m_messageHooks),
                               [&](const MessageHook& hook) { return hook(user, message); });
}

} // namespace sandbox
