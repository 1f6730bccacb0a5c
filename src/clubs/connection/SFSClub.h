#pragma once

#include "bingo/connection/SFSServer.h"

#include <deque>
#include <optional>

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
    /// Also gives up a request that stays unanswered for the time-out of the backend's requests.
    void FixedUpdate() override;

    // Zone requests
    void CallGetClubList();
    void CallGetMembers(qint64 clubId);
    /// Takes "name".
    void SearchClub(const Dict& search);
    /// Asks straight in or asks the owner, by the club's join type.
    void JoinClub(const ClubVO& club);
    /// Takes "name", "symbol_id", "guard_days", "type" and "describe", and gives the create's number, which its
    /// answer's event carries as "create".
    int CreateClub(const Dict& club);

    // Requests of the club's room
    /// Takes "symbol_id", "guard_days", "describe" and "join_type", which come back in the reply's event.
    void CallUpdateClub(const Dict& settings);
    void ExitClub();
    void KickMemeber(const QString& userId);
    void CallChangeMind(const QString& comment);
    /// Sends nothing while another donation is out, since each one is paid.
    void Donation(int times);
    bool isDonating() const;
    void CheckRequest(const QString& userId, bool agree);
    void BuyClubIcon(int iconId, bool inRoom);
    void BuyClubEmotion(int emotionId);

    /// A public line of the room, shown at once to the sender.
    void SendMessage(const QString& text);
    /// -1 for the player's own.
    void GetDonationNextTime(int userId) const;

    int CLUB_VERSION = 0;
    /// Every request has an end. Its answer, or else the time-out of the backend's requests, raises its reply's event
    /// once with "late" false; a time-out as a refusal ("result" false) whose "message" is `k_Unanswered`, and the
    /// error that the server can be shown to send for it as one whose "message" is `k_Failed`. The answer to a request
    /// already given up comes in the same event with "late" true: what it did is done, and nothing that a later
    /// request waits for is freed by it.
    static constexpr auto k_Unanswered = "club_request_unanswered";
    static constexpr auto k_Failed = "club_request_failed";

protected:
    void onConnection(const Event& event) override;
    /// Nothing more is answered on a lost line, whose own dialog tells of it: no time-out comes over that.
    void OnConnectionLost(const Event& event) override;
    void onLogin(const Event& event) override;
    void onExtnResponse(const Event& event) override;

private:
    /// The kinds of a purchase's "type".
    static constexpr int k_IconPurchase = 1;
    static constexpr int k_EmotionPurchase = 2;

    /// A request that the server has not answered, or has not answered in time.
    struct Out {
        int number = 0;
        /// The command of its answer.
        QString command;
        /// What its answer's event needs of what was asked.
        Dict asked;
        /// Seconds left to its answer; once given up, to the time when it is forgotten.
        float timeLeft = 0;
        bool isLive = true;
        /// Which watched request it was.
        int request = 0;
    };

    /// Sends a watched request, to the zone or to the room joined last, and gives its number.
    int send(const QString& command, const Object& parameters, bool toRoom, const Dict& asked = {});
    void callRoom(const QString& command, const Object& parameters = {}, const Dict& asked = {});
    bool hasLive(const QString& command = {}) const;
    /// Whether a purchase of this type of icon and this one is out and waited for.
    bool isBuying(int type, int id) const;
    /// Whether its answer writes the balances.
    static bool mayPay(const QString& command);
    /// The request that a reply answers, taken off; none for a push.
    std::optional<Out> takeAnswered(const QString& command, const Object& reply);
    bool answersOwnRequest(const Out& out, const Object& reply) const;
    void dispatch(const QString& command, const Object& reply);
    /// Whether the reply being dispatched answers no request still waited for.
    bool isLate() const { return !m_Answered || !m_Answered->isLive; }
    void runDeadlines();
    /// Ends a request unanswered, or refused by an error, through its refusal.
    void fail(const Out& out, const QString& message);
    void OnServerError(const Object& reply);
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

    bool m_IsClosed = false;
    /// Oldest first: nothing in a reply names its request, so it answers the oldest of its command.
    std::deque<Out> m_Out;
    int m_LastRequest = 0;
    /// The request that the reply being dispatched answers.
    const Out* m_Answered = nullptr;
    /// The player's chat lines whose echo has not come back yet.
    int m_LinesOut = 0;
    qint64 m_GetMembersClubID = 0;
};
