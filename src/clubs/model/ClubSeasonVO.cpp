/*
 * Reads a season reply into its categories, clubs and reward ranges. The categories must be parsed
 * before the clubs, because a club's movement is the distance between two places in the category
 * list. Range texts are prepared here, ready to be shown.
 */
#include "clubs/model/ClubSeasonVO.h"

#include "core/util/Utils.h"

namespace {

// A missing key, or one that holds no list, gives an empty result, and entries that are not tables
// are skipped.
List<Dict> tablesUnder(const Dict& reply, const QString& key)
{
    List<Dict> tables;
    for (const Value& entry : reply.get(key).tryArray().value_or(Array())) {
        if (entry.isDict())
            tables.push_back(entry.asDict());
    }
    return tables;
}

QString ordinal(const QString& rank)
{
    return Utils::FormatAddOrdinal(rank.toInt());
}

// An empty bound means that the range is open on that side; with both empty the text is empty too.
QString rangeText(const QString& from, const QString& to)
{
    if (from.isEmpty())
        return to.isEmpty() ? QString() : '<' + ordinal(to);
    return to.isEmpty() ? '>' + ordinal(from) : ordinal(from) + '-' + ordinal(to);
}

} // namespace

// IsCurrentCategory is computed from CurrentCategory, so it must stay declared after it: members
// are initialised in the order of declaration.
CategoryVO::CategoryVO(const Dict& entry)
    : ID(entry.get("id").text()), Name(entry.get("name").text()), RewardPer(entry.get("reward_per").text()),
      ClubCount(entry.get("club_count").text()), TotalClubMembers(entry.get("total_club_members").text()),
      CurrentCategory(entry.get("current_category").text()), IsCurrentCategory(CurrentCategory == "1")
{
}

// RankOrdinalStr reads both bounds and therefore has to be declared after them. A reward that is
// not a number counts as 0.
RankVO::RankVO(const Dict& entry)
    : FromRank(entry.get("from_rank").text()), ToRank(entry.get("to_rank").text()),
      Reward(entry.get("reward").tryLong().value_or(0)), RankOrdinalStr(rangeText(FromRank, ToRank))
{
}

ClubSeasonVO::ClubSeasonVO(const Dict& reply) : SeasonEndTime(reply.get("season_end_time").text())
{
    for (const Dict& entry : tablesUnder(reply, "category_list"))
        CategoryList.emplace_back(entry);
    for (const Dict& entry : tablesUnder(reply, "club_list")) {
        const auto club = ClubVO::ParsePHPObject(entry);
        // Replaces any UpOrDown read from the reply. A club now at place 2 that is heading for
        // place 1 gets 1 - 2 = -1; equal places give 0.
        club->UpOrDown = positionOfCategory(club->coming_soon_category_id) - positionOfCategory(club->category_id);
        ClubList.push_back(club);
    }
    for (const Dict& entry : tablesUnder(reply, "rank_list"))
        RankList.emplace_back(entry);
}

int ClubSeasonVO::positionOfCategory(int id) const
{
    // Category ids are kept as text, so the number is converted before comparing. An unknown id
    // counts as place -1, just before the first category.
    const auto found = std::ranges::find(CategoryList, QString::number(id), &CategoryVO::ID);
    return found == CategoryList.end() ? -1 : static_cast<int>(found - CategoryList.begin());
}
