// The offers of the login reply. The fixture gives none a trigger, so none pops up. Timed ones end with the day.
#include "sandbox/frame/Calendar.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

Json timesOfToday(const Call& call)
{
    const qint64 end = endOfDay(call.now());
    return {{"timer_seconds", kSecondsPerDay}, {"expired_time", end}, {"cooldown_end_time", end}};
}

void describeOffers(Call& call)
{
    for (Json offer : call.fixture("offers").at("list")) {
        if (offer.contains("art")) {
            const QString url = call.sandbox.httpUrl() + "content/" + toText(offer["art"]);
            offer["art"] = Json::array({{{"lang", "all"}, {"file", {{"file_id_android", url}}}}});
        }
        if (offer.value("is_timed", false))
            offer.update(timesOfToday(call));
        call.reply["external_contents"]["list"].push_back(offer);
    }
}

const LoginBlock offers("offers", {.reply = describeOffers});

} // namespace
} // namespace sandbox
