// The clubs as the sandbox keeps them: one document that belongs to no player, with every club, its members, its join
// requests and its chat, and who may join what. It holds the rules of membership; the zone speaks them.
#pragma once

#include "sandbox/frame/Json.h"
#include "sandbox/frame/Players.h"

namespace sandbox {

class Sandbox;

namespace clubs {

enum class JoinType { Join = 1, Request = 2 };

/// Message types of the chat, as the client knows them.
enum class Notice {
    RequestJoinClub = 1,
    Purchase = 2,
    EventReachGoal = 4,
    SeasonEnded = 5,
    Normal = 6,
    FirstJoinClub = 8,
    Donate = 9,
    ClubLevelUp = 10,
    EventCompleted = 11,
    ClubCategoryChanged = 12,
    KickedByAdmin = 14,
    ExitClub = 15,
    RejectJoinClub = 16,
    AgreedJoinClub = 17,
    AlreadyJoinedOtherClub = 18,
};

/// Someone who can be a member: a player, or a robot.
struct Person {
    QString id;
    QString name;
    int level = 1;
    bool isRobot = false;
};

/// Every call needs a transaction of the players, and each one that changes the book is refused whole by throwing
/// `Refusal` with the key of the client's error text.
class ClubBook {
public:
    ClubBook(Sandbox& sandbox);

    /// The clubs of the fixture's seed, made once in the life of the database.
    void seed(const std::function<Person()>& newRobot);

    Json* find(qint64 clubId);
    const Json& clubs() { return document()["clubs"]; }
    /// 0 when in none.
    qint64 clubOf(const QString& userId);
    static QString roomNameOf(qint64 clubId) { return QString("club_%1").arg(clubId); }
    static qint64 idOfRoom(const QString& roomName);

    qint64 create(const Person& founder, const QString& name, int symbolId, int guardDays, int joinType,
                  const QString& describe);
    /// Adds the member straight away, by the club's own rules.
    Json& join(qint64 clubId, const Person& person);
    void request(qint64 clubId, const Person& person);
    /// The new member's entry; null for a refusal, which only forgets the request; {"refusal": key} for an applicant
    /// who has joined another club meanwhile.
    Json decide(qint64 clubId, const QString& deciderId, const QString& applicantId, bool agree);
    /// The owner leaves only alone, and the club closes; the result says whether it did.
    bool leave(qint64 clubId, const QString& userId);
    void kick(qint64 clubId, const QString& ownerId, const QString& memberId);
    void comment(qint64 clubId, const QString& userId, const QString& text);
    /// Only the owner changes the icon, which must be free or bought, the description, the guard days, which must
    /// be offered, and the join type; the name stays.
    void update(qint64 clubId, const Player& owner, int symbolId, int guardDays, int joinType, const QString& describe);

    /// Adds a chat message and gives it. `fields` adds to the defaults (text in four languages for a notice).
    Json& post(qint64 clubId, Notice type, const Person& from, Json fields = Json::object());
    Json& say(qint64 clubId, const Person& from, const QString& text);

    bool isFull(const Json& club);
    int maxMembers(const Json& club);
    /// Raises the level while the donation total reaches the next level's.
    void levelUp(Json& club);
    Json* memberOf(Json& club, const QString& userId);
    /// Whether a list holds the value.
    static bool holds(const Json& list, const Json& value) { return std::ranges::find(list, value) != list.end(); }
    std::vector<QString> pendingRequests(qint64 clubId);

    // The club's event, in ClubEvents.cpp: one race at a time, for the week.
    /// Starts the week's event when the club has none or its last has ended. Call it before taking references into
    /// the club, whose record it may grow.
    void renewEvent(Json& club);
    /// Adds to the club's current event (when `gameId` is its game), the club and the member; gives the indexes of
    /// the goals that this reached, in order. A reached goal also adds its club reward to the club.
    std::vector<int> addLeaguePoints(Json& club, const QString& memberId, int gameId, qint64 points);
    /// What each member gets for reaching a goal.
    qint64 goalCoins(const Json& goal);
    smartfox::Array eventList(const Json& club);
    smartfox::Array eventLeaguePoints(const Json& club);

    /// The forms the client reads.
    Json listing(const Json& club);
    smartfox::Object roomVariables(const Json& club);
    smartfox::Object memberRecord(const Json& member);

private:
    Json& document();
    Json& clubAt(qint64 clubId);
    void checkMayJoin(const Json& club, const QString& userId);
    Json& addMember(Json& club, const Person& person);
    void removeMember(Json& club, const QString& userId);
    void markRequestDecided(Json& club, const QString& applicantId);
    const Json& rules();

    Sandbox& m_sandbox;
};

} // namespace clubs
} // namespace sandbox
