/*
 * Guards message handlers against malformed data, and passes the client's log lines and connection
 * losses on to the log and the event system. It keeps no state.
 */
#include "bingo/connection/ServerMessages.h"

#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "smartfox/Data.h"

void ServerMessages::skipIfMalformed(const QString& what, const std::function<void()>& handle)
{
    // Only DataError is caught; other exceptions pass through to the caller.
    try {
        handle();
    } catch (const smartfox::DataError& failure) {
        QA::LogError("Skipped a malformed " + what + ": " + failure.what());
    }
}

void ServerMessages::OnDebugMessage(const QString& message)
{
    QA::Log("[SFS DEBUG] " + message);
}

void ServerMessages::reportLoss(const QString& reason, const Dict& details)
{
    QA::Log("Connection lost; reason: " + reason);
    const Dict table{{"error", reason}, {"is_game_play", true}};
    // Details go in last, so one named "error" or "is_game_play" replaces the default above.
    for (const auto& [key, value] : details)
        table.set(key, value);
    Events::instance().Raise(ServerConnectionLostEvent(table));
    QA::Log("--SFS OnConnectionLost (" + reason + ")--");
}
