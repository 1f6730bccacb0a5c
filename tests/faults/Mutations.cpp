/*
 * Breaks single keys of a server's reply, in JSON replies and in smartfox messages. One half lists
 * the paths to a reply's keys, and the other follows such a path and changes the value at its end.
 * JSON is changed in place, while a smartfox object is copied and the changed copy put back into
 * its message. learnOrBreak joins the halves: without a broken key it collects paths, and with one
 * it rewrites the matching message.
 */
#include "tests/faults/Mutations.h"

#include "smartfox/Variables.h"

#include <random>

const char* nameOf(Mutation mutation)
{
    switch (mutation) {
    case Mutation::Removed: return "Removed";
    case Mutation::Null: return "Null";
    case Mutation::WrongType: return "WrongType";
    }
    return "";
}

void mutate(nlohmann::ordered_json& holder, const std::string& key, Mutation mutation)
{
    // The brackets add a null when the key is missing, so the path overload below checks for it
    // first. Erasing the key ends this reference, and nothing may use it afterwards.
    nlohmann::ordered_json& value = holder[key];
    switch (mutation) {
    case Mutation::Removed: holder.erase(key); break;
    case Mutation::Null: value = nullptr; break;
    // A text where a number, a list or a table was, and a table where a text was.
    case Mutation::WrongType: value = value.is_string() ? nlohmann::ordered_json::object() : "wrong"; break;
    }
}

void mutate(smartfox::Object& holder, const QString& key, Mutation mutation)
{
    const smartfox::Type type = holder.get(key).type();
    switch (mutation) {
    case Mutation::Removed: holder.remove(key); break;
    case Mutation::Null: holder.put(key, smartfox::Data()); break;
    case Mutation::WrongType:
        holder.put(key, type == smartfox::Type::String || type == smartfox::Type::Text
                            ? smartfox::Data(smartfox::Object())
                            : smartfox::Data("wrong"));
        break;
    }
}

namespace {

// Goes depth first, so a table's key is listed before the keys inside it, and elements that share
// a key add its path once. Lists use up no depth: {"a": [{"b": 1}]} gives only a at depth 1, and
// at depth 2 also the path a, *, b. No path ends in "*", since only keys are added.
void gatherPaths(const smartfox::Data& value, const KeyPath& at, int depth, QList<KeyPath>& paths)
{
    if (depth <= 0)
        return;
    if (value.type() == smartfox::Type::Array) {
        for (const smartfox::Data& element : value.asArray())
            gatherPaths(element, at + KeyPath{"*"}, depth, paths);
        return;
    }
    if (value.type() != smartfox::Type::Object)
        return;
    for (const auto& [key, inner] : value.asObject()) {
        const KeyPath path = at + KeyPath{key};
        if (!paths.contains(path))
            paths.push_back(path);
        gatherPaths(inner, path, depth - 1, paths);
    }
}

// The path must not be empty or end in "*", because each step reads its front. A value that
// doesn't fit the path, such as a number among a list's tables, comes back unchanged.
smartfox::Data mutatedData(const smartfox::Data& value, const KeyPath& path, Mutation mutation)
{
    if (path.front() == "*" && value.type() == smartfox::Type::Array) {
        smartfox::Array elements;
        for (const smartfox::Data& element : value.asArray())
            elements.push_back(mutatedData(element, path.mid(1), mutation));
        return elements;
    }
    if (value.type() == smartfox::Type::Object)
        return mutated(value.asObject(), path, mutation);
    return value;
}

} // namespace

QList<KeyPath> keyPathsOf(const smartfox::Object& object, int depth)
{
    QList<KeyPath> paths;
    gatherPaths(object, {}, depth, paths);
    return paths;
}

smartfox::Object mutated(const smartfox::Object& object, const KeyPath& path, Mutation mutation)
{
    smartfox::Object result = object;
    // Elements of one list can differ in their keys, and without this check a put would add the
    // key where it never was.
    if (path.isEmpty() || !object.contains(path.front()))
        return result;
    if (path.size() == 1)
        mutate(result, path.front(), mutation);
    else
        result.put(path.front(), mutatedData(object.get(path.front()), path.mid(1), mutation));
    return result;
}

namespace {

void gatherJsonPaths(const nlohmann::ordered_json& value, const KeyPath& at, int depth, QList<KeyPath>& paths)
{
    if (depth <= 0)
        return;
    if (value.is_array()) {
        for (const nlohmann::ordered_json& element : value)
            gatherJsonPaths(element, at + KeyPath{"*"}, depth, paths);
        return;
    }
    if (!value.is_object())
        return;
    for (const auto& [key, inner] : value.items()) {
        const KeyPath path = at + KeyPath{QString::fromStdString(key)};
        if (!paths.contains(path))
            paths.push_back(path);
        gatherJsonPaths(inner, path, depth - 1, paths);
    }
}

} // namespace

QList<KeyPath> keyPathsOf(const nlohmann::ordered_json& reply, int depth)
{
    QList<KeyPath> paths;
    gatherJsonPaths(reply, {}, depth, paths);
    return paths;
}

bool mutate(nlohmann::ordered_json& reply, const KeyPath& path, Mutation mutation)
{
    if (path.isEmpty())
        return false;
    if (path.front() == "*") {
        bool isFound = false;
        if (reply.is_array()) {
            // Every element is tried even after a hit, because |= doesn't cut the call short as ||
            // would. For the path items, *, id in {"items": [{"id": 1}, {"name": "x"}]}, the first
            // table changes, the second stays and the result is true.
            for (nlohmann::ordered_json& element : reply)
                isFound |= mutate(element, path.mid(1), mutation);
        }
        return isFound;
    }
    const std::string key = path.front().toStdString();
    if (!reply.is_object() || !reply.contains(key))
        return false;
    if (path.size() == 1) {
        mutate(reply, key, mutation);
        return true;
    }
    return mutate(reply[key], path.mid(1), mutation);
}

std::optional<std::pair<QString, smartfox::Object>> contentOf(const smartfox::Message& message)
{
    using smartfox::Action;
    if (message.action == Action::Extension)
        return std::pair(message.params.getString("c"), message.params.getObject("p"));
    if (message.action == Action::RoomVariables || message.action == Action::UserVariables)
        return std::pair(QString("variables"), smartfox::variableChanges(message.params.getArray("vl")));
    return std::nullopt;
}

void rewrite(smartfox::Message& message, const KeyPath& path, Mutation mutation)
{
    using smartfox::Action;
    if (message.action == Action::Extension) {
        message.params.put("p", mutated(message.params.getObject("p"), path, mutation));
        return;
    }
    // Whatever isn't a room's counts as a user's here, so contentOf must have accepted the message
    // first, as learnOrBreak makes sure.
    const auto owner =
        message.action == Action::RoomVariables ? smartfox::VariableOwner::Room : smartfox::VariableOwner::User;
    const smartfox::Object changes = mutated(smartfox::variableChanges(message.params.getArray("vl")), path, mutation);
    smartfox::Array records;
    // Rebuilding from the old records keeps their order and flags. Removed takes the name out of
    // changes, so its record is skipped, while Null and WrongType leave the name with a new value.
    for (const smartfox::Data& record : message.params.getArray("vl")) {
        const smartfox::Array& fields = record.asArray();
        const QString& name = fields[0].asString();
        if (!changes.contains(name))
            continue;
        const bool isPersistent = fields.size() > 4 && fields[4].asBool();
        records.push_back(
            smartfox::variableRecords({{name, changes.get(name)}}, owner, fields[3].asBool(), isPersistent)[0]);
    }
    message.params.put("vl", records);
}

bool learnOrBreak(smartfox::Message& message, int depth, QList<KeyPath>& seen, const std::optional<BrokenKey>& broken)
{
    const auto content = contentOf(message);
    if (!content)
        return false;
    if (!broken) {
        for (const KeyPath& path : keyPathsOf(content->second, depth)) {
            // The command's name goes in front, so the same key under two commands stays two
            // paths.
            if (const KeyPath full = KeyPath{content->first} + path; !seen.contains(full))
                seen.push_back(full);
        }
        return false;
    }
    if (broken->first.front() != content->first)
        return false;
    // That name is no part of the content, so it comes off before the path is followed.
    rewrite(message, broken->first.mid(1), broken->second);
    return true;
}

BreakingPlan BreakingPlan::fromEnvironment()
{
    bool isNumber = false;
    // An unset variable or one that isn't a number leaves isNumber false, and the seed is then 1.
    const int seed = qEnvironmentVariableIntValue("VANTRY_REPLY_SEED", &isNumber);
    return {.seed = isNumber ? unsigned(seed) : 1u, .isLong = qEnvironmentVariable("VANTRY_REPLY_FAULTS") == "all"};
}

QList<Mutation> BreakingPlan::mutationsOf(qsizetype place) const
{
    if (isLong)
        return {Mutation::Removed, Mutation::Null, Mutation::WrongType};
    // A fresh generator for each call makes the choice hang on seed and place alone, not on
    // earlier calls. Place 4 with seed 1 starts from 5, as place 3 with seed 2 does. The bounds 0
    // to 2 must match the values of Mutation.
    std::mt19937 random(seed + unsigned(place));
    return {Mutation(std::uniform_int_distribution<int>(0, 2)(random))};
}

std::string BreakingPlan::howToRepeat() const
{
    return "The seed was " + std::to_string(seed) + "; rerun it with VANTRY_REPLY_SEED=" + std::to_string(seed) +
           (isLong ? " VANTRY_REPLY_FAULTS=all" : "");
}
