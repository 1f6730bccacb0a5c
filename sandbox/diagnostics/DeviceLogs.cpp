// Takes the logs of the devices that the status script lists, which upload before and after sign-in.
// Only the end of each device's log is kept, in the shared document "device_logs".
#include "sandbox/http/Backend.h"

namespace sandbox {
namespace {

constexpr qsizetype k_KeptCharacters = 200'000;

void receiveLog(Call& call)
{
    if (!call.has("track_log") || !call.has("device_id"))
        throw Refusal("no log");
    Json& log = call.sandbox.players().shared("device_logs")[call.text("device_id").toStdString()];
    const QString earlier = log.is_string() ? QString::fromStdString(log.get<std::string>()) : QString();
    log = (earlier + call.text("track_log")).right(k_KeptCharacters).toStdString();
}

const Script upload("track_mobile_log.php", Access::Open, receiveLog);

} // namespace
} // namespace sandbox
