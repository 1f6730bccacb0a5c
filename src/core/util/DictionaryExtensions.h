#pragma once

#include "engine/base/Value.h"

namespace DictionaryExtensions {

/// The tolerant lookup: the value under `key`, or null and a warning in the log when the key is absent.
Value CheckGetValue(const Dict& dictionary, const QString& key);

} // namespace DictionaryExtensions

using DictionaryExtensions::CheckGetValue;
