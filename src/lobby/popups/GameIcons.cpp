/*
 * Looks up a game's icon by finding its view in a preloaded template, then its "lobby_icon" child;
 * a miss at either step yields an empty sprite.
 */
#include "lobby/popups/GameIcons.h"

#include "core/Consts.h"
#include "core/assets/AssetManager.h"
#include "engine/widgets/Image.h"

Sprite GameIcons::ofView(const QString& viewName)
{
    const Template icons = AssetManager::instance->GetPreloadedAsset(ABAssetNameConst::GameIconAsset);
    const QQuickItem* game = icons ? Scene::findChild(icons.prototype(), viewName) : nullptr;
    const auto* icon = qobject_cast<Image*>(game ? Scene::findChild(game, "lobby_icon") : nullptr);
    return icon ? icon->sprite() : Sprite();
}
