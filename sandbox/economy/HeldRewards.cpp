/*
 * Keeps rewards in `player.state("held")`, on one shelf for each kind, until the client asks for
 * them. The hold functions fill the shelves, the login reply and two list calls show them, and the
 * collect handlers pay from them. Rounds, invites and purchases leave their shelf as they are
 * collected, so a second collect finds nothing. Club rewards leave too, but their ids are
 * remembered, and VIP messages stay and are marked instead.
 */
#include "sandbox/economy/HeldRewards.h"

#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/economy/Vip.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

/// The entries of one kind, by id, in the form in which the client is sent them.
Json& shelf(Player& player, const char* kind)
{
    // `emplace` leaves a shelf that already exists as it is and returns it, so one call both finds
    // and creates.
    return *player.state("held").emplace(kind, Json::object()).first;
}

/// The entry's id is also put under each of `idKeys`.
QString hold(Player& player, const char* kind, Json entry, std::initializer_list<const char*> idKeys)
{
    // The counter sits beside the shelves and serves them all: after a round with id 1, the next
    // invite gets 2. Ids are not used again once an entry is taken, and no shelf may be called
    // "last_id".
    Json& held = player.state("held");
    const int id = held.value("last_id", 0) + 1;
    held["last_id"] = id;
    for (const char* key : idKeys)
        entry[key] = id;
    shelf(player, kind)[std::to_string(id)] = std::move(entry);
    return QString::number(id);
}

Json listOf(Call& call, const char* kind)
{
    // Starts as an array, so that an empty shelf is sent as [] and not as null.
    Json entries = Json::array();
    for (const Json& entry : shelf(call.player(), kind))
        entries.push_back(entry);
    return entries;
}

/// The entry that the call's parameter names.
Json& entryOf(Call& call, const char* kind, const QString& parameter)
{
    Json& entries = shelf(call.player(), kind);
    // Ids are compared as text with the shelf's keys, so an entry already taken is refused just
    // like an id that never existed.
    const auto found = entries.find(call.text(parameter).toStdString());
    if (found == entries.end())
        throw Refusal("nothing to collect");
    return *found;
}

Json take(Call& call, const char* kind, const QString& parameter)
{
    // This must be a copy: `entryOf` returns a reference into the shelf, which the erase below
    // would leave dangling.
    const Json entry = entryOf(call, kind, parameter);
    shelf(call.player(), kind).erase(call.text(parameter).toStdString());
    return entry;
}

void payIntoBalance(Call& call, qint64 coins)
{
    // The balance is raised first and the reply gets the new total, not the amount: 1000 and a
    // reward of 250 give 1250.
    call.reply["coins"] = call.player().coins += coins;
}

void listRounds(Call& call)
{
    call.reply["claim_bonuses"] = listOf(call, "rounds");
}

void listPurchases(Call& call)
{
    call.reply["purchase_pending"] = listOf(call, "purchases");
}

void describeHeld(Call& call)
{
    listRounds(call);
    listPurchases(call);
    call.reply["invites"] = listOf(call, "invites");
    // Unlike the lists above, which are sent even when empty, this block is left out when there
    // are no messages.
    if (const Json messages = listOf(call, "vip"); !messages.empty())
        call.reply["vip_club"] = {{"message", messages}, {"contact_file", vipContactFiles(call.sandbox)}};
}

void collectRound(Call& call)
{
    // `take` throws before anything is paid if the round is not there.
    payRewards(call, coinReward(take(call, "rounds", "bonus_id").at("coins")));
}

void collectInvite(Call& call)
{
    payIntoBalance(call, take(call, "invites", "hash").at("reward"));
    call.reply["hash"] = call.text("hash");
}

/// A package collected before is refused as such, for a client whose first collect's answer never reached it.
void collectClubReward(Call& call)
{
    call.reply["message_id"] = call.number("message_id");
    Json& collected = shelf(call.player(), "club_collected");
    const std::string id = call.text("message_id").toStdString();
    if (collected.contains(id)) {
        // `refusalReply` replaces the whole reply, so the id set above has to be carried over.
        const Json messageId = call.reply["message_id"];
        call.reply = refusalReply("already collected");
        call.reply["message_id"] = messageId;
        call.reply["is_collected"] = 1;
        return;
    }
    // Taking comes before marking: an id that is not held is refused here without being
    // remembered, and can still be collected once it is held.
    payIntoBalance(call, take(call, "club", "message_id"));
    collected[id] = true;
}

void answerSecretPurchase(Call& call)
{
    if (call.text("type") == "get_pending_purchase")
        return listPurchases(call);
    if (call.text("type") != "collect_pending_purchase")
        throw Refusal("unknown type");
    const Json purchase = take(call, "purchases", "pending_id");
    payIntoBalance(call, purchase.at("credit"));
    // Points are added before the standing is read, so the reply shows the level after this
    // purchase.
    addLoyaltyPurchase(call.sandbox, call.player(), purchase.at("loyalty_points"));
    call.reply.update(loyaltyStanding(call.sandbox, call.player()));
}

/// A message stays in the player's history, marked as read or as collected.
void answerVipMessage(Call& call)
{
    Json& message = entryOf(call, "vip", "id");
    call.reply["id"] = message.at("id");
    // `holdVipMessage` gives a message either "is_confirm" or "is_collected". The first kind has
    // nothing to pay, so answering it again does no harm.
    if (message.contains("is_confirm")) {
        message["is_confirm"] = "1";
        return;
    }
    // Marks the message and tests its former value in one step: "0" goes on to the payment, "1" is
    // refused.
    if (std::exchange(message["is_collected"], "1") == "1")
        throw Refusal("already collected");
    payRewards(call, Json(message.at("reward_items")));
    // A loyalty gift tells the client where its points have brought the player.
    for (Json& item : call.reply.at("reward_items")) {
        if (item.at("type") == "loyalty")
            item.at("data").update(loyaltyStanding(call.sandbox, call.player()));
    }
}

const LoginBlock held("held_rewards", {.reply = describeHeld});
const Action rounds("get_claim_bonuses", listRounds);
const Action round("collect_pending_bonus", collectRound);
const Action invite("update_user_bonus", {"bonus_type", "share_invite_bonus"}, collectInvite);
const Action clubReward("update_user_bonus", {"bonus_type", "club_reward"}, collectClubReward);
const Action vipMessage("vip_club", answerVipMessage);
const Script secretPurchase("secret_purchase.php", Access::Session, answerSecretPurchase);

} // namespace

QString holdRound(Player& player, RoundKind kind, int gameId, qint64 coins)
{
    // The kind is stored and sent as its number, 0 for Interrupted and 1 for TournamentPrize, so
    // the order of the enum matters.
    return hold(
        player, "rounds",
        {{"user_id", player.id}, {"coins", coins}, {"is_credit", "N"}, {"game_id", gameId}, {"type", int(kind)}},
        {"id"});
}

QString holdInviteReward(Player& player, const Player& invitee, qint64 coins)
{
    // `collectInvite` looks the entry up by the "hash" parameter, so the id is sent under that key
    // as well.
    return hold(player, "invites",
                {{"user_id", player.id},
                 {"name", invitee.name},
                 {"invitee_user_id", invitee.id},
                 {"invitee_platform", "guest"},
                 {"reward", coins}},
                {"id", "hash"});
}

void holdClubReward(Player& player, qint64 messageId, qint64 coins)
{
    // Keyed by the chat message's id and not by the counter. Holding the same id again replaces
    // the amount.
    shelf(player, "club")[std::to_string(messageId)] = coins;
}

bool isClubRewardHeld(const Player& player, qint64 messageId)
{
    // Reads without `shelf`, which would create what is missing. Once collected, a reward no
    // longer counts as held.
    const Json& held = player.state("held");
    return held.contains("club") && held.at("club").contains(std::to_string(messageId));
}

QString holdPurchase(Player& player, qint64 coins, int loyaltyPoints)
{
    return hold(player, "purchases", {{"credit", coins}, {"loyalty_points", loyaltyPoints}}, {"pending_id"});
}

QString holdVipMessage(Player& player, const QString& subject, const QString& text, const Json& rewardItems)
{
    // The key chosen here decides how `answerVipMessage` treats the message: as one to read, or as
    // one to collect from.
    Json message = {{"subject_en", subject}, {"message_en", text}};
    if (rewardItems.empty())
        message["is_confirm"] = "0";
    else
        message.update({{"is_collected", "0"}, {"reward_items", rewardItems}});
    return hold(player, "vip", message, {"id"});
}

} // namespace sandbox
