// The club pages' way into a game: the lobby's favourite game of an id, and a button that opens it.
#pragma once

#include "engine/base/Ref.h"

#include <memory>

class Button;
class Image;
class LobbyButtonVO;

namespace FavouriteGames {

/// The first of the lobby's favourite games with that id, or null when the lobby offers none.
std::shared_ptr<LobbyButtonVO> find(int gameId);
/// Gives the button the game's picture and a tap that loads its room; a game still coming soon takes no tap.
void bind(Button& button, Image& picture, const std::shared_ptr<LobbyButtonVO>& game, Owner owner);

} // namespace FavouriteGames
