/*
 * Ranks the clubs of each category by league points and, when the season's week is over, moves the
 * best up and the last down, holds rewards for the player members and sets the points back to
 * zero. The end of the season lies in the shared "club_season" state, which seasonEnd fills on
 * first use and endSeasonIfDue moves on. ClubZone::endSeason does the whole change in one
 * transaction and then tells the open rooms. seasonStanding shows a player the same ranking as if
 * the season ended now, and addRivalClubs fills a category with clubs founded by robots.
 */
#include "sandbox/clubs/ClubSeason.h"

#include "sandbox/Sandbox.h"
#include "sandbox/clubs/ClubZone.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Fixtures.h"

namespace sandbox::clubs {
namespace {

/// The variants of a category change that the client knows.
constexpr int k_MovedUp = 10;
constexpr int k_Stayed = 11;
constexpr int k_MovedDown = 12;

const Json& rules(Sandbox& sandbox)
{
    return sandbox.fixtures().get("club_season");
}

// The order of the list is the ladder: a later position is a higher category. An id that is not
// listed gives -1.
int positionOf(const Json& categories, int categoryId)
{
    for (std::size_t index = 0; index < categories.size(); ++index) {
        if (categories[index].at("id").get<int>() == categoryId)
            return int(index);
    }
    return -1;
}

/// A club of the ranking, with its place and the category that its place leads to.
struct Placed {
    // Points into the book, so a placement must not outlive a change to the list of clubs.
    const Json* club;
    int rank;
    int categoryId;
    // Equal to categoryId when the club stays.
    int comingCategoryId;
};

/// The clubs of the category, most points first (the older club first at equal points).
std::vector<Placed> ranked(Sandbox& sandbox, ClubBook& book, int categoryId)
{
    std::vector<const Json*> clubs;
    for (const Json& club : book.clubs()) {
        if (club.at("category_id").get<int>() == categoryId)
            clubs.push_back(&club);
    }
    std::ranges::sort(clubs, [](const Json* one, const Json* other) {
        const qint64 onePoints = one->at("league_points").get<qint64>();
        const qint64 otherPoints = other->at("league_points").get<qint64>();
        // The id settles equal points, so the order is the same each time it is worked out.
        return onePoints != otherPoints ? onePoints > otherPoints
                                        : one->at("id").get<qint64>() < other->at("id").get<qint64>();
    });
    const Json& season = rules(sandbox);
    const Json& categories = season.at("category_list");
    const int position = positionOf(categories, categoryId);
    const int count = int(clubs.size());
    const int promoted = season.at("promoted");
    const int relegated = season.at("relegated");
    std::vector<Placed> placed;
    for (int index = 0; index < count; ++index) {
        const int rank = index + 1;
        int coming = categoryId;
        // The top category has nothing above it and the first nothing below, so clubs stay there.
        // The maximum keeps the promoted ranks out of relegation in small categories. With 3 up
        // and 3 down, 10 clubs send ranks 1 to 3 up and 8 to 10 down, while of 4 clubs just rank 4
        // goes down.
        if (position >= 0 && rank <= promoted && position + 1 < int(categories.size()))
            coming = categories[position + 1].at("id");
        else if (position > 0 && rank > std::max(promoted, count - relegated))
            coming = categories[position - 1].at("id");
        placed.push_back({clubs[index], rank, categoryId, coming});
    }
    return placed;
}

qint64 rewardOf(const Json& rankList, int rank)
{
    for (const Json& range : rankList) {
        // A range without a lower bound starts at rank 1, and one without an upper bound has no
        // end. The first range that fits counts, and a rank outside them all earns 0.
        const int from = range.value("from_rank", 1);
        const int to = range.value("to_rank", std::numeric_limits<int>::max());
        if (rank >= from && rank <= to)
            return range.at("reward");
    }
    return 0;
}

constexpr qint64 k_RivalPointsStep = 1000;
constexpr auto k_RivalNames = {"Daub Squad",     "Lucky Ducks",  "Bingo Belles", "Ball Callers", "Card Sharks",
                               "Sunny Sixes",    "Top Row",      "Corner Kings", "Dab Dynasty",  "Clickety Six",
                               "Two Fat Ladies", "Pink Dabbers", "Golden Balls", "Kelly's Eye",  "Happy Hoppers",
                               "Blue Moon",      "Star Cards",   "Early Birds",  "Jolly Jacks",  "Full Stack"};

/// The first of the names, from the index on, that no club has yet.
QString freeName(ClubBook& book, int index)
{
    const std::vector<QString> names(k_RivalNames.begin(), k_RivalNames.end());
    for (int tried = index;; ++tried) {
        // Once the 20 names are used up they come round again with a number, cut to 12 characters
        // to leave room for it: index 20 gives "Daub Squad 2" and index 30 "Two Fat Ladi 2".
        const int round = tried / int(names.size());
        const QString& base = names[std::size_t(tried) % names.size()];
        const QString name = round > 0 ? base.left(12) + ' ' + QString::number(round + 1) : base;
        // Compared without regard to case, and against all clubs, those of players included.
        if (std::ranges::none_of(book.clubs(), [&](const Json& club) {
                return club.at("name").get<QString>().compare(name, Qt::CaseInsensitive) == 0;
            }))
            return name;
    }
}

} // namespace

void addRivalClubs(ClubBook& book, int categoryId, int count, qint64 topPoints)
{
    for (int index = 0; index < count; ++index) {
        // The book is searched anew for each club, so the names given earlier in this loop already
        // count as taken.
        const QString name = freeName(book, index);
        // The founder is a robot whose id is built from the free club name. Levels run from 20 to
        // 49 and then start again.
        const Person founder{"rival " + name, name, 20 + index % 30, true};
        const qint64 id = book.create(founder, name, index % 8 + 1, 1, index % 2 + 1, "Rivals of the league");
        Json& club = *book.find(id);
        club["category_id"] = categoryId;
        // Each rival has 1000 points less than the one before, down to zero: from 2500 they get
        // 2500, 1500, 500 and 0.
        club["league_points"] = std::max<qint64>(0, topPoints - index * k_RivalPointsStep);
    }
}

qint64 seasonEnd(Sandbox& sandbox)
{
    // The first call also writes the end into the shared state; later calls return the stored
    // value, even when it has passed, until endSeasonIfDue replaces it.
    Json& state = sandbox.players().shared("club_season");
    if (!state.contains("end"))
        state["end"] = endOfWeek(sandbox.now());
    return state.at("end");
}

Json seasonStanding(Sandbox& sandbox, ClubBook& book, const QString& playerId)
{
    const Json& season = rules(sandbox);
    const qint64 ownClub = book.clubOf(playerId);
    const Json* own = ownClub ? book.find(ownClub) : nullptr;
    // A player without a club is shown the first category of the list.
    const int category = own ? own->at("category_id").get<int>() : season.at("category_list").at(0).at("id").get<int>();

    Json categories = Json::array();
    for (const Json& entry : season.at("category_list")) {
        const int id = entry.at("id");
        qint64 clubs = 0;
        qint64 members = 0;
        // Counted over all clubs, whatever category the player's own club is in.
        for (const Json& club : book.clubs()) {
            if (club.at("category_id").get<int>() == id)
                ++clubs, members += qint64(club.at("members").size());
        }
        Json shown = entry;
        shown["club_count"] = clubs;
        shown["total_club_members"] = members;
        shown["current_category"] = id == category ? "1" : "0";
        categories.push_back(std::move(shown));
    }
    Json clubs = Json::array();
    for (const Placed& placed : ranked(sandbox, book, category)) {
        Json shown = book.listing(*placed.club);
        shown["rank"] = placed.rank;
        shown["join_type"] = placed.club->at("join_type");
        // Where the club would go if the season ended with the present points.
        shown["coming_soon_category_id"] = placed.comingCategoryId;
        // The flag is sent as text, like "current_category" above.
        shown["current_club"] = placed.club->at("id").get<qint64>() == ownClub ? "1" : "0";
        clubs.push_back(std::move(shown));
    }
    return {{"category_list", categories}, {"club_list", clubs}, {"rank_list", season.at("rank_list")}};
}

std::map<qint64, std::vector<Json>> endSeasonIfDue(Sandbox& sandbox, ClubBook& book)
{
    if (sandbox.now() < seasonEnd(sandbox))
        return {};
    // The new end is counted from now and not from the old end, so a longer pause closes one
    // season and not one for each week missed.
    sandbox.players().shared("club_season")["end"] = endOfWeek(sandbox.now());

    const Json& season = rules(sandbox);
    // Every club is placed before any moves, so that none is ranked twice.
    std::vector<Placed> everyone;
    for (const Json& category : season.at("category_list")) {
        // ranked() is asked once per listed category, so a club in a category that is not listed
        // is not placed and keeps its points.
        for (const Placed& placed : ranked(sandbox, book, category.at("id")))
            everyone.push_back(placed);
    }
    std::map<qint64, std::vector<Json>> posted;
    for (const Placed& placed : everyone) {
        const qint64 clubId = placed.club->at("id");
        // No member stands behind these notices, so the club's name takes the person's place.
        const Person club{QString(), placed.club->at("name").get<QString>()};
        // Up or down is judged by the place in the list, because the ids themselves need not rise
        // with the categories.
        const int change = placed.comingCategoryId == placed.categoryId ? k_Stayed
                           : positionOf(season.at("category_list"), placed.comingCategoryId) >
                                   positionOf(season.at("category_list"), placed.categoryId)
                               ? k_MovedUp
                               : k_MovedDown;
        const QString rank = QString::number(placed.rank);
        std::vector<Json>& messages = posted[clubId];
        messages.push_back(book.post(clubId, Notice::ClubCategoryChanged, club,
                                     {{"club_rank", rank},
                                      {"message_template_id", change},
                                      {"original_category_id", placed.categoryId},
                                      {"club_category", QString::number(placed.comingCategoryId)}}));
        const qint64 reward = rewardOf(season.at("rank_list"), placed.rank);
        // The notice is posted even when the rank earns nothing; its id is what the rewards below
        // are held under.
        const Json& ended =
            book.post(clubId, Notice::SeasonEnded, club,
                      {{"member_rank", rank}, {"bonus_amount", reward}, {"original_category_id", placed.categoryId}});
        messages.push_back(ended);
        Json& moved = *book.find(clubId);
        // Each player member gets the club's full reward, whatever share of the points was theirs.
        // The points go back to zero for robots as well.
        for (Json& member : moved["members"]) {
            if (!member.at("robot").get<bool>() && reward > 0)
                holdClubReward(sandbox.players().edit(member.at("user_id")), ended.at("id"), reward);
            member["league_points"] = 0;
        }
        moved["category_id"] = placed.comingCategoryId;
        // The event keeps its own count, which ends with the event and not with the season.
        moved["league_points"] = 0;
    }
    return posted;
}

void ClubZone::endSeason()
{
    std::map<qint64, std::vector<Json>> posted;
    std::map<qint64, Object> standings;
    // Closing the season and reading the new standings share one transaction, so the rooms are
    // told exactly what was booked. When no season is due, posted stays empty and nothing is sent.
    sandbox().players().transaction([&] {
        posted = endSeasonIfDue(sandbox(), m_book);
        for (const auto& [clubId, messages] : posted) {
            if (const Json* club = m_book.find(clubId))
                standings[clubId] = {{"category_id", club->at("category_id").get<int>()},
                                     {"league_points", club->at("league_points").get<double>()}};
        }
    });
    for (const auto& [clubId, messages] : posted) {
        // A club without an open room gets no push; its notices were posted to the book already.
        if (Room* room = findRoom(ClubBook::roomNameOf(clubId))) {
            room->setVariables(standings[clubId]);
            pushMessages(*room, messages);
        }
    }
}

} // namespace sandbox::clubs
