// The week's club season: the clubs of a category ranked by league points, and the week's end, when they move
// between categories and their members are rewarded by rank.
#pragma once

#include "sandbox/clubs/ClubBook.h"

#include <map>

namespace sandbox::clubs {

/// When the running season ends: at first the end of the week, and after each week's end the next. Needs a
/// transaction.
qint64 seasonEnd(Sandbox& sandbox);

/// The part of the "get_club_season" reply that ranks the clubs of the player's category (the first category for a
/// player in no club), with the category each is heading for. Needs a transaction.
Json seasonStanding(Sandbox& sandbox, ClubBook& book, const QString& playerId);

/// Once the week has ended: in each category, by the fixture's counts, the first clubs move up and the last down,
/// each club is told its place and its new category, every player member is held the reward of the club's rank, and
/// league points start again. Gives the messages posted to each club; none before the week's end. Needs a
/// transaction.
std::map<qint64, std::vector<Json>> endSeasonIfDue(Sandbox& sandbox, ClubBook& book);

/// Founds `count` clubs of robots in the category, with league points falling from `topPoints` by 1,000 a place, so
/// that a league has rivals to rank against. Needs a transaction.
void addRivalClubs(ClubBook& book, int categoryId, int count, qint64 topPoints);

} // namespace sandbox::clubs
