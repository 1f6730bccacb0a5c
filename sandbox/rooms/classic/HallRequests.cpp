// What the players of a classic room ask for.
#include "sandbox/clubs/ClubPoints.h"
#include "sandbox/economy/Purchases.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/progression/TournamentPoints.h"
#include "sandbox/rooms/Guests.h"
#include "sandbox/rooms/classic/Hall.h"

namespace sandbox::classic {

namespace {

constexpr int k_Bought = 1;
constexpr int k_Cancelled = 0;
constexpr int k_Refused = 2;

// The count is negative when a purchase uses free cards up, positive when a refund returns them.
void addFreeCards(Player& player, int count)
{
    Json& games = player.state("free_games");
    games["free_card"] = games.value("free_card", 0) + count;
}

Cells claimedCells(const Array& flags)
{
    Cells cells;
    // A short list leaves the remaining cells unclaimed, and a long one is cut at the size of the
    // card.
    for (size_t cell = 0; cell < std::min(flags.size(), cells.size()); ++cell)
        cells[cell] = flags[cell].asInt() == 1;
    return cells;
}

} // namespace

void Hall::serve(const Request& request)
{
    User& user = request.user;
    if (request.command == "buyCard") {
        const bool isBought = buy(user, request.params);
        // Sent after the purchase, so it shows the free cards that are left. The outcome itself
        // travels in the user variable below.
        request.reply({{"free_card", freeCardsOf(user)}});
        user.setVariables({{"buyCardStatusCode", isBought ? k_Bought : k_Refused}}, Visibility::Owner);
    } else if (request.command == "cancelBuyCard") {
        const auto order = m_orders.find(user.name());
        // Once the cards are dealt the order stands, so nobody can look at them and then ask for
        // the money back.
        const bool isCancelled = order != m_orders.end() && !order->second.isDealt() && cancel(user.name());
        request.reply({{"statusCode", isCancelled ? k_Cancelled : k_Refused}});
        // The answer has no place for the free cards that came back.
        user.send("buyCard", {{"free_card", freeCardsOf(user)}});
    } else if (request.command == "numberSelect") {
        daub(request);
    } else if (request.command == "bingo") {
        claim(user, request.params.getString("uuid"), claimedCells(request.params.getArray("selectedNumbers")));
    } else if (request.command == "usePowerUp") {
        usePowerUp(request);
    } else if (request.command == "triggerPowerUp") {
        triggerPowerUp(request);
    }
}

int Hall::freeCardsOf(const User& user) const
{
    const Players& players = m_zone.sandbox().players();
    return players.exists(user.name()) ? players.get(user.name()).state("free_games").value("free_card", 0) : 0;
}

/// The grant names multiples by their place in the list, counted from 1.
bool Hall::takesFreeCards(int multiple) const
{
    const Json& grant = m_zone.sandbox().fixtures().get("free_games").at("free_card");
    // Whole entries are compared, so a list of "12,15" does not contain 1.
    const auto lists = [&](const char* key, qint64 number) {
        return grant.at(key).get<QString>().split(',').contains(QString::number(number));
    };
    const Json& multiples = rules().at("multiples");
    // With multiples 1, 2 and 5, a multiple of 5 is at distance 2 and gets the mark 3. In the game
    // list, -1 lets the grant count in every hall.
    const qint64 mark = std::distance(multiples.begin(), std::find(multiples.begin(), multiples.end(), multiple)) + 1;
    return lists("multi", mark) && (lists("game_id", -1) || lists("game_id", m_gameId));
}

// Takes an order for the next round, also while one is running. Everything is checked before a
// coin moves: the offer, the opening hours, a single order per player and an existing player
// record.
bool Hall::buy(User& user, const Object& request)
{
    Ticket::Purchase purchase{request.getInt("amount", 0), request.getInt("multiple", 0),
                              user.variables().getDouble("multiplier", 1)};
    const Json& multiples = rules().at("multiples");
    const bool isOffered = purchase.amount >= 1 && purchase.amount <= rules().at("mostCards") &&
                           std::count(multiples.begin(), multiples.end(), purchase.multiple) > 0;
    if (!isOffered || m_isLocked || m_orders.contains(user.name()) || !m_zone.sandbox().players().exists(user.name()))
        return false;

    // Free cards are used first: with 3 of them, an order for 4 cards costs the price of one. The
    // purchase records both parts, so that cancel can return exactly what was taken.
    purchase.freeCards = takesFreeCards(purchase.multiple) ? std::min(purchase.amount, freeCardsOf(user)) : 0;
    purchase.coins = (purchase.amount - purchase.freeCards) * purchase.scaled(rules().at("cardPrice"));
    bool isPaid = false;
    changeBalances(m_zone.sandbox(), user, [&](Player& player) {
        // If the coins do not suffice, the free cards stay untouched and no order is made.
        isPaid = player.spendCoins(purchase.coins);
        if (isPaid) {
            addFreeCards(player, -purchase.freeCards);
            feedPiggyBank(m_zone.sandbox(), player, purchase.coins);
        }
    });
    if (isPaid) {
        m_orders.try_emplace(user.name(), rules(), purchase);
        announceSales();
    }
    return isPaid;
}

bool Hall::cancel(const QString& name)
{
    // Taking the order out before the refund means that a second cancel finds nothing and cannot
    // pay back twice.
    const auto order = m_orders.extract(name);
    if (!order)
        return false;
    const auto refund = [&purchase = order.mapped().purchase()](Player& player) {
        player.coins += purchase.coins;
        addFreeCards(player, purchase.freeCards);
    };
    Sandbox& sandbox = m_zone.sandbox();
    // A player who is online goes through changeBalances; for one who has left, the stored record
    // is updated directly.
    if (User* user = m_zone.findUser(name); user && !user->isRobot())
        changeBalances(sandbox, *user, refund);
    else if (sandbox.players().exists(name))
        sandbox.players().update(name, refund);
    announceSales();
    return true;
}

// Also used for experience alone, with 0 coins, and for coins alone, with 0 experience. Robots get
// neither.
void Hall::pay(User& user, qint64 coins, int experience) const
{
    if (user.isRobot())
        return;
    changeBalances(m_zone.sandbox(), user, [&](Player& player) {
        player.coins += coins;
        player.xp += experience;
        scoreTournaments(m_zone.sandbox(), player, m_gameId, coins);
    });
    scoreClubWin(m_zone.sandbox(), user.name(), m_gameId, coins);
}

void Hall::daub(const Request& request)
{
    const QString uuid = request.params.getString("uuid");
    const int cell = request.params.getInt("index");
    Ticket* ticket = playing(request.user);
    // Only a new mark earns experience and charge. A repeated one is still answered with the
    // current energy, and a refused one gets no answer.
    const Ticket::Daub daub = ticket ? ticket->daub(uuid, cell, m_draw) : Ticket::Daub::Refused;
    if (daub == Ticket::Daub::Refused)
        return;

    Charge& charge = m_charges[request.user.name()];
    const int full = rules().at("powerUps").at("daubsToCharge");
    if (daub == Ticket::Daub::New) {
        pay(request.user, 0, rules().at("experience").at("daub"));
        const std::vector<QString> deck = ticket->unusedPowerUps();
        // The count goes up only while nothing is held and an unused type remains. With 5 daubs to
        // charge, the fifth one draws a power-up and leaves the count at 5, so the energy shows 1
        // until usePowerUp resets it.
        if (charge.held.isEmpty() && !deck.empty() && ++charge.daubs >= full)
            charge = {full, m_zone.random().pick(deck)};
    }
    Object reply{{"uuid", uuid}, {"numberIdx", cell}, {"energy", double(charge.daubs) / full}};
    if (!charge.held.isEmpty())
        reply.put("type", charge.held).put("statusCode", 0).put("coins", 0);
    request.reply(reply);
}

void Hall::claim(User& user, const QString& uuid, const Cells& cells)
{
    Ticket* ticket = playing(user);
    // The bingos left are checked first, because Ticket::claim marks a winning card as won and so
    // must not run when there is no prize.
    const QStringList patterns = ticket && m_bingosLeft > 0 ? ticket->claim(uuid, cells, m_draw) : QStringList();
    if (patterns.isEmpty())
        return;

    // One prize for the card, however many patterns it completes at once.
    pay(user, ticket->purchase().scaled(rules().at("prize")), rules().at("experience").at("bingo"));
    const Array cards{Object{{"uuid", uuid}, {"patterns", patterns}}};
    m_room.send("bingo", profileOf(user).put("patternsByUUID", cards).put("points", 0).put("current_points", 0));
    m_room.setVariables({{"totalWinCount", --m_bingosLeft}});
    if (user.isRobot())
        letRobotSay(user, "won");
    if (m_bingosLeft == 0) {
        // Stops the balls and the robots' pending claims. The tickets stay until endRound, but
        // further claims fail because no bingos are left.
        m_room.timers().cancelAll();
        m_room.timers().after(rules().at("lastCheerMs"), [this] { endRound(); });
    }
}

void Hall::usePowerUp(const Request& request)
{
    const QString type = request.params.getString("type", {});
    Ticket* ticket = playing(request.user);
    Charge& charge = m_charges[request.user.name()];
    // The test for an empty type is needed, since it would equal the empty held of a player
    // without a power-up.
    if (!ticket || type.isEmpty() || type != charge.held)
        return request.reply({{"state", false}});
    // Cleared before the power-up runs, so charging starts again from zero.
    charge = {};
    request.reply(ticket->use(type, m_draw, m_zone.random()).put("state", true).put("powerUpType", type));
}

void Hall::triggerPowerUp(const Request& request)
{
    Ticket* ticket = playing(request.user);
    const std::optional<Object> reply =
        ticket ? ticket->trigger(request.params, m_draw, m_zone.random()) : std::nullopt;
    if (!reply)
        return;
    const Ticket::Purchase& purchase = ticket->purchase();
    // The player is paid by the stake, while the reply keeps the plain amount: 50 coins at
    // multiplier 1.5 and multiple 2 pay 150. A reply without coins pays 0.
    pay(request.user, qint64(reply->getInt("coins", 0) * (purchase.multiplier * purchase.multiple)), 0);
    request.reply(*reply);
}

} // namespace sandbox::classic
