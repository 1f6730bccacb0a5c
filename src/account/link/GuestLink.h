// How a guest links the account to Facebook or Google: the link button, the lobby's offer and the settings start it.
#pragma once

class GuestImpl;

namespace GuestLink {

/// What the link pays: the base of the login reply times the level multiplier, halves going to the even neighbour.
double Bonus();
/// The guest account that can still be linked; null for a linked guest and for every other network.
GuestImpl* unlinkedGuest();
/// Lets the player pick a Facebook account and links the guest to it. A player whose record says linked signs in
/// with Facebook instead. A tap while a link is under way does nothing.
void LinkFacebook();
/// The same with Play Games.
void LinkGoogle();

} // namespace GuestLink
