#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Vip.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(vip, "SUBJECT [COINS CHIPS]",
              "give the player a VIP contact and a message, a gift with amounts, for their next sign-in")
{
    if (words.isEmpty())
        throw Error("vip needs a subject");
    sandbox::Json rewards = sandbox::Json::array();
    for (const auto& [index, type] : {std::pair(1, "coins"), {2, "chips"}}) {
        if (words.size() > index)
            rewards.push_back({{"type", type}, {"data", words[index].toLongLong()}});
    }
    journey.sandbox().players().update(Storage::GetInstance().UserID(), [&](sandbox::Player& player) {
        sandbox::openVipContact(player);
        sandbox::holdVipMessage(player, words[0], "Thank you for playing with us.<br>Here is a little something.",
                                rewards);
    });
    return {};
}
