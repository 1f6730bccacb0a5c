/*
 * Looks a key up without throwing, and logs a warning only when find gives nothing.
 */
#include "core/util/DictionaryExtensions.h"

#include "engine/base/Log.h"

Value DictionaryExtensions::CheckGetValue(const Dict& dictionary, const QString& key)
{
    const std::optional<Value> value = dictionary.find(key);
    if (!value)
        Log::warning("key: " + key + " not found!");
    return value.value_or(Value());
}
