#pragma once

#include "clubs/model/ClubVO.h"

/// A league of clubs.
struct CategoryVO {
    explicit CategoryVO(const Dict& entry);

    QString ID;
    QString Name;
    QString RewardPer;
    QString ClubCount;
    QString TotalClubMembers;
    QString CurrentCategory;
    bool IsCurrentCategory;
};

/// The reward for a range of ranks.
struct RankVO {
    explicit RankVO(const Dict& entry);

    QString FromRank;
    QString ToRank;
    qint64 Reward;
    /// The range as it is shown: "2nd-10th", "<50th", ">51st".
    QString RankOrdinalStr;
};

/// The running club season. A later reply is assigned to the record that the pages already hold.
class ClubSeasonVO {
public:
    explicit ClubSeasonVO(const Dict& reply);

    QString SeasonEndTime;
    List<CategoryVO> CategoryList;
    List<std::shared_ptr<ClubVO>> ClubList;
    List<RankVO> RankList;

private:
    int positionOfCategory(int id) const;
};
