/*
 * Builds clubs, level rows and events from the club server's objects, and clubs also from the
 * backend's tables. It keeps a club's member list consistent as well: whoever enters the list gets
 * a role from owner_id and a rank from the place in the list. Level rows, price lists and
 * purchases are not stored in a club but looked up in ClubModel's static lists.
 */
#include "clubs/model/ClubVO.h"

#include "clubs/model/ClubFields.h"
#include "clubs/model/ClubModel.h"
#include "core/diagnostics/QA.h"
#include "core/util/ServerRecords.h"

namespace {

// Shared by both sources, so a key added here is read from either. Members are not handled here,
// because only the club server's path parses them.
std::shared_ptr<ClubVO> clubOf(const ClubFields& fields)
{
    auto club = std::make_shared<ClubVO>();
    fields.read("id", club->id);
    fields.read("hash", club->hash);
    fields.read("name", club->name);
    fields.read("des", club->des);
    fields.read("level", club->level);
    fields.read("donation", club->donation);
    fields.read("league_points", club->league_points);
    fields.read("symbol_id", club->symbol_id);
    fields.read("guard_days", club->guard_days);
    fields.read("type", club->type);
    fields.read("owner_id", club->owner_id);
    fields.read("current_members", club->current_members);
    fields.read("max_members", club->max_members);
    fields.read("category_id", club->category_id);
    fields.read("current_club", club->current_club);
    fields.read("donation_base_coins", club->donation_base_coins);
    fields.read("max_donation", club->max_donation);
    fields.read("max_donation_times_24_hours", club->max_donation_times_24_hours);
    fields.read("rank", club->rank);
    fields.read("coming_soon_category_id", club->coming_soon_category_id);
    fields.read("UpOrDown", club->UpOrDown);
    return club;
}

std::optional<ClubLevelVO> rowOfLevel(int level)
{
    // Searches by the level's number, not by position, so the rows may be in any order. Until the
    // rows are loaded, or for a level without one, the result is empty. The row is returned as a
    // copy.
    const auto row = std::ranges::find(ClubModel::ClubLevelVOs, level, &ClubLevelVO::level);
    return row == ClubModel::ClubLevelVOs.end() ? std::nullopt : std::optional(*row);
}

} // namespace

ClubLevelVO ClubLevelVO::ParseSFSObject(const smartfox::Object& object)
{
    const ClubFields fields(object);
    ClubLevelVO row;
    fields.read("donation", row.donation);
    fields.read("level", row.level);
    fields.read("max_members", row.max_members);
    return row;
}

ClubEventVO ClubEventVO::ParseSFSObject(const smartfox::Object& object)
{
    QA::Log("event vo: " + object.toJson());
    const ClubFields fields(object);
    ClubEventVO event;
    fields.read("id", event.id);
    fields.read("game_id", event.game_id);
    fields.read("target_league_points", event.target_league_points);
    fields.read("current_league_points", event.current_league_points);
    fields.read("start_time", event.start_time);
    fields.read("end_time", event.end_time);
    fields.read("is_active", event.is_active);
    fields.read("current_reached_goal", event.current_reached_goal);
    for (const Value& entry : fields.list("goals")) {
        const ClubFields goalFields(entry);
        // The reference is used only within this turn: the next emplace_back may move the goals in
        // memory.
        Goal& goal = event.goals.emplace_back();
        goalFields.read("value", goal.value);
        goalFields.read("club_reward_league_points", goal.club_reward_league_points);
        goalFields.read("user_reward_coins", goal.user_reward_coins);
    }
    return event;
}

std::shared_ptr<ClubVO> ClubVO::ParseSFSObject(const smartfox::Object& object)
{
    auto club = clubOf(ClubFields(object));
    MemberList members;
    for (const smartfox::Data& member : arrayOrEmpty(object, "members"))
        members.push_back(ClubMemberVO::ParseSFSObject(member.asObject()));
    // The owner's id has been read by clubOf at this point, which SetMembers needs to tell the
    // admin from the others.
    club->SetMembers(std::move(members));
    return club;
}

std::shared_ptr<ClubVO> ClubVO::ParsePHPObject(const Dict& entry)
{
    const ClubFields fields(entry);
    auto club = clubOf(fields);
    // The backend's name for the type is "join_type". It is read after "type", so it wins when a
    // table holds both.
    fields.read("join_type", club->type);
    return club;
}

// Defined in the source file because ClubModel.h itself includes ClubVO.h. The pointer is shared,
// so changes made through it reach the one list.
std::shared_ptr<IconSettingData> ClubVO::ClubIconSettingData()
{
    return ClubModel::ClubIconSettingData;
}

std::shared_ptr<IconSettingData> ClubVO::EmotionSettingData()
{
    return ClubModel::ClubEmotionSettingData;
}

const List<int>& ClubVO::PurchasedClubIcons()
{
    // A reference to the static list, not a copy: it is emptied under its holder when a new
    // ClubModel is made.
    return ClubModel::PurchasedClubIcons;
}

const List<int>& ClubVO::PurchasedClubEmotions()
{
    return ClubModel::PurchasedClubEmotions;
}

void ClubVO::SetMembers(MemberList members)
{
    // Replaces the whole list. Roles depend on owner_id, ranks on the order that InitRank
    // produces.
    Members = std::move(members);
    for (const auto& member : Members)
        giveRole(*member);
    InitRank();
}

void ClubVO::InitRank()
{
    // Highest points first, and the stable sort keeps members with equal points in their earlier
    // order. Points of 50, 80 and 80 give ranks 3, 1 and 2: a tie is not given a common rank.
    std::ranges::stable_sort(Members, std::greater(), &ClubMemberVO::league_points);
    numberMembers();
}

void ClubVO::AddMemebr(const std::shared_ptr<ClubMemberVO>& member)
{
    // The newcomer goes to the end whatever their points: in a club of 10 they get rank 11, until
    // InitRank sorts again. The member must not be null.
    Members.push_back(member);
    member->SetRank(Members.count());
    giveRole(*member);
}

void ClubVO::RemoveMember(const QString& userID)
{
    Members.removeOne(GetClubMemberInfo(userID));
    // Closes the gap without sorting. When rank 2 of 4 leaves, the members ranked 3 and 4 become 2
    // and 3.
    numberMembers();
}

std::shared_ptr<ClubMemberVO> ClubVO::GetClubMemberInfo(const QString& userID) const
{
    return Members.firstWhere([&](const auto& member) { return member->user_id == userID; });
}

void ClubVO::UpdateData(const ClubVO& other)
{
    // Copies into the existing object, so whoever holds this club sees the new values. Members,
    // Self, the owner and the ids of club and category stay as they were, so roles and ranks need
    // no new pass.
    symbol_id = other.symbol_id;
    donation = other.donation;
    league_points = other.league_points;
    des = other.des;
    level = other.level;
    guard_days = other.guard_days;
    type = other.type;
    current_members = other.current_members;
    max_members = other.max_members;
}

std::optional<ClubLevelVO> ClubVO::CurrentLevelVO() const
{
    return rowOfLevel(level);
}

std::optional<ClubLevelVO> ClubVO::NextLevelVO() const
{
    // At level 5 this looks for the row of level 6; at the highest level listed there is none and
    // the result is empty.
    return rowOfLevel(level + 1);
}

void ClubVO::giveRole(ClubMemberVO& member) const
{
    // Sets the role both ways, so the Admin default of a freshly parsed member does not survive
    // for anyone but the owner.
    member.Role = member.user_id == owner_id ? ClubMemberVO::ClubRole::Admin : ClubMemberVO::ClubRole::Member;
}

void ClubVO::numberMembers()
{
    for (int place = 0; place < Members.count(); ++place)
        Members[place]->SetRank(place + 1);
}
