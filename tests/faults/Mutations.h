// The ways a key of a server's reply can be wrong: gone, null, or of another type.
#pragma once

#include "smartfox/Data.h"

#include <nlohmann/json.hpp>

enum class Mutation { Removed, Null, WrongType };

/// For the tests' names.
const char* nameOf(Mutation mutation);

/// Changes the value of `key` in `holder`, which has it.
void mutate(nlohmann::ordered_json& holder, const std::string& key, Mutation mutation);
void mutate(smartfox::Object& holder, const QString& key, Mutation mutation);
