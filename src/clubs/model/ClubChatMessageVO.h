// The messages of the club chat.
#pragma once

#include "engine/base/List.h"
#include "smartfox/Data.h"

#include <memory>

class ClubMemberVO;

/// The placeholders that chat texts carry.
namespace ClubChatConstant {
/// Is never replaced: it marks a member's message as an emotion.
inline constexpr auto KeyEmotion = "[@#Emotion]";
inline constexpr auto KeyName = "[name]";
inline constexpr auto KeyEventName = "[event_name]";
inline constexpr auto KeyGoalNumber = "[goal_number]";
inline constexpr auto KeyDonateTimes = "[donate_times]";
inline constexpr auto KeyNumber = "[number]";
inline constexpr auto KeyMaxNumber = "[max_number]";
inline constexpr auto KeyDayNumber = "[day_number]";
inline constexpr auto KeyCoinsNumber = "[coins_number]";
inline constexpr auto KeyLeagueNumber = "[league_number]";
inline constexpr auto KeyLevel = "[level]";
inline constexpr auto KeyMemberRank = "[member_rank]";
inline constexpr auto KeyClubRank = "[club_rank]";
inline constexpr auto KeyClubCategory = "[club_category]";
inline constexpr auto KeyIcon = "[icon]";
inline constexpr auto KeyGameName = "[game_name]";
inline constexpr auto KeyDonationNumber = "[donation_number]";
inline constexpr auto KeyCategoryIcon = "[category_icon]";
} // namespace ClubChatConstant

/// What a member typed, or a notice of the club server.
class ClubChatMessageVO {
public:
    enum class EMessageType {
        RequestJoinClub = 1,
        Purchase,
        WonJackpot,
        EventReachGoal,
        SeasonEnded,
        Normal,
        SeasonOver,
        FirstJoinClub,
        Donate,
        ClubLevelUp,
        EventCompleted,
        ClubCategoryChanged,
        FinishedDailyMission,
        KickedByAdmin,
        ExitClub,
        RejectJoinCLub,
        AgreedJoinClub,
        AlreadyJoinedOtherClub,
        GlobalMSG,
        GeneralMSG,
    };

    /// A key that the server leaves out reads as empty or 0.
    explicit ClubChatMessageVO(const smartfox::Object& data);
    ClubChatMessageVO(QString formUserId, QString message);

    QString GetMessage() const { return ContentType == EMessageType::Normal ? Message : MessageNow; }
    /// The notice's title and, where it has one, its body.
    QStringList GetMessageList() const { return MessageNow.split("--"); }
    bool GetIsCollected(const QString& userId) const { return AlreadyCollectedBonusUsers.contains(userId); }

    qint64 Id = 0;
    QString FromUserId;
    QString FromUserName;
    QString ToUserId;
    int SContentType = 0;
    EMessageType ContentType = EMessageType::Normal;
    QString Message;
    QString MessageEn;
    QString MessagePt;
    QString MessageEs;
    QString MessagePh;
    /// The notice in the language that was current when it arrived.
    QString MessageNow;
    /// The join request was decided, or the reward collected.
    bool IsConfirm = false;
    int ChipsPrice = 0;
    /// Coins to collect.
    int BonusAmount = 0;
    QString Time;
    QString EventId;
    QString GameId;
    QString GoalNumber;
    QString MaxNumber;
    QString DonateTimes;
    QString Level;
    QString MemberRank;
    QString ClubRank;
    QString ClubCategory;
    /// Of a category change: 10 up, 11 kept, 12 down.
    int MessageTemplateId = 0;
    int OriginalCategoryId = 0;
    bool IsCollected = false;
    /// The applicant of a join request.
    std::shared_ptr<ClubMemberVO> ClubMemberVo;
    QStringList AlreadyCollectedBonusUsers;

private:
    QString noticeInCurrentLanguage() const;
};

/// A run of messages, oldest first.
class ClubChatMessageData {
public:
    explicit ClubChatMessageData(const smartfox::Array& messages = {});

    void SetClubMemberVO(const std::shared_ptr<ClubMemberVO>& member);
    void Add(const ClubChatMessageData& more);
    void Remove(qint64 id);
    std::shared_ptr<ClubChatMessageVO> GetMessageForId(qint64 id) const;

    List<std::shared_ptr<ClubChatMessageVO>> MessageList;
    std::shared_ptr<ClubMemberVO> ClubMemberVo;
};
