/*
 * Keeps the state of one card: when its balls are called, what a daub or bingo earns, and how
 * power-ups are gained and spent. Time enters through advance alone, and the requests return a
 * reply, or nullopt when they are refused and change nothing. Correct daubs fill the energy that
 * grants power-ups; use starts one, and some then wait for trigger to finish them. Balls move from
 * m_upcoming to m_called in call, whether the clock or a power-up asked for them.
 */
#include "sandbox/rooms/blackout/Seat.h"

namespace sandbox::blackout {

namespace {

/// Lets the round's jingle end before the caller speaks.
constexpr int k_FirstBallMs = 800;
/// For a tap that was on its way when the clock reached zero.
constexpr int k_GraceMs = 400;

} // namespace

Deal Deal::shuffle(const Json& rules, Random& random)
{
    Deal deal{Card::deal(random), {}, rules.at("powerUps").at("deck").get<std::vector<QString>>()};
    if (rules.at("powerUps").at("shuffled"))
        random.shuffle(deal.powerUps);

    // Left to chance, two balls in three would miss the card, and a short round would seldom see a bingo.
    std::vector<int> hits, misses;
    for (int ball : shuffledBalls(random))
        (deal.card.cellOf(ball) >= 0 ? hits : misses).push_back(ball);
    const int hitsInTen = rules.at("hitsInTenBalls");
    while (!hits.empty() || !misses.empty()) {
        std::vector<int> ten;
        for (int i = 0; i < 10 && !(hits.empty() && misses.empty()); ++i) {
            // With hitsInTenBalls at 4, a group takes 4 balls from the card and 6 others. When one
            // pile runs out the other fills in, and the loop's condition ensures that one of them
            // still has a ball.
            std::vector<int>& source = (i < hitsInTen && !hits.empty()) || misses.empty() ? hits : misses;
            ten.push_back(source.back());
            source.pop_back();
        }
        // Otherwise the hits would lead every group of ten.
        random.shuffle(ten);
        deal.balls.insert(deal.balls.end(), ten.begin(), ten.end());
    }
    return deal;
}

Seat::Seat(const Json& rules, const Deal& deal, QString cardId)
    : m_rules(rules), m_card(deal.card), m_upcoming(deal.balls.begin(), deal.balls.end()),
      m_leftMs(rules.at("roundSeconds").get<int>() * 1000), m_untilBallMs(k_FirstBallMs), m_deck(deal.powerUps)
{
    m_card.uuid = std::move(cardId);
    // The shapes of all patterns share one list, from which claim removes them, so each pays once.
    for (const Json& pattern : rules.at("patterns"))
        std::ranges::copy(shapesOf(pattern.get<QString>()), std::back_inserter(m_unclaimed));
}

void Seat::advance(int milliseconds)
{
    if (m_isOver)
        return;
    // These three run on real time, even during a freeze; the round's clock and the wait for the
    // next ball stand still.
    m_sinceBallMs += milliseconds;
    m_doubledMs = std::max(0, m_doubledMs - milliseconds);
    m_goldBallMs = std::max(0, m_goldBallMs - milliseconds);

    // A freeze may end within a step: with 30 ms of it left and a step of 50, 30 are frozen and 20
    // are played.
    const int frozen = std::min(m_frozenMs, milliseconds);
    m_frozenMs -= frozen;
    const int played = milliseconds - frozen;
    m_playedMs += played;
    m_leftMs -= played;
    m_untilBallMs -= played;

    // The client gives the connection up after a long silence, however many freezes are the cause.
    const bool isBallDue = m_untilBallMs <= 0 || m_sinceBallMs >= m_rules.at("longestGapMs").get<int>();
    // Between zero and the end of the grace time no ball is called, but the seat still accepts
    // daubs and claims.
    if (m_leftMs <= -k_GraceMs)
        finish();
    else if (isBallDue && m_leftMs > 0)
        callNext();
}

void Seat::callNext()
{
    // A ball is not wasted on a cell that a power-up has marked.
    std::erase_if(m_upcoming,
                  [this](int ball) { return m_card.cellOf(ball) >= 0 && m_card.marks[m_card.cellOf(ball)]; });
    if (m_upcoming.empty())
        return finish();

    auto next = m_upcoming.begin();
    // Brings forward the next ball that is on the card. If there is none, the usual one is called,
    // and the sure ball is used up all the same.
    if (m_sureBalls > 0) {
        --m_sureBalls;
        const auto hit = std::ranges::find_if(m_upcoming, [this](int ball) { return m_card.cellOf(ball) >= 0; });
        next = hit == m_upcoming.end() ? next : hit;
    }
    call(*next);
}

// `ball` is passed by value because callNext hands over an element of the very list that is
// changed here.
void Seat::call(int ball)
{
    std::erase(m_upcoming, ball);
    m_called.push_back(ball);
    // Stored in played time, so that a freeze does not count against the player's reaction.
    m_calledAtMs[ball] = m_playedMs;
    m_untilBallMs = ballMs();
    m_sinceBallMs = 0;
    // A new ball ends whatever is left of a freeze.
    m_frozenMs = 0;
}

std::optional<Object> Seat::daub(int cell)
{
    if (m_isOver || cell < 0 || cell >= k_CardCells || m_card.marks[cell])
        return std::nullopt;

    Object reply{{"uuid", m_card.uuid}, {"numberIdx", cell}};
    // The client counts wrong daubs towards the doubled ones too.
    const bool isDoubled = m_doubledDaubs > 0;
    m_doubledDaubs -= isDoubled;

    // A wrong daub costs points but leaves the cell unmarked, so repeating it costs again.
    if (isCalled(cell)) {
        const int speed = speedBonus(cell);
        const int points = rule("points", "daub") + speed;
        const int timedAward = m_doubledMs > 0 ? points : 0;
        const int countedAward = isDoubled ? points : 0;
        m_card.marks.set(cell);
        ++m_score.marks;
        m_score.daubPoints += rule("points", "daub");
        m_score.speedBonus += speed;
        // The two doublings add up: a daub worth 150 earns a bonus of 150 from either, or 300 when
        // both apply.
        m_score.doubleBonus += timedAward + countedAward;
        reply.put("current_points", points).put("double_points_award", timedAward);
        reply.put("next_num_double_points_award", countedAward).put("award_xp", rule("experience", "daub"));
        charge(2 * speed > rule("points", "speed"), reply);
    } else {
        m_score.penalties += rule("points", "wrong");
        reply.put("current_points", -rule("points", "wrong"));
    }
    return reply.put("points", m_score.total()).put("energy", m_energy).put("time_left", secondsLeft());
}

// Full bonus up to the reaction time, then falling evenly to none when a whole ball interval has
// passed, in steps of 5. With 100 points, a reaction time of 1000 ms and balls every 5000 ms, a
// daub after 3000 ms is 2000 late and earns half, 50. The ball must have been called, or at()
// throws.
int Seat::speedBonus(int cell) const
{
    const int reaction = rule("points", "reactionMs");
    const int late = m_playedMs - m_calledAtMs.at(m_card.numbers[cell]) - reaction;
    const double share = std::clamp(1 - double(late) / std::max(1, ballMs() - reaction), 0.0, 1.0);
    return 5 * int(std::lround(share * rule("points", "speed") / 5));
}

void Seat::charge(bool isFast, Object& reply)
{
    m_energy = std::min(1.0, m_energy + m_rules.at("energy").at(isFast ? "fastDaub" : "daub").get<double>());
    // With no room for another power-up the energy stays full, and the first correct daub after
    // one is used brings the next.
    if (m_energy < 1 || m_deck.empty() || std::ssize(m_held) >= rule("energy", "mostHeld"))
        return;
    m_energy = 0;
    // The deck is dealt in a circle: from three cards, the fourth grant is the first card again.
    // m_granted also makes the id unique within the seat.
    m_held.push_back({m_card.uuid + '-' + QString::number(m_granted), m_deck[m_granted % m_deck.size()]});
    ++m_granted;
    reply.put("powerUpType", m_held.back().type).put("powerup_id", m_held.back().id);
}

std::optional<Object> Seat::claim()
{
    if (m_isOver)
        return std::nullopt;
    QStringList won;
    std::erase_if(m_unclaimed, [&](const Cells& shape) {
        if (covers(m_card.marks, shape))
            won.append(textOf(shape));
        return covers(m_card.marks, shape);
    });
    if (won.isEmpty())
        return std::nullopt;

    const int count = int(won.size());
    // Two shapes in one claim, at 1000 a bingo and 500 for a multi-bingo, make 2 * 1000 + 1 * 500
    // = 2500.
    int points = count * rule("points", "bingo") + (count - 1) * rule("points", "multiBingo");
    // Reached only when this claim also won a shape; a full card alone does not end the round.
    if (m_card.marks.all()) {
        points += rule("points", "blackout");
        finish();
    }
    const int award = m_doubledMs > 0 ? points : 0;
    m_score.bingos += count;
    m_score.multiBingos += count - 1;
    m_score.bingoPoints += points;
    m_score.doubleBonus += award;
    return Object{{"patternsByUUID", smartfox::Array{Object{{"uuid", m_card.uuid}, {"patterns", won}}}},
                  {"points", m_score.total()},
                  {"current_points", points},
                  {"double_points_award", award}};
}

std::optional<Object> Seat::use(const QString& powerUpId)
{
    const auto held = std::ranges::find(m_held, powerUpId, &PowerUp::id);
    if (m_isOver || held == m_held.end())
        return std::nullopt;
    Object reply{{"state", true}, {"powerUpType", held->type}, {"powerup_id", held->id}};
    start(*held, reply);
    // Erased only after start, which still reads the power-up through this iterator.
    m_held.erase(held);
    return reply.put("time_left", secondsLeft());
}

// Seconds of doubling, freezing and extra time are added to what is left, whereas sure balls and
// doubled daubs are set anew, so a second use does not pile up. Remaining types are put in
// m_waiting until the client triggers them.
void Seat::start(const PowerUp& powerUp, Object& reply)
{
    const auto grant = [&](const char* key, const char* amount) {
        reply.put(key, rule("powerUps", amount));
        return rule("powerUps", amount);
    };
    const QString& type = powerUp.type;
    if (type == "doublePoints") {
        m_doubledMs += 1000 * grant("double_points_effective_time", "doubleSeconds");
    } else if (type == "freezeTime") {
        m_frozenMs += 1000 * grant("freeze_time_award", "freezeSeconds");
    } else if (type == "extendTime") {
        m_leftMs += 1000 * grant("extend_time", "extraSeconds");
    } else if (type == "promptDrawBall") {
        m_sureBalls = grant("prompt_draw_ball_amount", "hintedDaubs");
    } else if (type == "nextNumDoublePoints") {
        m_doubledDaubs = grant("next_num_double_points_effective_amount", "doubledDaubs");
    } else {
        m_waiting.push_back(powerUp);
        if (type == "autoMark") {
            // The cells are marked right here; the later trigger merely gets its answer.
            reply.put("auto_mark_pos_by_uuid", smartfox::Array{Object{{"uuid", m_card.uuid}, {"pos", markSome()}}});
        } else if (type == "chooseOneFromMulti") {
            m_goldBallMs = 1000 * grant("choose_one_from_multi_effetive_time", "goldBallSeconds") + k_GraceMs;
            reply.put("luck_nums", m_called);
        }
    }
}

std::vector<int> Seat::markSome()
{
    // The cells whose balls would come last: chance has picked them, and alike for every seat.
    std::vector<int> cells;
    // Looks only at balls still to come, so a called cell that awaits its daub is left to the
    // player. These marks earn no points, and callNext later drops their balls.
    for (auto ball = m_upcoming.rbegin(); ball != m_upcoming.rend(); ++ball) {
        const int cell = m_card.cellOf(*ball);
        if (cell >= 0 && !m_card.marks[cell] && std::ssize(cells) < rule("powerUps", "randomMarks")) {
            m_card.marks.set(cell);
            cells.push_back(cell);
        }
    }
    return cells;
}

bool Seat::allowsChoice(const QString& type, const Object& request) const
{
    if (type == "manualMark") {
        const int cell = request.getInt("index", -1);
        return cell >= 0 && cell < k_CardCells;
    }
    if (type == "chooseOneFromMulti")
        return m_goldBallMs > 0 && m_calledAtMs.contains(request.getInt("choose_num", 0));
    return true;
}

std::optional<Object> Seat::trigger(const Object& request)
{
    const auto waiting = std::ranges::find(m_waiting, request.getString("powerup_id", {}), &PowerUp::id);
    // A refused choice leaves the power-up waiting, so the client can send another.
    if (m_isOver || waiting == m_waiting.end() || !allowsChoice(waiting->type, request))
        return std::nullopt;
    // Copied because the reply needs it after the erase.
    const PowerUp powerUp = *waiting;
    m_waiting.erase(waiting);

    if (powerUp.type == "manualMark")
        m_card.marks.set(request.getInt("index"));
    else if (powerUp.type == "chooseOneFromMulti")
        callFromColumnOf(request.getInt("choose_num"));
    return Object{{"powerUpType", powerUp.type}, {"powerup_id", powerUp.id}, {"uuid", m_card.uuid}};
}

void Seat::callFromColumnOf(int ball)
{
    std::vector<int> wanted = openCells();
    std::erase_if(wanted, [this](int cell) { return isCalled(cell); });
    // Another column serves when this one lacks nothing.
    std::ranges::stable_partition(wanted,
                                  [ball](int cell) { return cell % k_CardSide == (ball - 1) / k_BallsInColumn; });
    if (!wanted.empty())
        call(m_card.numbers[wanted.front()]);
}

// Unmarked cells, the most useful first: each is rated by the fewest marks still lacking in an
// unclaimed shape that contains it. The last gap in a row of five rates 1; a cell in no such shape
// rates k_CardCells and goes to the end. Ties stay in card order.
std::vector<int> Seat::openCells() const
{
    const auto lacking = [this](int cell) {
        size_t fewest = k_CardCells;
        for (const Cells& shape : m_unclaimed) {
            if (shape[cell])
                fewest = std::min(fewest, (shape & ~m_card.marks).count());
        }
        return fewest;
    };
    std::vector<int> cells;
    for (int cell = 0; cell < k_CardCells; ++cell) {
        if (!m_card.marks[cell])
            cells.push_back(cell);
    }
    std::ranges::stable_sort(cells, {}, lacking);
    return cells;
}

} // namespace sandbox::blackout
