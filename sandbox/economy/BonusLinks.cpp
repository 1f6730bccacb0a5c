// Bonus links: each pays a player once.
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

// Offers a bonus link at login and pays it on request. Both paths ask troubleWithLink first and
// call linkOf only after it finds nothing wrong, since at() throws for an unknown id.
Json& usedLinksOf(Call& call)
{
    return call.player().state("bonus_links");
}

/// Why the call's link cannot be collected; empty when it can.
QString troubleWithLink(Call& call)
{
    // The fixture is asked first, so a link taken out of it reads "expired" even to a player who
    // collected it.
    const std::string id = call.text("bonus_id").toStdString();
    if (!call.fixture("bonuses").at("links").contains(id))
        return "expired";
    return usedLinksOf(call).contains(id) ? "collected" : "";
}

const Json& linkOf(Call& call)
{
    return call.fixture("bonuses").at("links").at(call.text("bonus_id").toStdString());
}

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
    // The link's own fields are laid over the three above and win where names match.
    content.update(linkOf(call));
    call.reply["external_contents"]["list"].push_back(content);
}

void collectLink(Call& call)
{
    if (const QString trouble = troubleWithLink(call); !trouble.isEmpty()) {
        call.reply.update({{"status", "error"}, {"msg", trouble}});
        return;
    }
    // The entry's presence is what marks the link as collected; the time is only its value.
    usedLinksOf(call)[call.text("bonus_id").toStdString()] = call.now();
    payRewards(call, linkOf(call).at("reward_items"));
}

const LoginBlock link("bonus_link", {.reply = describeLink});
const Action collect("collect_free_bonus", collectLink);

} // namespace
} // namespace sandbox
