// The step that nearly every journey begins with.
#pragma once

#include <QString>

class Journey;
class OtherProcess;

/// Launches the app if need be, takes the guest button if it is offered, and waits for the lobby. Gives the player's
/// id.
QString signInAsGuest(Journey& journey);
/// The same for an app that `journey` launched in another process.
QString signInAsGuest(Journey& journey, OtherProcess& other);
