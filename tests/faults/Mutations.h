// The ways a key of a server's reply can be wrong: gone, null, or of another type.
#pragma once

#include "smartfox/Data.h"
#include "smartfox/Packet.h"

#include <nlohmann/json.hpp>

enum class Mutation { Removed, Null, WrongType };

/// For the tests' names.
const char* nameOf(Mutation mutation);

/// Changes the value of `key` in `holder`, which has it.
void mutate(nlohmann::ordered_json& holder, const std::string& key, Mutation mutation);
void mutate(smartfox::Object& holder, const QString& key, Mutation mutation);

/// Where a key lies in a message: the keys of the tables that lead to it, with "*" for every element of a list.
using KeyPath = QStringList;

/// Every key of `object` and of the tables inside it, to `depth` tables deep.
QList<KeyPath> keyPathsOf(const smartfox::Object& object, int depth);
/// `object` with the key at `path` mutated, wherever it is found.
smartfox::Object mutated(const smartfox::Object& object, const KeyPath& path, Mutation mutation);

/// Every key of a JSON reply and of the tables inside it, to `depth` tables deep.
QList<KeyPath> keyPathsOf(const nlohmann::ordered_json& reply, int depth);
/// Mutates the key at `path` in `reply` wherever it is found; gives whether there was one.
bool mutate(nlohmann::ordered_json& reply, const KeyPath& path, Mutation mutation);

/// The message's keys, under the name of the command, or "variables" for the room's and the player's variables;
/// nothing for another kind of message.
std::optional<std::pair<QString, smartfox::Object>> contentOf(const smartfox::Message& message);
/// Mutates the key at `path` of the message's content, as `contentOf` gives it.
void rewrite(smartfox::Message& message, const KeyPath& path, Mutation mutation);

/// A key of a message's content, under the message's command as `contentOf` names it, and how to break it.
using BrokenKey = std::pair<KeyPath, Mutation>;

/// While nothing is broken, adds the keys of the message's content to `seen`, to `depth` tables deep; else breaks the
/// key in the message if it is that key's message. Gives whether it broke it.
bool learnOrBreak(smartfox::Message& message, int depth, QList<KeyPath>& seen, const std::optional<BrokenKey>& broken);

/// Which ways each key is broken in a run: once, in a way that the seed picks (`VANTRY_REPLY_SEED`, 1 by default), or,
/// with `VANTRY_REPLY_FAULTS=all`, in every way.
struct BreakingPlan {
    unsigned seed = 1;
    bool isLong = false;

    static BreakingPlan fromEnvironment();
    /// For the key at that place in the list of keys, the same in every test that shares the list out.
    QList<Mutation> mutationsOf(qsizetype place) const;
    /// How to run the same again, for a failure's message.
    std::string howToRepeat() const;
};
