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
