// The game-server zone of the clubs.
#pragma once

#include "sandbox/clubs/ClubBook.h"
#include "sandbox/game/Zone.h"

namespace sandbox::clubs {

/// Each club has a room while a player is in it, with its robot members; those who are in no club stay in the zone.
class ClubZone : public Zone {
public:
    explicit ClubZone(const ZoneSetup& setup);

    ClubBook& book() { return m_book; }
    /// A robot member buys a package, which holds a reward for every player of the club.
    void buyPackage(qint64 clubId, const QString& robotId);
    /// League points that a member earns, for the club's event, the club and the member; a goal reached tells the
    /// room and holds its coins for every player of the club.
    void scoreLeaguePoints(qint64 clubId, const QString& memberId, int gameId, qint64 points);

private:
    void onLogin(User& user, const Object& params) override;
    void afterLogin(User& user) override;
    void onJoin(User& user, Room& room) override;
    void afterJoin(User& user, Room& room) override;
    void afterLeave(User& user, Room& room) override;
    bool onPublicMessage(User& sender, Room& room, const QString& text) override;

    void serve(const QString& command, void (ClubZone::*handler)(const Request&));
    void listClubs(const Request& request);
    void searchClubs(const Request& request);
    void listMembers(const Request& request);
    void createClub(const Request& request);
    void joinClub(const Request& request);
    void requestToJoin(const Request& request);
    void decideRequest(const Request& request);
    void exitClub(const Request& request);
    void kickMember(const Request& request);
    void comment(const Request& request);
    void purchaseIcon(const Request& request);
    void updateClub(const Request& request);

    // Donations, in ClubDonations.cpp
    struct DonationPeriod {
        qint64 start = 0;
        int made = 0;
        int left = 0;
    };
    DonationPeriod donationPeriod(const Player& player, const Json& club) const;
    /// The donor's own variables, as the client reads its steps left and its next donation time.
    static Object donationVariables(const Player& player, const DonationPeriod& period);
    void donate(const Request& request);
    /// Tells a donor still in the room that the day's donations are back, with the balance.
    void bringDonationsBack(Room& room, const QString& userId, qint64 at);

    bool attempt(const Request& request, Object refusal, const std::function<void()>& change,
                 const char* resultKey = "result");
    qint64 clubIdOf(const Request& request) const;
    void tellOfRequest(qint64 clubId, const Person& applicant);
    void settleRequest(qint64 clubId, const QString& ownerId, const QString& applicantId, bool agree,
                       const Request* request);
    void announceMember(qint64 clubId, const Object& member, const QString& command, const User* newcomer);

    Room& roomOf(qint64 clubId);
    void closeRoom(Room& room);
    void refreshRoom(qint64 clubId);
    Array historyFor(const Json& club, const QString& viewerId) const;
    static Object messageFor(const Json& message, const Player& viewer);
    void pushMessages(Room& room, const std::vector<Json>& messages, const Object& extra = {},
                      const User* except = nullptr);
    /// The club's last messages; needs a transaction.
    std::vector<Json> messagesSince(qint64 clubId, std::size_t count);
    Object purchasedIcons(const QString& playerId) const;

    /// Ends the week's season when it is due, and tells the clubs' open rooms; in ClubSeason.cpp.
    void endSeason();

    // The robots, in ClubRobots.cpp
    void startRobots(Room& room, qint64 clubId);
    void letRobotChat(Room& room, qint64 clubId);
    void letRobotComeOrGo(Room& room, qint64 clubId);
    void letRobotApply(qint64 clubId);
    /// A robot's points, in turn, while the club's event has goals left; the next turn waits for the next event.
    void scheduleRobotScore(Room& room, qint64 clubId, qint64 delayMs);
    /// Gives the milliseconds until the next turn.
    qint64 letRobotScore(qint64 clubId);

    const Json& rules() const;
    Person newRobot();
    Person personOf(const User& user) const;

    ClubBook m_book;
};

} // namespace sandbox::clubs
