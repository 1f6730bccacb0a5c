// The club room and the season page, in this process, against a sandbox on the same clock.
#pragma once

#include "engine/base/List.h"

#include <QString>

class Journey;

namespace bench {

struct ClubFigures {
    /// Of every frame from the tap that enters a club with 120 messages, for a member who has been in it before,
    /// while they are built, scrolled through and added to by robots, drawn as on a phone.
    List<double> roomFrameWorkMs;
    /// Of every frame from the tap on the season button while the page with 20 clubs opens, runs its tour and is
    /// opened again, drawn as on a phone.
    List<double> seasonFrameWorkMs;
};

ClubFigures measureClubs();

/// From the lobby, for a player of the clubs' level who is in no club: joins the club from the list, past its
/// welcome, reads the room's two guides for newcomers on two visits, and is back in the lobby.
void joinClub(Journey& journey, const QString& club);

/// Closes whatever popups stand in front, such as those the lobby opens on its own, one at a time as a player
/// would; gives up after ten.
void closePopups(Journey& journey);

} // namespace bench
