/*
 * Builds a member's record from the club server's object and supplies a name and a joining date
 * where the server gives none. Role and Rank are not filled here: they keep their defaults, Admin
 * and 0, until ClubVO places the member in a club.
 */
#include "clubs/model/ClubMemberVO.h"

#include "clubs/model/ClubFields.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/util/DateText.h"
#include "engine/time/Time.h"

std::shared_ptr<ClubMemberVO> ClubMemberVO::ParseSFSObject(const smartfox::Object& object)
{
    const ClubFields fields(object);
    auto member = std::make_shared<ClubMemberVO>();
    fields.read("user_id", member->user_id);
    fields.read("name", member->name);
    fields.read("external_uid", member->external_uid);
    fields.read("level", member->level);
    fields.read("multiplier", member->multiplier);
    fields.read("soft_money", member->soft_money);
    fields.read("platform", member->platform);
    fields.read("platformId", member->platformId);
    fields.read("pic", member->pic);
    fields.read("donation", member->donation);
    fields.read("league_points", member->league_points);
    fields.read("today_donation", member->today_donation);
    fields.read("first_joined_time", member->first_joined_time);
    fields.read("comment", member->comment);
    // An entry that is not a number becomes 0 and is not dropped, so the list keeps its length and
    // order.
    for (const Value& game : fields.list("favorite_games"))
        member->favorite_games.push_back(game.tryInt().value_or(0));

    // Must follow the reading of user_id, from which the substitute name is made.
    member->name = displayName(member->name, member->user_id);
    if (member->first_joined_time.isEmpty()) {
        QA::LogError("ClubMemberVO ParseSFSObject no first_joined_time");
        // The current local time stands in for the missing date, so the field is not left empty;
        // the log entry is the only sign of the substitution.
        member->first_joined_time = DateText::invariant(Time::localNow());
    }
    return member;
}

QString ClubMemberVO::displayName(const QString& name, const QString& userId)
{
    // The id "123456" without a name gives the localized guest word followed by "3456". An id
    // shorter than four characters is used whole.
    return name.isEmpty() ? Localization::Localize("guest_login") + userId.right(4) : name;
}
