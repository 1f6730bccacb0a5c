// Signing in: each feature declares a LoginBlock, and the login reply is what they all write.
#pragma once

#include "sandbox/http/Backend.h"

namespace sandbox {

///     const LoginBlock piggyBank("piggy_bank", {
///         .newPlayer = [](Sandbox&, Player& player) { player.state("piggy_bank")["coins"] = 0; },
///         .reply = [](Call& call) { call.reply["pig_bank"] = call.player().state("piggy_bank"); },
///     });
struct LoginBlock : Registered<LoginBlock> {
    struct Hooks {
        /// Blocks run by rising order, then by name.
        int order = 0;
        /// Runs once per player, before any block's `reply`; also for players who are older than the block.
        std::function<void(Sandbox&, Player&)> newPlayer;
        /// Adds the block's keys to `call.reply`.
        CallHandler reply;
    };

    LoginBlock(QString name, Hooks hooks) : name(std::move(name)), hooks(std::move(hooks)) {}

    QString name;
    Hooks hooks;
};

/// Makes a player with all that a new one starts with, and gives the id.
QString createPlayer(Sandbox& sandbox);

/// For a login script: signs in as the player linked to the credential, who is created if there is none.
void logIn(Call& call, const QString& network, const QString& credential);
/// Opens a session and writes the login reply: "sid", "is_new" and every block.
void logInAs(Call& call, const QString& playerId, bool isNew);

} // namespace sandbox
