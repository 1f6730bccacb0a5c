/*
 * Works out which bets the player's current level allows, from the score's limits by level and a
 * few fixed small bets.
 */
#include "bingo/connection/SFSBingoUserVO.h"

List<int> SFSBingoUserVO::BetStepsList() const
{
    const QString ownLevel = QString::number(level());
    const Dict highestByLevel = m_DataDumpDictionary["score"]["max_bets"].asDict();
    const int highest = highestByLevel[ownLevel].toInt();
    const Value lowest = m_DataDumpDictionary["score"]["min_bets"][ownLevel];

    // Compared as they are stored: the number 5 and the text "5" are two steps.
    List<Value> seen;
    List<int> steps;
    const auto offer = [&](const Value& bet) {
        if (seen.contains(bet))
            return;
        seen.push_back(bet);
        // Both ends are included: with limits 2 and 10, a 1 or a 20 is dropped, while 2 and 10
        // stay.
        if (const int amount = bet.toInt(); lowest.toInt() <= amount && amount <= highest)
            steps.push_back(amount);
    };
    // The maxima of the other levels are candidates too, but only those within this level's limits
    // stay.
    for (const Dict::Entry& entry : highestByLevel)
        offer(entry.value);
    for (const char* smallBet : {"1", "2", "3", "5"})
        offer(smallBet);
    offer(lowest.text());

    std::ranges::sort(steps);
    return steps;
}
