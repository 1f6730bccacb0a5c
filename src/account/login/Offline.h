// Played through the login screen's local sign-in there is no backend and no player of it. What the lobby offers that
// needs one says so when tapped, and offers the way back to the login screen.
#pragma once

#include <QString>

class SocialUserVO;

namespace Offline {

/// Whether the game is played without the backend.
bool IsPlaying();
/// Played offline: tells the player that what they tapped needs a connection, in the text of that key, and answers
/// true. Otherwise it shows nothing and answers false.
bool Refuses(const QString& textKey);
/// Leaves the game played offline for the login screen, where the player can sign in.
void SignIn();
/// The name that the signed-in player goes by, shown as it stands; played offline, the words that say so.
QString PlayerName(const SocialUserVO* player);

} // namespace Offline
