// One player's cards for one round of the classic room, and the rules for playing them.
#pragma once

#include "sandbox/frame/Json.h"
#include "sandbox/rooms/Cards.h"

#include <map>
#include <optional>
#include <set>

namespace sandbox::classic {

using smartfox::Object;

/// The balls of a round, of which the first `count` have been called.
struct Draw {
    std::vector<int> balls;
    int count = 0;

    std::vector<int> called() const { return {balls.begin(), balls.begin() + count}; }
    bool has(int ball) const { return std::ranges::find(balls, ball) - balls.begin() < count; }
};

class Ticket {
public:
    struct Purchase {
        int amount = 1;
        int multiple = 1;
        /// What the player's level adds to prices and prizes.
        double multiplier = 1;
        qint64 coins = 0;
        int freeCards = 0;

        /// The client works its prices and prizes out in the same way.
        qint64 scaled(int base) const { return qint64(multiplier * base * multiple); }
    };
    struct Hand : Card {
        /// Free from the start, or made so by a power-up.
        Cells gifts = Cells().set(k_FreeCell);
        bool hasWon = false;
    };
    enum class Daub { Refused, Repeated, New };

    Ticket(const Json& rules, const Purchase& purchase) : m_rules(rules), m_purchase(purchase) {}

    const Purchase& purchase() const { return m_purchase; }
    const std::vector<Hand>& hands() const { return m_hands; }
    bool isDealt() const { return !m_hands.empty(); }
    void deal(Random& random);
    /// As the user variable "cards".
    smartfox::Array cards() const;

    /// A player who has come back daubs the same cells again.
    Daub daub(const QString& uuid, int cell, const Draw& draw);
    /// The patterns that the cells win, of which only the called and the free ones count. A card wins once.
    QStringList claim(const QString& uuid, Cells claimed, const Draw& draw);

    /// Each kind serves once in a round.
    std::vector<QString> unusedPowerUps() const;
    /// Gives what the reply tells of its effect.
    Object use(const QString& type, const Draw& draw, Random& random);
    /// The reply, with "coins" before the player's multiples if it pays; nothing when it is not due.
    std::optional<Object> trigger(const Object& request, const Draw& draw, Random& random);

private:
    Hand* handOf(const QString& uuid);
    /// Picks cells that are still to be called on each card in play, and lists them as the replies do.
    smartfox::Array scatter(int count, const Draw& draw, Random& random, const std::function<void(Hand&, int)>& place);
    smartfox::Array giveMarks(const Draw& draw, Random& random);

    const Json& m_rules;
    Purchase m_purchase;
    std::vector<Hand> m_hands;
    std::set<QString> m_used;
    /// Power-up, card and cell.
    std::set<std::tuple<QString, QString, int>> m_coins;
    std::map<QString, int> m_luckyBalls;
};

} // namespace sandbox::classic
