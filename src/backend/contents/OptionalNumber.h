#pragma once

#include "core/util/DictionaryExtensions.h"

/// The tolerant read of a number that counts as 0 when it is missing.
inline Value orZero(const Dict& entry, const QString& key)
{
    const Value value = CheckGetValue(entry, key);
    return value.isNull() ? Value(0) : value;
}
