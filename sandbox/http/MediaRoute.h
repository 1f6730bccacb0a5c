// A path on the media port, declared as a constant in the file that serves it.
#pragma once

#include "sandbox/frame/Registered.h"
#include "sandbox/http/HttpServer.h"

namespace sandbox {

class Sandbox;

///     const MediaRoute play("rtc/play/", [](Sandbox& sandbox, const HttpRequest& request, const HttpReply& reply) {
///         sandbox.service<Relay>().play(request.body, reply);
///     });
///
/// The handler may keep a copy of the reply and answer later, on the sandbox's thread.
struct MediaRoute : Registered<MediaRoute> {
    using Handler = std::function<void(Sandbox&, const HttpRequest&, const HttpReply&)>;

    /// The path has no leading slash; "*" stands for any run of characters.
    MediaRoute(QString path, Handler handler) : path(std::move(path)), handler(std::move(handler)) {}

    QString path;
    Handler handler;
};

} // namespace sandbox
