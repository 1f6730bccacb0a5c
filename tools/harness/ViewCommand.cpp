/*
 * Loads a view by name and waits until the engine reports that name with a new item behind it.
 */
#include "core/root/SocialEngine.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(view, "NAME [GAME_ID]", "load a view and wait for it; with a game id, behind the loading screen")
{
    const Ref<SocialEngine> root = SocialEngine::instance;
    // A room's view is named with its game id, which the user may leave off.
    const QString name = root->IsViewExist(words.join("")) ? words.join("") : words.first();
    if (!root->IsViewExist(name))
        throw Error("There is no view \"" + name + '"');

    // Must be read before loading. When the view of the same name is loaded again, the name
    // matches from the start, and just the changed item shows that the load is done.
    const Ref<QQuickItem> before = root->currentView;
    // For "room 12" the name may have become "room12" above, but the game id still comes from the
    // second word.
    if (words.size() > 1)
        root->LoadGameView(name, Value(words[1]).toInt());
    else
        root->loadView(name);
    journey.waitUntil("the view " + name,
                      [&] { return root->getCurrentViewName() == name && root->currentView.get() != before.get(); });
    return {};
}
