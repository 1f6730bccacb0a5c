/*
 * Throws failures as std::runtime_error, and runs callbacks so that a standard exception, a
 * Refusal included, becomes a logged false.
 */
#include "sandbox/frame/Failure.h"

namespace sandbox {

void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

bool guarded(const QString& what, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        qWarning("sandbox: exception in %s: %s", qUtf8Printable(what), error.what());
        return false;
    }
}

} // namespace sandbox
