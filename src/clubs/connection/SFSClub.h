#pragma once

#include "bingo/connection/SFSServer.h"

#include <deque>

class ClubVO;

/// The link to the club server, one for each visit of the club scene. It sends the club requests and turns every reply,
/// push, variable change and chat line into one bus event; the club's state lives in the model and the scene.
///
/// Records in the events' tables: "clubVO" and "club" a `std::shared_ptr<ClubVO>`, "clubList" a
/// `List<std::shared_ptr<ClubVO>>`, "members" a `ClubVO::MemberList`, "memberInfo" and "memberData" a
/// `std::shared_ptr<ClubMemberVO>`, "message" and "messages" a `std::shared_ptr<ClubChatMessageData>`, "clubLevels" a
/// `List<ClubLevelVO>`, "clubEvents" a `List<ClubEventVO>`, the purchased lists and "guardDays" a `List<int>`, "events"
/// a `QMap<int, qint64>`, and the price lists their `smartfox::Array`.
class SFSClub : public SFSServer {
public:
    static constexpr auto ZONE = "VevAdez";
    static constexpr auto JOIN_ZONE = "onJoinZone";
    static constexpr auto JOIN_ROOM = "on_user_join_club";
    static constexpr auto GET_CLUB_LIST = "get_club_list";
    static constexpr auto GET_MEMBER_LIST = "get_member_list";
    static constexpr auto SEARCH_CLUB = "search_club";
    static constexpr auto CREATE_CLUB = "create_vip_club";
    static constexpr auto UPDATE_CLUB = "update_club_info";
    static constexpr auto JOIN_CLUB = "direct_join_club";
    static constexpr auto EXIT_CLUB = "exit_club";
    static constexpr auto REQUEST_JOIN_CLUB = "request_join_club";
    static constexpr auto CHECK_REQUEST = "agree_request";
    static constexpr auto REQUEST_CALLBACK = "notice_request_user";
    static constexpr auto KICK_MEMBER = "admin_kick_member";
    static constexpr auto CHANGE_MIND = "comment";
    static constexpr auto DONATION = "donation";
    static constexpr auto TIMELY_MESSAGES = "timely_messages";
    static constexpr auto UPDATE_CLUB_STATUS = "update_club_status";
    static constexpr auto PURCHASE_ICON = "purchase_icon";

    SFSClub();

    void Init(const Dict& initiationConfigurations) override;
    /// Once: the scene and its home button may both close it.
    void Disconnect() override;
    /// Also gives up a create that stays unanswered for the time-out of the backend's requests.
    void FixedUpdate() override;

    // Zone requests
    void CallGetClubList();
    void CallGetMembers(qint64 clubId);
    /// Takes "name".
    void SearchClub(const Dict& search);
    /// Asks straight in or asks the owner, by the club's join type.
    void JoinClub(const ClubVO& club);
    /// Takes "name", "symbol_id", "guard_days", "type" and "describe", and gives the create's number. Its answer, or
    /// its time-out, comes as `ServerCreateClubEvent` with that number as "create"; at a time-out its "message" is
    /// `k_CreateUnanswered`. The answer to a create already given up at its time-out has "late" true.
    int CreateClub(const Dict& club);

    // Requests of the club's room
    /// Takes "symbol_id", "guard_days", "describe" and "join_type", which come back in the reply's event.
    void CallUpdateClub(const Dict& settings);
    void ExitClub();
    void KickMemeber(const QString& userId);
    void CallChangeMind(const QString& comment);
    /// Sends nothing while another donation is out, since each one is paid.
    void Donation(int times);
    bool isDonating() const { return m_IsDonating; }
    void CheckRequest(const QString& userId, bool agree);
    void BuyClubIcon(int iconId, bool inRoom);
    void BuyClubEmotion(int emotionId);

    /// A public line of the room, shown at once to the sender.
    void SendMessage(const QString& text);
    /// -1 for the player's own.
    void GetDonationNextTime(int userId) const;

    int CLUB_VERSION = 0;
    /// The text key of a create that the server left unanswered.
    static constexpr auto k_CreateUnanswered = "club_create_unanswered";

protected:
    void onConnection(const Event& event) override;
    void onLogin(const Event& event) override;
    void onExtnResponse(const Event& event) override;

private:
    /// The kinds of a purchase's "type".
    static constexpr int k_IconPurchase = 1;
    static constexpr int k_EmotionPurchase = 2;

    void callRoom(const QString& command, const Object& parameters = {});
    void dispatch(const QString& command, const Object& reply);
    void OnRoomVarsUpdate(const Event& event);
    void OnUserVarsUpdate(const Event& event);
    void OnPublicMessage(const Event& event);
    void OnUserEnterRoom(const Event& event);
    void OnUserExitRoom(const Event& event);

    void OnJoinZone(const Object& reply);
    void OnJoinClubRoom(const Object& reply);
    void OnCreateClub(const Object& reply);
    void OnJoinClub(const Object& reply);
    void OnRequestJoinClub(const Object& reply);
    void OnCheckRequest(const Object& reply);
    void OnConfirmRequest(const Object& reply);
    void OnDonation(const Object& reply);
    void OnUpdateClub(const Object& reply);
    void OnPurchase(const Object& reply);
    void OnTimelyMessages(const Object& reply);

    void runCreateTimeout();

    bool m_IsClosed = false;
    bool m_IsDonating = false;
    /// A create that the server has not answered yet.
    struct Create {
        int number = 0;
        /// Seconds left to its answer; none once it was given up.
        std::optional<float> timeLeft;
        /// Which watched request it was.
        int request = 0;
    };
    /// Oldest first, since an answer is taken as that of the oldest: nothing in it tells the creates apart.
    std::deque<Create> m_Creates;
    int m_LastCreate = 0;
    qint64 m_GetMembersClubID = 0;
    std::optional<Dict> m_UpdateClubInfo;
    /// The icons whose purchase is out: each is asked for once until its answer.
    QSet<int> m_IconsBeingBought;
};
