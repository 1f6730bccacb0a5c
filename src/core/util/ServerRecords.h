// Lists of records out of the game server's arrays.
#pragma once

#include "engine/base/List.h"
#include "smartfox/Data.h"

/// One record for each object of the array, in order.
template <class Record> List<Record> recordsOf(const smartfox::Array& objects)
{
    List<Record> records;
    for (const smartfox::Data& object : objects)
        records.push_back(Record(object.asObject()));
    return records;
}

/// The array under `key`; an empty one when the key is absent or null.
inline smartfox::Array arrayOrEmpty(const smartfox::Object& object, const QString& key)
{
    const smartfox::Data* array = object.find(key);
    return array && !array->isNull() ? array->asArray() : smartfox::Array();
}
