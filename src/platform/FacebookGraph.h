#pragma once

#include "engine/web/WebRequest.h"
#include "platform/Platform.h"

/// Queries to Facebook's Graph API.
class FacebookGraph {
public:
    virtual ~FacebookGraph() = default;
    /// `query` is percent-encoded already: "ID/picture?width=128&height=128".
    virtual WebRequest getPicture(const QString& query) = 0;
};
