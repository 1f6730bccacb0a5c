// One classic room. Rounds follow one another for as long as a player is there: a countdown, the deal, and balls until
// the bingos run out.
#pragma once

#include "sandbox/game/Zone.h"
#include "sandbox/rooms/classic/Ticket.h"

namespace sandbox::classic {

class Hall {
public:
    Hall(Zone& zone, int gameId);
    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    const Room& room() const { return m_room; }
    /// Tells a player who has joined what they hold.
    void welcome(User& user);
    void dismiss(const User& user) { m_charges.erase(user.name()); }
    void serve(const Request& request);

private:
    /// A player's way to the next power-up, which outlasts the round.
    struct Charge {
        int daubs = 0;
        QString held;
    };
    using Tickets = std::map<QString, Ticket>;

    const Json& rules() const;
    Ticket* playing(const User& user);
    void announceSales();

    void beginCountDown();
    void countDown();
    void followTimePlan();
    void deal(const QString& name, Ticket& ticket);
    void sendCards(User& user, const Ticket& ticket) const;
    void startRound();
    void callBall();
    void endRound();

    bool buy(User& user, const Object& request);
    bool cancel(const QString& name);
    bool takesFreeCards(int multiple) const;
    int freeCardsOf(const User& user) const;
    void daub(const Request& request);
    void claim(User& user, const QString& uuid, const Cells& cells);
    void usePowerUp(const Request& request);
    void triggerPowerUp(const Request& request);
    void pay(User& user, qint64 coins, int experience) const;

    void seatRobots();
    void letRobotsBuy(bool isLastChance);
    void letRobotsPlay(int ball);
    void letRobotSay(const User& robot, const char* occasion);
    bool robotsDo(const char* percent);

    Zone& m_zone;
    int m_gameId;
    Room& m_room;
    std::vector<User*> m_robots;
    /// For the next round, and for the one that runs; by the user's name.
    Tickets m_orders;
    Tickets m_tickets;
    std::map<QString, Charge> m_charges;
    Draw m_draw;
    int m_secondsLeft = 0;
    int m_bingosLeft = 0;
    bool m_isPlaying = false;
    bool m_isLocked = false;
};

} // namespace sandbox::classic
