/*
 * Turns the exception in flight into a log entry, and throws the failures the inline templates
 * raise.
 */
#include "engine/base/Error.h"

#include "engine/base/List.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

void logCurrentException()
{
    try {
        // Rethrowing recovers the type of the current exception; with none in flight it would end
        // the program.
        throw;
    } catch (const std::exception& failure) {
        Log::write({Log::Level::Exception, QString::fromUtf8(failure.what())});
    } catch (...) {
        Log::write({Log::Level::Exception, "Unknown exception"});
    }
}

void throwDeadReference()
{
    throw Error("A reference is used that is not set or whose object is gone");
}

void throwBadIndex(long long index, int count)
{
    throw Error(QString("Index %1 is outside a list of %2").arg(index).arg(count));
}

Owner Owner::process()
{
    // One static object, so every call gives an equal owner, alive until statics are destroyed.
    static const struct Process : Tracked {
    } process;
    return &process;
}
