/*
 * Signs players in and lets every LoginBlock add to their state and to the reply. Both the
 * creation of a player and each login run the starting hooks, and a mark per player and block
 * keeps them from running twice.
 */
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

std::vector<const LoginBlock*> blocksInOrder()
{
    auto blocks = LoginBlock::all();
    std::ranges::sort(blocks, {}, [](const LoginBlock* block) { return std::pair(block->hooks.order, block->name); });
    return blocks;
}

void giveStartingState(Sandbox& sandbox, Player& player)
{
    for (const LoginBlock* block : blocksInOrder()) {
        if (block->hooks.newPlayer && sandbox.players().once(player.id, "new player:" + block->name))
            block->hooks.newPlayer(sandbox, player);
    }
}

} // namespace

QString createPlayer(Sandbox& sandbox)
{
    QString id;
    // Creation and all starting state share one transaction.
    sandbox.players().transaction([&] {
        Player& player = sandbox.players().create();
        giveStartingState(sandbox, player);
        id = player.id;
    });
    return id;
}

void logIn(Call& call, const QString& network, const QString& credential)
{
    if (credential.isEmpty())
        throw Refusal("no credential");
    Players& players = call.sandbox.players();
    if (const auto known = players.findByLogin(network, credential))
        return logInAs(call, *known, false);
    const QString id = createPlayer(call.sandbox);
    players.link(id, network, credential);
    logInAs(call, id, true);
}

void logInAs(Call& call, const QString& playerId, bool isNew)
{
    // The player is set first, since the next line and the reply hooks read it from the call.
    call.setPlayer(playerId);
    // Brings older players up to date with blocks added since their last login.
    giveStartingState(call.sandbox, call.player());
    call.reply["sid"] = call.sandbox.players().openSession(playerId);
    call.reply["is_new"] = isNew;
    for (const LoginBlock* block : blocksInOrder()) {
        if (block->hooks.reply)
            block->hooks.reply(call);
    }
}

} // namespace sandbox
