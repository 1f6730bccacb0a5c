// One player's game in a Blackout round: clock, balls, card, score and power-ups. It sends nothing; it gives the
// bodies of the replies.
#pragma once

#include "sandbox/frame/Json.h"
#include "sandbox/rooms/Cards.h"

#include <deque>
#include <optional>

namespace sandbox::blackout {

using smartfox::Object;

/// What every seat of a round starts from, so that only skill tells them apart.
struct Deal {
    static Deal shuffle(const Json& rules, Random& random);

    Card card;
    std::vector<int> balls;
    std::vector<QString> powerUps;
};

struct Score {
    int marks = 0;
    int daubPoints = 0;
    int speedBonus = 0;
    int bingos = 0;
    int multiBingos = 0;
    int bingoPoints = 0;
    int doubleBonus = 0;
    int penalties = 0;

    int total() const { return daubPoints + speedBonus + bingoPoints + doubleBonus - penalties; }
};

struct PowerUp {
    QString id;
    QString type;
};

class Seat {
public:
    Seat(const Json& rules, const Deal& deal, QString cardId);

    /// Lets the time pass, calling the balls that fall due.
    void advance(int milliseconds);
    void finish() { m_isOver = true; }

    // Each gives nothing for a request that does not count, such as a second tap on a marked cell.
    std::optional<Object> daub(int cell);
    std::optional<Object> claim();
    std::optional<Object> use(const QString& powerUpId);
    std::optional<Object> trigger(const Object& request);

    const Card& card() const { return m_card; }
    const std::vector<int>& called() const { return m_called; }
    const std::vector<PowerUp>& held() const { return m_held; }
    const Score& score() const { return m_score; }
    int secondsLeft() const { return std::max(0, (m_leftMs + 999) / 1000); }
    bool isOver() const { return m_isOver; }
    /// The unmarked cells, from the one that helps most towards a bingo.
    std::vector<int> openCells() const;

private:
    int rule(const char* group, const char* name) const { return m_rules.at(group).at(name); }
    int ballMs() const { return m_rules.at("ballSeconds").get<int>() * 1000; }
    void callNext();
    void call(int ball);
    bool isCalled(int cell) const { return m_calledAtMs.contains(m_card.numbers[cell]); }
    int speedBonus(int cell) const;
    void charge(bool isFast, Object& reply);
    void start(const PowerUp& powerUp, Object& reply);
    bool allowsChoice(const QString& type, const Object& request) const;
    std::vector<int> markSome();
    void callFromColumnOf(int ball);

    const Json& m_rules;
    Card m_card;
    std::deque<int> m_upcoming;
    std::vector<int> m_called;
    /// By ball, on the seat's own clock, which a freeze stops.
    std::map<int, int> m_calledAtMs;
    std::vector<Cells> m_unclaimed;
    Score m_score;
    bool m_isOver = false;

    int m_playedMs = 0;
    int m_leftMs;
    int m_untilBallMs;
    /// Freezes included.
    int m_sinceBallMs = 0;

    std::vector<QString> m_deck;
    int m_granted = 0;
    double m_energy = 0;
    std::vector<PowerUp> m_held;
    /// Used, and waiting for their trigger.
    std::vector<PowerUp> m_waiting;
    /// How long a ball can still be chosen.
    int m_goldBallMs = 0;
    int m_frozenMs = 0;
    int m_doubledMs = 0;
    int m_doubledDaubs = 0;
    int m_sureBalls = 0;
};

} // namespace sandbox::blackout
