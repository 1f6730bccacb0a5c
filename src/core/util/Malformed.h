#pragma once

#include "engine/base/Error.h"
#include "engine/base/Log.h"

/// For a piece of a server's message that the rest can do without. When `read` throws, a warning names `what` and the
/// answer is false.
template <class Read> bool skipIfMalformed(const QString& what, Read&& read)
{
    try {
        std::forward<Read>(read)();
        return true;
    } catch (const std::runtime_error& error) {
        Log::warning("Skipped a malformed " + what + ": " + error.what());
        return false;
    }
}
