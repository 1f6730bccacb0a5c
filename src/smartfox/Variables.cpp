/*
 * Translates between an Object of variables and the lists of records that travel. Outgoing values
 * are first reduced to a few kinds; incoming records become an Object of changes, which
 * applyChanges then merges into the stored variables. A Null marks a deletion in both directions.
 */
#include "smartfox/Variables.h"

namespace smartfox {
namespace {

enum Kind : qint8 { NullKind, BoolKind, IntKind, DoubleKind, StringKind, ObjectKind, ArrayKind };

std::pair<qint8, Data> kindAndValue(const QString& name, const Data& value)
{
    switch (value.type()) {
    case Type::Null: return {NullKind, value};
    case Type::Bool: return {BoolKind, value};
    case Type::Byte:
    case Type::Short:
    case Type::Int: return {IntKind, value.asInt()};
    case Type::Long:
    case Type::Float:
    // Long values become doubles because an int could not hold them all; beyond 2^53 they may be
    // rounded.
    case Type::Double: return {DoubleKind, value.asDouble()};
    case Type::String:
    case Type::Text: return {StringKind, value};
    case Type::Object: return {ObjectKind, value};
    case Type::Array: return {ArrayKind, value};
    default: throw DataError("the variable \"" + name.toStdString() + "\" cannot hold a typed array");
    }
}

} // namespace

Array variableRecords(const Object& values, VariableOwner owner, bool isPrivate, bool isPersistent)
{
    Array records;
    for (const auto& [name, value] : values) {
        const auto [kind, wireValue] = kindAndValue(name, value);
        // The order is name, kind, value, private flag, and for rooms also the persistent flag.
        // variableChanges reads the first three by position.
        Array record{name, kind, wireValue, isPrivate};
        if (owner == VariableOwner::Room)
            record.emplace_back(isPersistent);
        records.emplace_back(std::move(record));
    }
    return records;
}

Object variableChanges(const Array& records)
{
    std::vector<Object::Entry> changes;
    for (const Data& element : records) {
        const Array& record = element.asArray();
        // The kind alone decides a deletion. The value is then not read, so such a record may end
        // after two elements.
        const bool isDeleted = field(record, 1).asInt() == NullKind;
        changes.push_back({field(record, 0).asString(), isDeleted ? Data() : field(record, 2)});
    }
    return Object::fromEntries(std::move(changes));
}

void applyChanges(Object& variables, const Object& changes)
{
    // `changes` must not be the same Object as `variables`, since removing shifts the entries
    // being walked.
    for (const auto& [name, value] : changes) {
        if (value.isNull())
            variables.remove(name);
        else
            variables.put(name, value);
    }
}

const Data& field(const Array& record, size_t position)
{
    if (position >= record.size())
        throw DataError("a record is too short");
    return record[position];
}

} // namespace smartfox
