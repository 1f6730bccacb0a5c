#pragma once

#include "clubs/model/ClubVO.h"

#include <QDateTime>

class ClubChatMessageData;
class ClubChatMessageVO;
class ClubSeasonVO;

/// What is known of the clubs between visits of the club scene, for one sign-in.
class ClubModel {
public:
    static constexpr auto CLUB_VIEW_NAME = "club_system_2";

    explicit ClubModel(const Dict& loginReply);

    /// Also finds the player among the members. None leaves the club.
    void SetCurrentClub(std::shared_ptr<ClubVO> club);
    void UpdateDonationTimes();
    bool LowBalance(int donationSteps) const;
    bool IsAdmin() const;
    void AddMemebr(const std::shared_ptr<ClubMemberVO>& member);
    void RemoveMember(const QString& userID);

    /// The club's history. Messages that were pushed before it came are put behind it.
    void SetChatMessage(std::shared_ptr<ClubChatMessageData> history);
    void AddChatMessage(const ClubChatMessageData& pushed);
    std::shared_ptr<ClubChatMessageData> GetChatMessage() const { return ChatMessageData; }
    void RemoveChatMessage(qint64 id);

    bool IsOutdate() const { return GetLeftTime() <= 0; }
    /// Seconds until the season ends; 0 when there is no season.
    double GetLeftTime() const;

    /// Each is invalid unless the login reply names it.
    QDateTime SeasonEndTime;
    QDateTime SeasonStartTime;
    QDateTime SeasonNextEndTime;
    QDateTime SeasonNextStartTime;
    int JoinClubLevelLimit = 0;
    bool IsSeason = false;
    bool IsBlock = false;

    std::shared_ptr<ClubVO> CurrentClub;
    List<std::shared_ptr<ClubVO>> ClubVOs;
    std::shared_ptr<ClubChatMessageData> ChatMessageData;
    List<std::shared_ptr<ClubChatMessageVO>> AddChatMessageData;
    /// None until the first season reply.
    std::shared_ptr<ClubSeasonVO> ClubSeasonData;
    /// The page that the club scene opens on: "EventPage", or empty.
    QString m_DirectOpenPage;

    /// The same for every account, so they outlive a sign-in. The price lists are never null.
    static List<ClubLevelVO> ClubLevelVOs;
    static std::shared_ptr<IconSettingData> ClubIconSettingData;
    static std::shared_ptr<IconSettingData> ClubEmotionSettingData;
    /// The player's own, so each new model empties them.
    static List<int> PurchasedClubIcons;
    static List<int> PurchasedClubEmotions;

private:
    void storeEarlyMessages();
};
