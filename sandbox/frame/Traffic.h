// A test's window on the sandbox: what it has received, and hooks on what it is about to send.
#pragma once

#include "smartfox/Packet.h"

#include <QMap>
#include <deque>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace sandbox {

using Fields = QMap<QString, QString>;

struct HttpRequest {
    QByteArray method;
    /// The decoded path without its leading slash: "cmd.php", "content/bundles/icons".
    QString script;
    /// From the form or else the query; empty when neither has one.
    QString action;
    Fields query;
    Fields form;
    /// Not kept in the log.
    QByteArray body;
};

struct ExtensionRequest {
    QString zone;
    QString user;
    QString command;
    /// The name of the room it was addressed to; empty for the zone.
    QString room;
    smartfox::Object params;
};

class Traffic {
public:
    using ReplyHook = std::function<void(const HttpRequest& request, nlohmann::ordered_json& reply)>;
    /// Gives false to keep the message from being sent. `user` is empty before the login.
    using MessageHook = std::function<bool(const QString& user, smartfox::Message& message)>;

    /// Each log keeps this many, the latest.
    static constexpr size_t kLogSize = 2000;

    /// The requests whose script or action is `name` (all of them for an empty name), oldest first.
    std::vector<HttpRequest> requests(const QString& name = {}) const;
    std::vector<ExtensionRequest> extensionRequests(const QString& command = {}) const;
    void clearLogs();

    /// Edits every JSON reply to the script or action `name` ("*" stands for any run of characters).
    void rewriteReplies(const QString& name, std::function<void(nlohmann::ordered_json& reply)> edit);
    void rewriteReplies(ReplyHook hook);
    /// Edits the parameters of every extension response `command`.
    void rewriteResponses(const QString& command, std::function<void(smartfox::Object& params)> edit);
    void rewriteMessages(MessageHook hook);
    void clearRewrites();

    // For the servers.
    void record(HttpRequest request);
    void record(ExtensionRequest request);
    void applyRewrites(const HttpRequest& request, nlohmann::ordered_json& reply) const;
    bool applyRewrites(const QString& user, smartfox::Message& message) const;

private:
    std::deque<HttpRequest> m_requests;
    std::deque<ExtensionRequest> m_extensionRequests;
    std::vector<ReplyHook> m_replyHooks;
    std::vector<MessageHook> m_messageHooks;
};

} // namespace sandbox
