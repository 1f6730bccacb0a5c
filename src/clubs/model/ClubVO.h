// A club, its level table and its events. The fields in lower case are named after their keys on the wire.
#pragma once

#include "clubs/model/ClubMemberVO.h"
#include "engine/base/Value.h"

class IconSettingData;

/// One row of the level table.
struct ClubLevelVO {
    static ClubLevelVO ParseSFSObject(const smartfox::Object& object);

    /// The donation total that the level needs.
    int donation = 0;
    int level = 0;
    int max_members = 0;
};

struct ClubEventVO {
    struct Goal {
        int value = 0;
        int club_reward_league_points = 0;
        int user_reward_coins = 0;
    };

    static ClubEventVO ParseSFSObject(const smartfox::Object& object);

    int id = 0;
    int game_id = 0;
    qint64 target_league_points = 0;
    qint64 current_league_points = 0;
    QString start_time;
    QString end_time;
    bool is_active = false;
    int current_reached_goal = 0;
    List<Goal> goals;
};

class ClubVO {
public:
    enum class InviteType { Join = 1, Invite = 2 };
    using MemberList = List<std::shared_ptr<ClubMemberVO>>;

    /// From the club server, with its members.
    static std::shared_ptr<ClubVO> ParseSFSObject(const smartfox::Object& object);
    /// From the backend's season ranking.
    static std::shared_ptr<ClubVO> ParsePHPObject(const Dict& entry);

    static std::shared_ptr<IconSettingData> ClubIconSettingData();
    static std::shared_ptr<IconSettingData> EmotionSettingData();
    static const List<int>& PurchasedClubIcons();
    static const List<int>& PurchasedClubEmotions();

    /// Gives the members their roles, and ranks them.
    void SetMembers(MemberList members);
    /// Sorts the members by league points, highest first.
    void InitRank();
    void AddMemebr(const std::shared_ptr<ClubMemberVO>& member);
    void RemoveMember(const QString& userID);
    std::shared_ptr<ClubMemberVO> GetClubMemberInfo(const QString& userID) const;
    int CurrentMemberAmount() const { return Members.empty() ? current_members : Members.count(); }

    /// Takes over what can change; the id, name, owner and members stay.
    void UpdateData(const ClubVO& other);
    std::optional<ClubLevelVO> CurrentLevelVO() const;
    /// Nothing at the top level.
    std::optional<ClubLevelVO> NextLevelVO() const;
    InviteType GetInviteType() const { return static_cast<InviteType>(type); }

    qint64 id = 0;
    QString hash;
    QString name;
    QString des;
    int level = 0;
    qint64 donation = 0;
    qint64 league_points = 0;
    int symbol_id = 0;
    int guard_days = 0;
    int type = 0;
    QString owner_id;
    int current_members = 0;
    int max_members = 0;
    int category_id = 0;
    /// In a season ranking, "1" marks the player's own club.
    QString current_club;
    int donation_base_coins = 0;
    int max_donation = 0;
    int max_donation_times_24_hours = 0;
    int rank = 0;
    int coming_soon_category_id = 0;
    /// Above 0 the club is heading up a category, below 0 down.
    int UpOrDown = 0;

    MemberList Members;
    /// The player's own record, and what one donation step costs the player.
    std::shared_ptr<ClubMemberVO> Self;
    double SelfDoantionValue = 0;

private:
    void giveRole(ClubMemberVO& member) const;
    void numberMembers();
};
