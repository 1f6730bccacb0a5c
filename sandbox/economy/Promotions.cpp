// What marketing hands out: bonus links, rewarded videos, and the clocks of timed offers.
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

// Keyed by link id, with the time of collection as the value. troubleWithLink asks only whether
// the key is there.
Json& usedLinksOf(Call& call)
{
    return call.player().state("bonus_links");
}

/// Why the call's link cannot be collected; empty when it can.
QString troubleWithLink(Call& call)
{
    const std::string id = call.text("bonus_id").toStdString();
    if (!call.fixture("bonuses").at("links").contains(id))
        return "expired";
    return usedLinksOf(call).contains(id) ? "collected" : "";
}

const Json& linkOf(Call& call)
{
    return call.fixture("bonuses").at("links").at(call.text("bonus_id").toStdString());
}

// A login without a link adds nothing. A link that can't be collected puts its reason under its id
// in "bonuses_status", and a good one joins the contents without being marked as used.
void describeLink(Call& call)
{
    const QString id = call.text("bonus_id");
    if (id.isEmpty())
        return;
    if (const QString trouble = troubleWithLink(call); !trouble.isEmpty()) {
        call.reply["bonuses_status"][id.toStdString()] = trouble;
        return;
    }
    Json content = {{"type", "bonus"}, {"name", "bonus_link"}, {"bonus_id", id}};
    content.update(linkOf(call));
    call.reply["external_contents"]["list"].push_back(content);
}

void collectLink(Call& call)
{
    // This comes before linkOf, whose at() throws on an id that the fixture lacks.
    if (const QString trouble = troubleWithLink(call); !trouble.isEmpty()) {
        call.reply.update({{"status", "error"}, {"msg", trouble}});
        return;
    }
    usedLinksOf(call)[call.text("bonus_id").toStdString()] = call.now();
    payRewards(call, linkOf(call).at("reward_items"));
}

void rewardAd(Call& call)
{
    const Json& rules = call.fixture("bonuses").at("ad");
    Json& ads = call.player().state("ads");
    // The second named by "next_time" is already allowed. A player with no entry counts as 0 and
    // passes.
    if (ads.value<qint64>("next_time", 0) > call.now())
        throw Refusal("too soon");
    ads["next_time"] = call.now() + rules.at("cooldown_seconds").get<qint64>();
    call.player().coins += rules.at("coins").get<qint64>();
    // Gives the new balance, so it must not go through payRewards as well, or the client would add
    // the coins twice.
    call.reply.update({{"reward", rules.at("coins")}, {"coins", call.player().coins}});
}

/// An offer's clock starts when the client first asks for it, and again once its cool-down is over.
void answerOfferTimer(Call& call)
{
    const Json& rules = call.fixture("bonuses").at("offer_timer");
    // The [] creates a null entry for a new "type:id" key, which the next test takes as a first
    // request.
    Json& timer = call.player().state("offer_timers")[(call.text("type") + ':' + call.text("id")).toStdString()];
    // With a timer of 3600 and a cool-down of 7200, a request at 1000 sets an expiry of 4600 and a
    // cool-down end of 11800. Requests before 11800 get that same timer back, even when it has
    // expired, and one at 11800 starts anew.
    if (timer.is_null() || timer.at("cooldown_end_time") <= call.now()) {
        const qint64 end = call.now() + rules.at("timer_seconds").get<qint64>();
        timer = {{"type", call.text("type")},
                 {"id", call.text("id")},
                 {"timer_seconds", rules.at("timer_seconds")},
                 {"expired_time", end},
                 {"cooldown_end_time", end + rules.at("cooldown_seconds").get<qint64>()}};
    }
    call.reply.update(timer);
}

const LoginBlock link("bonus_link", {.reply = describeLink});
const Action collect("collect_free_bonus", collectLink);
const Action ad("mobile_ad_reward", rewardAd);
const Action offerTimer("get_po_timer", answerOfferTimer);

} // namespace
} // namespace sandbox
