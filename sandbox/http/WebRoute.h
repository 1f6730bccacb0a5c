// A path on the HTTP port that stands for an outside service, declared as a constant in the file that serves it.
#pragma once

#include "sandbox/frame/Registered.h"
#include "sandbox/http/HttpServer.h"

namespace sandbox {

class Sandbox;

struct WebRoute : Registered<WebRoute> {
    using Handler = std::function<HttpResponse(Sandbox&, const HttpRequest&)>;

    /// The path has no leading slash; "*" stands for any run of characters.
    WebRoute(QString path, Handler handler) : path(std::move(path)), handler(std::move(handler)) {}

    QString path;
    Handler handler;
};

} // namespace sandbox
