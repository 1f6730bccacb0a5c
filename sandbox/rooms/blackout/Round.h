// One Blackout round in a room of its own, from the deal to the awards.
#pragma once

#include "sandbox/game/Zone.h"
#include "sandbox/rooms/blackout/Seat.h"

#include <list>

namespace sandbox::blackout {

/// The lobby lists the Blackout rooms under this game.
inline constexpr int k_BlackoutGameId = 50;

struct Ticket {
    qint64 price = 0;
    /// What the winner of a full table gets.
    qint64 prize = 0;
};

/// The trophies that each player may lose. The client counts a gain only back in the lobby, and a loss at once; so what
/// was won since the login is not at stake, and both sides arrive at the same number.
using TrophiesAtStake = std::map<QString, qint64>;

/// The player's latest rounds, newest first, as the client reads them.
Array pastRounds(Sandbox& sandbox, const QString& playerId);
/// Notes that an award was seen. It has been paid already.
bool markCollected(Sandbox& sandbox, const QString& playerId, const QString& roundId);

class Round {
public:
    /// `userNames` are players and robots of the zone. The players are still to join the room, and to pay.
    Round(Zone& zone, const QString& roomName, Ticket ticket, const QStringList& userNames, TrophiesAtStake& atStake);

    Room& room() const { return m_room; }
    bool awaits(const User& user) const;
    /// It is over, or everybody has gone, and no player is left in the room.
    bool isDeserted() const { return m_phase == Phase::Over && !m_room.hasPlayers(); }

    void welcome(User& user);
    /// A player who leaves forfeits the ticket and the awards.
    void dismiss(const User& user);
    /// "buyCard", "numberSelect", "bingo", "usePowerUp" or "triggerPowerUp".
    void serve(User& user, const QString& command, const Object& params);

private:
    enum class Phase { Gathering, CountingDown, Playing, Over };

    struct Entrant {
        QString name;
        bool isRobot;
        Seat seat;
        bool hasPaid = false;
        bool hasLeft = false;
        size_t ballsSent = 0;
        bool isListedAsOver = false;
        /// A robot's next moves, by the time on its own clock.
        std::multimap<int, std::function<void()>> plans = {};
        int clockMs = 0;
    };
    struct Award {
        qint64 coins = 0;
        int trophies = 0;
    };

    Entrant* entrant(const QString& name);
    void sell(User& user, Entrant& buyer);
    void dealIfAllHavePaid();
    void deal();
    void countDown(int seconds);
    void tick();
    void play(Entrant& entrant, const QString& command, const Object& params);
    void sendBalls(Entrant& entrant);
    void announceFinishers();
    void settle();
    Award awardFor(int place, int sharers) const;
    Award pay(const Entrant& entrant, Award award);
    Object lineOf(const Entrant& entrant, Award award) const;

    // RoundRobots.cpp
    void runRobot(Entrant& robot, int milliseconds);
    void planDaub(Entrant& robot, int ball);
    void usePowerUp(Entrant& robot);
    void plan(Entrant& robot, std::function<void()> move);

    Zone& m_zone;
    /// A copy, so that the rules do not change within a round.
    const Json m_rules;
    Room& m_room;
    Ticket m_ticket;
    TrophiesAtStake& m_atStake;
    std::list<Entrant> m_entrants;
    Phase m_phase = Phase::Gathering;
    qint64 m_lastTickMs = 0;
    /// How long the result has been waiting for the last bingo to be seen.
    int m_allOverMs = 0;
};

} // namespace sandbox::blackout
