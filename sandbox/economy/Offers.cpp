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

const Json& offerWhere(Call& call, const std::function<bool(const Json&)>& isWanted)
{
    const Json& offers = call.fixture("offers").at("list");
    const auto found = std::ranges::find_if(offers, isWanted);
    if (found == offers.end())
        throw Refusal("no such offer");
    return *found;
}

void answerTimer(Call& call)
{
    const Json& offer =
        offerWhere(call, [&](const Json& each) { return toText(each.value("id", Json())) == call.text("id"); });
    call.reply.update({{"type", offer.at("type")}, {"id", offer.at("id")}});
    if (offer.value("is_timed", false))
        call.reply.update(timesOfToday(call));
}

void rewardVideo(Call& call)
{
    const Json& video = offerWhere(call, [](const Json& each) { return each.at("type") == "ad"; }).at("products").at(0);
    Json& views = call.player().state("videos");
    if (views.value<qint64>("until", 0) <= call.now())
        views = {{"until", endOfDay(call.now())}, {"left", video.at("remainder_times")}};
    if (toText(video.at("hash")) != call.text("hash") || views.at("left") <= 0)
        throw Refusal("no video to reward");

    views["left"] = views.at("left").get<int>() - 1;
    const qint64 coins = video.at("items").at(0).at("after_discount_coins");
    call.reply.update({{"reward", coins}, {"coins", call.player().coins += coins}});
}

const LoginBlock offers("offers", {.reply = describeOffers});
const Action timer("get_po_timer", answerTimer);
const Action video("mobile_ad_reward", rewardVideo);

} // namespace
} // namespace sandbox
