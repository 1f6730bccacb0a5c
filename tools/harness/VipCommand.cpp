/*
 * Opens the VIP contact for the sandbox's player and holds a message with an optional gift. The
 * rewards are built from the words first, then contact and message are stored in one player
 * update. A wheel and plain amounts exclude each other.
 */
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Vip.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

namespace {

/// A wheel of its own, which the gift's collect opens.
sandbox::Json wheelGift()
{
    // Counted from zero, max_coin_index 7 points at 50000, the largest of the sixteen amounts;
    // reordering the list would break that match.
    return sandbox::Json::parse(R"({"type": "wheel", "data": {"name": "vip_wheel", "products": [{
        "product_id": "vip_wheel", "googlePlayID": "vantry.vip_wheel", "hash": "vip-wheel", "price": 0,
        "items": [{"type": "wheel", "max_coin_index": 7,
                   "coins": [5000, 10000, 7500, 25000, 5000, 15000, 10000, 50000, 7500, 20000, 5000, 30000,
                             10000, 12500, 7500, 40000]}]}]}})");
}

} // namespace

DRIVE_COMMAND(vip, "SUBJECT [COINS CHIPS | wheel]",
              "give the player a VIP contact and a message, a gift with amounts or a wheel, for their next sign-in")
{
    if (words.isEmpty())
        throw Error("vip needs a subject");
    // Stays empty when there is just a subject, and the message is then held without rewards.
    sandbox::Json rewards = sandbox::Json::array();
    if (words.size() > 1 && words[1] == "wheel")
        rewards.push_back(wheelGift());
    // Each index is the word's position: "Hello 500" gives coins alone, "Hello 500 20" gives 500
    // coins and 20 chips. Chips alone cannot be asked for, as "Hello 0 20" also adds a coins
    // reward of 0. The size test comes first so that words[1] is not read when it is absent.
    for (const auto& [index, type] : {std::pair(1, "coins"), {2, "chips"}}) {
        if (words.size() > index && words[1] != "wheel")
            rewards.push_back({{"type", type}, {"data", words[index].toLongLong()}});
    }
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        sandbox::openVipContact(player);
        sandbox::holdVipMessage(player, words[0], "Thank you for playing with us.<br>Here is a little something.",
                                rewards);
    });
    return {};
}
