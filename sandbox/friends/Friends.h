// Friends on Facebook, the app requests sent to them, and the invites and gifts that the backend pays for.
#pragma once

#include "sandbox/frame/Json.h"

namespace sandbox {

class Player;
class Sandbox;

/// Makes the two Facebook accounts of these names friends of each other, making the accounts where needed. A friend
/// who should play needs a player too: `facebookPlayerNamed`.
void befriendOnFacebook(Sandbox& sandbox, const QString& name, const QString& otherName);
/// The id of the player who signs in with the Facebook account of that name, who is made, with the account, if
/// there is none.
QString facebookPlayerNamed(Sandbox& sandbox, const QString& name);
/// The app requests sent so far, oldest first: {"id", "from", "to": [ids], "message"}.
Json facebookAppRequests(Sandbox& sandbox);

} // namespace sandbox
