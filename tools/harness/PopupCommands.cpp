// bingo-drive's commands for popups and effects.
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

/// A bare scene has no managers.
void provideLayers(Journey& journey)
{
    // Layers that are already there, from the game's scene or an earlier command, are used as they
    // are.
    if (!PopupManager::GetInstance())
        journey.show("PopupLayers {}");
}

} // namespace

DRIVE_COMMAND(popup, "NAME", "open a built-in popup in front, as its template has it")
{
    // Must come first, because the manager is used below without a check.
    provideLayers(journey);
    if (!PopupManager::GetInstance()->AddPopup(words[0], true, {}, true))
        throw Error("there is no popup named " + words[0]);
    return {};
}

DRIVE_COMMAND(dialog, "TITLE TEXT [YES] [NO]", "open a text dialog in front")
{
    provideLayers(journey);
    // The buttons are optional: `value` gives an empty string for a word left out, where `[]`
    // would reach past the end.
    ComPopupUtils::AddTextDialoguePopup(words[0], words[1], words.value(2), {}, words.value(3), {}, true, true);
    return {};
}

DRIVE_COMMAND(effect, "NAME [off]", "add an effect on the popup layer, or remove it")
{
    provideLayers(journey);
    // Any second word other than "off" is ignored, and the effect is added.
    if (words.value(1) == "off")
        EffectManager::instance->removeByName(words[0]);
    else
        EffectManager::instance->AddEffect(words[0]);
    return {};
}
