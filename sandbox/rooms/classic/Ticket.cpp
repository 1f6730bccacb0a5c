/*
 * Keeps one player's cards for a round and decides what daubs, claims and power-ups do to them.
 * There are no cards until deal has run; after that, requests find their hand by uuid and are
 * checked against the Draw passed in. Daubed cells go into marks, given ones into marks and gifts.
 * A hand that has won takes no more daubs, claims or scattered cells. Lucky balls and coins are
 * set up by use and paid out once by trigger.
 */
#include "sandbox/rooms/classic/Ticket.h"

namespace sandbox::classic {

using smartfox::Array;

void Ticket::deal(Random& random)
{
    // Fills up to the amount bought, so a second call adds nothing and changes no card.
    while (std::ssize(m_hands) < m_purchase.amount)
        m_hands.push_back({Card::deal(random)});
}

Array Ticket::cards() const
{
    Array records;
    for (const Hand& hand : m_hands) {
        Array free;
        for (int cell = 0; cell < k_CardCells; ++cell) {
            // Cells are numbered row by row: with a side of 5, cell 7 is column 2, row 1.
            if (hand.gifts[cell])
                free.emplace_back(Object{{"column", cell % k_CardSide}, {"row", cell / k_CardSide}});
        }
        records.emplace_back(hand.record().put("free", free).put("bingo", hand.hasWon));
    }
    return records;
}

Ticket::Hand* Ticket::handOf(const QString& uuid)
{
    const auto hand = std::ranges::find(m_hands, uuid, &Hand::uuid);
    return hand == m_hands.end() ? nullptr : &*hand;
}

Ticket::Daub Ticket::daub(const QString& uuid, int cell, const Draw& draw)
{
    Hand* hand = handOf(uuid);
    // The range has to be tested before the cell is used as an index, as it comes from the
    // request.
    if (!hand || hand->hasWon || cell < 0 || cell >= k_CardCells || !draw.has(hand->numbers[cell]))
        return Daub::Refused;
    if (hand->marks[cell])
        return Daub::Repeated;
    hand->marks.set(cell);
    return Daub::New;
}

QStringList Ticket::claim(const QString& uuid, Cells claimed, const Draw& draw)
{
    Hand* hand = handOf(uuid);
    if (!hand || hand->hasWon)
        return {};
    for (int cell = 0; cell < k_CardCells; ++cell)
        claimed[cell] = claimed[cell] && (hand->gifts[cell] || draw.has(hand->numbers[cell]));

    QStringList won;
    for (const QString& pattern : m_rules.at("patterns").get<std::vector<QString>>()) {
        // A pattern can have several shapes; one that is fully covered is enough, and the pattern
        // is listed once.
        if (std::ranges::any_of(shapesOf(pattern), std::bind_front(covers, claimed)))
            won.append(pattern);
    }
    // A claim that wins nothing leaves the card open for another try.
    hand->hasWon = !won.isEmpty();
    return won;
}

std::vector<QString> Ticket::unusedPowerUps() const
{
    auto deck = m_rules.at("powerUps").at("deck").get<std::vector<QString>>();
    std::erase_if(deck, [this](const QString& type) { return m_used.contains(type); });
    return deck;
}

// Picks up to count random cells on each card, among those neither marked nor drawn. A card that
// has won stays in the answer with an empty list.
Array Ticket::scatter(int count, const Draw& draw, Random& random, const std::function<void(Hand&, int)>& place)
{
    Array cards;
    for (Hand& hand : m_hands) {
        std::vector<int> cells;
        for (int cell = 0; cell < k_CardCells && !hand.hasWon; ++cell) {
            if (!hand.marks[cell] && !draw.has(hand.numbers[cell]))
                cells.push_back(cell);
        }
        random.shuffle(cells);
        // The minimum keeps resize from padding a short list with zeros, which would place things
        // on cell 0.
        cells.resize(std::min<size_t>(cells.size(), count));
        for (int cell : cells)
            place(hand, cell);
        cards.emplace_back(Object{{"uuid", hand.uuid}, {"indexes", smartfox::arrayOf(cells)}});
    }
    return cards;
}

Array Ticket::giveMarks(const Draw& draw, Random& random)
{
    // The set call returns all the gifts, and the earlier ones are already marked, so only the new
    // cell changes.
    return scatter(1, draw, random, [](Hand& hand, int cell) { hand.marks |= hand.gifts.set(cell); });
}

Object Ticket::use(const QString& type, const Draw& draw, Random& random)
{
    m_used.insert(type);
    if (type == "markNumber")
        return {{"cards", giveMarks(draw, random)}};
    if (type == "autoDaubing")
        return {{"auto", true}};
    if (type == "coinsBall" || type == "numbersBall") {
        const int ahead = random.between(1, m_rules.at("powerUps").at("luckyBallWithin"));
        // With 10 balls called, index 10 is the next one, so 3 ahead means index 13. Near the end
        // it stays at the last ball.
        return {{"luckyBall", m_luckyBalls[type] = draw.balls[std::min(draw.count + ahead, k_Balls - 1)]}};
    }
    const auto placeCoin = [&](const Hand& hand, int cell) { m_coins.emplace(type, hand.uuid, cell); };
    return {{"cards", scatter(type == "coinsAwardFive" ? 5 : 3, draw, random, placeCoin)}};
}

std::optional<Object> Ticket::trigger(const Object& request, const Draw& draw, Random& random)
{
    const Json& worth = m_rules.at("powerUps");
    const QString type = request.getString("type", {});
    Object reply{{"powerUpType", type}};

    // Pays only once the lucky ball has been drawn, and is erased first so that it cannot pay
    // again.
    if (const auto lucky = m_luckyBalls.find(type); lucky != m_luckyBalls.end() && draw.has(lucky->second)) {
        m_luckyBalls.erase(lucky);
        return type == "coinsBall" ? reply.put("coins", worth.at("coinsOnBall").get<int>())
                                   : reply.put("cards", giveMarks(draw, random));
    }
    const QString uuid = request.getString("uuid", {});
    const int cell = request.getInt("index", -1);
    // The order matters: coins are placed only on cells of existing hands, so a match proves that
    // handOf finds one and that the cell is in range. The coin pays only when its cell is marked.
    if (!m_coins.contains({type, uuid, cell}) || !handOf(uuid)->marks[cell])
        return std::nullopt;
    m_coins.erase({type, uuid, cell});
    return reply.put("uuid", uuid).put("numberIdx", cell).put("coins", worth.at("coinsOnCell").get<int>());
}

} // namespace sandbox::classic
