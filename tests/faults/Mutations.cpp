#include "tests/faults/Mutations.h"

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
    if (path.isEmpty() || !object.contains(path.front()))
        return result;
    if (path.size() == 1)
        mutate(result, path.front(), mutation);
    else
        result.put(path.front(), mutatedData(object.get(path.front()), path.mid(1), mutation));
    return result;
}
