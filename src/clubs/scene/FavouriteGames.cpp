/*
 * Looks up a lobby favourite by its id and turns a button into its entrance.
 */
#include "clubs/scene/FavouriteGames.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/popups/GameIcons.h"

namespace FavouriteGames {

namespace {

const QStringList k_ComingSoon = {"OVERLAY_COMING_SOON_RIBBON", "OVERLAY_COMING_SOON_TEXT"};

} // namespace

std::shared_ptr<LobbyButtonVO> find(int gameId)
{
    const std::shared_ptr<LobbyModel>& lobby = SocialEngine::backend().LobbyModel;
    if (!lobby)
        return nullptr;
    for (const std::shared_ptr<LobbyButtonVO>& button : lobby->LobbyFavButtons()) {
        if (button->id == gameId)
            return button;
    }
    return nullptr;
}

void bind(Button& button, Image& picture, const std::shared_ptr<LobbyButtonVO>& game, Owner owner)
{
    // Drops the earlier listeners, so that a button bound again opens the new game alone.
    button.onClick.clear();
    // A game without a sprite of its own gets the icon of its view.
    picture.setSprite(game->Sprite ? game->Sprite : GameIcons::ofView(game->ReferenceID));
    // The listener shares ownership of the game and checks the overlay at the tap, so an overlay
    // changed after binding counts.
    button.onClick.add(owner, [game] {
        if (k_ComingSoon.contains(game->Overlay))
            return;
        QA::Log("lobby button name: " + game->ReferenceID);
        SocialEngine::instance->LoadGameView(game->ReferenceID, game->id);
    });
}

} // namespace FavouriteGames
