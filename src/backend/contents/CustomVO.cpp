/*
 * Reads three switches from an entry's "variables" and reports the entry as usable only when that
 * value is a dictionary.
 */
#include "backend/contents/CustomVO.h"

#include "core/util/DictionaryExtensions.h"

namespace {

bool isOn(const Value& value)
{
    // Numbers are on unless they are 0; other values must read as a boolean, and a missing one is
    // off.
    return value.isInteger() || value.isReal() ? value.toDouble() != 0 : value.tryBool().value_or(false);
}

} // namespace

bool CustomVO::Init(const Dict& entry)
{
    const Value variables = CheckGetValue(entry, "variables");
    IsMultiplayer = isOn(variables.get("is_multiplayer"));
    IsMultiplayerPopup = isOn(variables.get("is_multiplayer_popup"));
    IsMultiplayerVideoBingo = isOn(variables.get("is_video_bingo"));
    return variables.isDict();
}
