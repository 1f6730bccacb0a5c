/*
 * Keeps what a room's users show of themselves in line with the player records. Identity goes into
 * variables without a visibility argument, while balances are sent with owner visibility. Robots
 * get the same identity variables as people, so one profile function serves both.
 */
#include "sandbox/rooms/Guests.h"

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"

namespace sandbox {

namespace {

/// The client takes an id of fewer than eight characters for a robot's.
constexpr int k_LowestRobotId = 1'000'000;
constexpr int k_HighestRobotId = 9'999'999;

Object appearance(const QString& name, const QString& platform, const QString& id)
{
    return {{"name", name}, {"platform", platform}, {"platformId", id}, {"pic", ""}, {"external_uid", id}};
}

Object balancesOf(const Player& player)
{
    return {{"soft_money", double(player.coins)}, {"hard_currency", double(player.chips)}, {"xp", double(player.xp)}};
}

} // namespace

void introduce(Sandbox& sandbox, User& user)
{
    if (!sandbox.players().exists(user.name()))
        return user.presetVariables(appearance(user.name(), "guest", user.name()));
    const Player player = sandbox.players().get(user.name());
    user.presetVariables(appearance(player.name, "guest", player.id));
    user.presetVariables(balancesOf(player), Visibility::Owner);
}

void changeBalances(Sandbox& sandbox, User& user, const std::function<void(Player&)>& change)
{
    // The record is read again after the update, so the variables carry what was stored.
    sandbox.players().update(user.name(), change);
    user.setVariables(balancesOf(sandbox.players().get(user.name())), Visibility::Owner);
}

User& addNamedRobot(Zone& zone)
{
    const auto all = zone.sandbox().fixtures().get("robots").at("names").get<std::vector<QString>>();
    // Names in use are struck from a copy. Once none is left, the pick falls back to the full list
    // and names may repeat; the ids still differ.
    std::vector<QString> unused = all;
    for (const User* user : zone.users())
        std::erase(unused, user->variables().getString("name", {}));

    QString id;
    // Draws again while the id belongs to a user in the zone, since users are looked up by it.
    do
        id = QString::number(zone.random().between(k_LowestRobotId, k_HighestRobotId));
    while (zone.findUser(id));
    return zone.addRobot(id, appearance(zone.random().pick(unused.empty() ? all : unused), "bot", id));
}

Object profileOf(const User& user)
{
    Object profile{{"userId", user.name()}};
    // A variable that is not set comes out as an empty string.
    for (const char* key : {"name", "platform", "platformId", "pic"})
        profile.put(key, user.variables().getString(key, {}));
    return profile;
}

} // namespace sandbox
