// A player of the club zone, for testing its rules without the game.
#pragma once

#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/http/Login.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

using smartfox::Array;
using smartfox::Data;
using smartfox::EventType;
using smartfox::Object;
using smartfox::WatchedClient;

class ClubRules : public SandboxTest {
protected:
    /// A new player with these coins, logged in to the club zone; the zone's push is in `zone`.
    std::unique_ptr<WatchedClient> arrive(qint64 coins = 0, QString* id = nullptr)
    {
        const QString player = createPlayer(*server);
        server->players().update(player, [&](Player& record) { record.coins = coins; });
        if (id)
            *id = player;
        auto client = connectClient();
        client->login(player, "", "VevAdez", {{"club_version", 1}});
        client->next(EventType::Login);
        zone = client->response("onJoinZone");
        return client;
    }
    static Object ask(WatchedClient& client, const QString& command, const Object& params = {}, bool inRoom = false)
    {
        client.sendExtension(command, params, inRoom ? client.lastJoinedRoom() : nullptr);
        return client.response(command);
    }
    qint64 clubNamed(WatchedClient& client, const QString& name)
    {
        const Object list = ask(client, "get_club_list");
        for (const Data& club : list.getArray("club_list")) {
            if (club.asObject().getString("name") == name)
                return club.asObject().getLong("id");
        }
        return 0;
    }
    /// Joins the room that a reply names, and gives the welcome.
    static Object enterRoom(WatchedClient& client, const QString& roomName)
    {
        client.joinRoom(roomName);
        client.next(EventType::RoomJoin);
        return client.response("on_user_join_club");
    }
    static Object create(WatchedClient& client, const QString& name, int type = 1)
    {
        return ask(client, "create_vip_club",
                   {{"name", name}, {"symbol_id", 1}, {"guard_days", 1}, {"type", type}, {"describe", "Ours"}});
    }

    Object zone;
};

} // namespace sandbox
