/*
 * Turns the server's replies into plain records. Prices and awards arrive as groups of entries
 * that are told apart by their places, so counting gives the level and the number of cards, and
 * that pair joins each award to its price. Rounds and result lines are copied field by field.
 */
#include "rooms/connection/RoomRecords.h"

#include "smartfox/Data.h"

namespace {

/// Calls `visit` with the group's number, the entry's number and the entry.
template <class Visit> void forEachEntry(const smartfox::Array& groups, Visit visit)
{
    // Both counts are raised before they are passed on: the second entry of the third group is
    // visited as (3, 2). An empty group still uses up its number.
    int level = 0;
    for (const smartfox::Data& group : groups) {
        ++level;
        int cardAmount = 0;
        for (const smartfox::Data& entry : group.asArray())
            visit(level, ++cardAmount, entry.asObject());
    }
}

CardPrice::CurrencyType currencyOf(const smartfox::Object& entry)
{
    return static_cast<CardPrice::CurrencyType>(entry.getInt("coinsType"));
}

} // namespace

std::optional<List<CardPrice>> CardPrice::tableOf(const smartfox::Object& reply)
{
    // A missing key gives no table at all, while an empty array gives a table without entries.
    if (!reply.contains("card_price_by_group"))
        return std::nullopt;

    List<CardPrice> table;
    forEachEntry(reply.getArray("card_price_by_group"), [&](int level, int amount, const smartfox::Object& entry) {
        table.emplace_back(level, amount, currencyOf(entry), entry.getInt("cardPrice"));
    });
    // Awards are optional; without them each price keeps an award of 0.
    if (!reply.contains("award_by_group"))
        return table;

    forEachEntry(reply.getArray("award_by_group"), [&](int level, int amount, const smartfox::Object& entry) {
        const auto price = std::ranges::find_if(
            table, [&](const CardPrice& each) { return each.Level == level && each.CardAmount == amount; });
        // An award whose place has no price is dropped.
        if (price != table.end()) {
            price->AwardType = currencyOf(entry);
            price->Award = entry.getInt("award");
        }
    });
    return table;
}

RoundVO RoundVO::from(const smartfox::Object& round)
{
    return {.ID = round.getString("id"),
            .CreateAt = round.getString("createAt"),
            .Collected = round.getBool("collected"),
            .CoinsType = round.getInt("coinsType"),
            .Award = round.getLong("award")};
}

RankUser RankUser::from(const smartfox::Object& score)
{
    // `UserName`, `IsMe`, `HeadIcon` and `RewardExp` are not read from the reply and keep their
    // defaults here.
    RankUser line;
    line.UserID = score.getString("playerId");
    line.Points = score.getInt("points");
    line.MarkNum = score.getInt("markNum");
    line.FastMarkBonus = score.getInt("fastMarkBonus");
    line.Bingo = score.getInt("bingo");
    line.MultiBingo = score.getInt("multiBingo");
    line.DoubleBonus = score.getInt("doubleBonus");
    line.Penalties = score.getInt("penalties");
    line.SelfRoundOver = score.getBool("selfRoundOver");
    line.AwardCoins = score.getLong("awardCoins");
    line.AwardTrophy = score.getInt("awardTrophy");
    return line;
}
