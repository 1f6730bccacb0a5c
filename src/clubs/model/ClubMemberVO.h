#pragma once

#include "engine/base/List.h"
#include "engine/scene/Sprite.h"

namespace smartfox {
class Object;
}

/// A member of a club. The fields in lower case are named after their keys on the wire.
class ClubMemberVO {
public:
    enum class ClubRole { Admin, Member };

    static std::shared_ptr<ClubMemberVO> ParseSFSObject(const smartfox::Object& object);
    /// `name`, or for a player without one, "Guest" and the end of the id.
    static QString displayName(const QString& name, const QString& userId);

    void SetRank(int rank) { Rank = rank; }
    int GetCountryId() const { return 0; }

    QString user_id;
    QString name;
    QString external_uid;
    int level = 0;
    /// Of the member's donation step.
    double multiplier = 0;
    qint64 soft_money = 0;
    QString platform;
    QString platformId;
    QString pic;
    qint64 donation = 0;
    qint64 league_points = 0;
    /// Donation steps made in the current 24 hours.
    int today_donation = 0;
    List<int> favorite_games;
    QString first_joined_time;
    QString comment;

    Sprite UserAvatar;
    ClubRole Role = ClubRole::Admin;
    /// From 1.
    int Rank = 0;
    /// Known only for the player's own record.
    int LeftDonationTimes = 0;
    bool IsOnline = false;
    QString NextDonationTime;
};
