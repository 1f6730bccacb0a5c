// The sandbox's two HTTP ports: logs each request, applies the faults, and passes it to whoever serves it.
#pragma once

#include "sandbox/frame/Faults.h"
#include "sandbox/frame/Timers.h"
#include "sandbox/http/HttpServer.h"

namespace sandbox {

class Sandbox;

class Gateway {
public:
    explicit Gateway(Sandbox& sandbox);

    quint16 httpPort() const { return m_http.port(); }
    quint16 mediaPort() const { return m_media.port(); }
    int heldRequests() const { return m_http.heldRequests() + m_media.heldRequests(); }
    /// Lets go of the requests whose fault is no more.
    void onFaultsChanged();

private:
    using Work = std::function<void()>;

    struct Held {
        int faultId;
        HttpReply reply;
        Work release;
    };

    void onHttpRequest(const HttpRequest& request, const HttpReply& reply);
    void onMediaRequest(const HttpRequest& request, const HttpReply& reply);
    HttpResponse answer(const HttpRequest& request);
    HttpResponse switchFault(const HttpRequest& request);
    HttpResponse readFile(const HttpRequest& request, const QString& path);

    bool admit(const HttpRequest& request, const HttpReply& reply);
    void serveWith(const std::optional<Fault>& fault, const HttpReply& reply, const Work& serve);
    void spoil(const Fault& fault, const HttpReply& reply, HttpResponse response);
    int hold(const Fault& fault, const HttpReply& reply, Work release);
    void release(int ticket);

    Sandbox& m_sandbox;
    HttpServer m_http;
    HttpServer m_media;
    std::map<int, Held> m_held;
    int m_lastTicket = 0;
    Timers m_timers;
};

} // namespace sandbox
