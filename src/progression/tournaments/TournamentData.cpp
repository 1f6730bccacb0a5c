/*
 * Turns server messages into tournament records. The constructors that take a SmartFox object read
 * each field by key with a fallback, so an absent field becomes zero, false or empty, and nested
 * arrays go through the matching ParseSFSObjs. Past tournaments arrive as Dict entries instead and
 * are parsed one by one. Once built, a TournamentData takes over newer player lists through
 * UpdateUserList.
 */
#include "progression/tournaments/TournamentData.h"

#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/Malformed.h"
#include "core/util/ServerRecords.h"

namespace {

// Only the first login counts: facebook followed by google gives Facebook. No login at all gives
// Default, while an unrecognised one gives Bot.
UIUserImage::PlatformType platformOf(const List<TournamentData::Network>& networks)
{
    using enum UIUserImage::PlatformType;
    if (networks.empty())
        return Default;
    const QString& network = networks.front().Type;
    if (network == "google")
        return Google;
    return network == "facebook" ? Facebook : Bot;
}

} // namespace

// Prize already includes the golden part: a winningPrize of 500 and a winGoldPrize of 200 give
// Prize 700 and GoldenPrize 200, so adding the two would count the gold twice.
TournamentData::PrizeRank::PrizeRank(const smartfox::Object& data)
    : FromRank(data.getInt("fromRank", 0)), ToRank(data.getInt("toRank", 0)),
      Prize(data.getLong("winningPrize", 0) + data.getLong("winGoldPrize", 0)),
      GoldenPrize(data.getLong("winGoldPrize", 0))
{
}

List<TournamentData::PrizeRank> TournamentData::PrizeRank::ParseSFSObjs(const smartfox::Array& array)
{
    return recordsOf<PrizeRank>(array);
}

TournamentData::Network::Network(const smartfox::Object& data)
    : ID(data.getString("id", {})), Type(data.getString("network", {}))
{
}

List<TournamentData::Network> TournamentData::Network::ParseSFSObjs(const smartfox::Array& array)
{
    return recordsOf<Network>(array);
}

// IsMe is worked out from UID and Platform from Networks. Members are initialised in the order the
// class declares them, so UID and Networks must stay declared ahead of those that read them. IsMe
// is fixed at parsing, against the user ID stored at that moment. Prize includes the gold here as
// well.
TournamentData::Player::Player(const smartfox::Object& data)
    : Prize(data.getLong("currentWinningPrize", 0) + data.getLong("winGoldPrize", 0)),
      GoldenPrize(data.getLong("winGoldPrize", 0)), CoinsEarn(data.getLong("coinsEarn", 0)),
      UID(data.getString("uid", {})), IsMe(UID == Storage::GetInstance().UserID()),
      IsWin(data.getBool("isWinning", false)), Rank(data.getInt("rank", 0)),
      LoyaltyLevel(data.getInt("loyaltyLevel", 0)),
      Networks(Network::ParseSFSObjs(arrayOrEmpty(data, "networkLogins"))), Platform(platformOf(Networks))
{
}

List<TournamentData::Player> TournamentData::Player::ParseSFSObjs(const smartfox::Array& array)
{
    return recordsOf<Player>(array);
}

// StartTimeStamp reads IsRunning, which must therefore be declared before it. A tournament that is
// not running gets 0, whatever the server sent.
TournamentData::TournamentInfo::TournamentInfo(const smartfox::Object& data)
    : GameIDs(data.contains("gameIDs") ? data.getIntArray("gameIDs") : std::vector<int>()),
      IsRunning(data.getBool("isRunning", false)), Duration(data.getInt("duration", 0)),
      TotalDuration(data.getInt("total_duration", 0)), UserCount(data.getInt("userCount", 0)),
      Prize(data.getDouble("prize", 0)), StartSeconds(data.getLong("start_second", 0)),
      Name(data.getString("name", {})), FromLevel(data.getInt("fromLevel", 0)), ToLevel(data.getInt("toLevel", 0)),
      StartTimeStamp(IsRunning ? data.getLong("startTimestamp", 0) : 0)
{
}

List<TournamentData::TournamentInfo> TournamentData::TournamentInfo::ParseSFSObjs(const smartfox::Array& array)
{
    return recordsOf<TournamentInfo>(array);
}

QDateTime TournamentData::TournamentInfo::StartDateTime() const
{
    // The stamp is in milliseconds and the division drops the fraction: 5500 becomes 5 seconds. A
    // stamp of 0 yields the start of 1970, so the result means something only for a running
    // tournament.
    return QDateTime::fromSecsSinceEpoch(StartTimeStamp / 1000, Qt::UTC);
}

// A start time that cannot be parsed leaves Date as an invalid QDateTime, so check isValid before
// showing it. IsGet is true for exactly "Y".
TournamentData::TournamentHistory::TournamentHistory(const Dict& entry)
    : Name(entry["name"].text()), Rank(entry["rank"].toInt()), Prize(entry["prize"].toDouble()),
      Date(DateText::parseUtc(entry["startTime"].text()).value_or(QDateTime())),
      IsGet(entry.get("is_credit").text() == "Y"), PendingRoundID(entry["round_pending_id"].text())
{
    for (const Value& id : entry["game_id"].asArray())
        GameIDs.push_back(id.toInt());
}

List<TournamentData::TournamentHistory> TournamentData::TournamentHistory::Parse(const std::optional<Array>& entries)
{
    List<TournamentHistory> history;
    // An absent list gives an empty history. Each entry has its own guard, and a constructor that
    // throws adds nothing to the list.
    for (const Value& entry : entries.value_or(Array()))
        skipIfMalformed("past tournament", [&] { history.emplace_back(entry.asDict()); });
    return history;
}

// Unlike in PrizeRank and Player, Prize here is the normal pool alone, and the golden pool stands
// apart from it.
TournamentData::TournamentData(const smartfox::Object& data)
    : ID(data.getInt("tourId", 0)), PrizeZones(PrizeRank::ParseSFSObjs(arrayOrEmpty(data, "prizes"))),
      Prize(data.getLong("normalPrize", 0)), GoldenPrize(data.getLong("goldPrize", 0)),
      Duration(data.getInt("duration", 0)), UserCount(data.getInt("userCount", 0)),
      TopPlayers(Player::ParseSFSObjs(arrayOrEmpty(data, "winners"))),
      Players(Player::ParseSFSObjs(arrayOrEmpty(data, "user_list"))), IsGolden(data.getBool("isGold", false)),
      FromLevel(data.getInt("fromLevel", 0)), ToLevel(data.getInt("toLevel", 0)),
      IsOpt(data.getBool("is_opt_in", false)), OptInCoins(data.getInt("opt_in_price_coins", 0)),
      OptInChip(data.getInt("opt_in_price_dinero", 0)), IsJoined(data.getBool("alreadyJoined", false)),
      StartSeconds(data.getLong("start_second", 0)), IsRunning(data.getBool("isRunning", false))
{
}

// An empty list in the update counts as no news and keeps the current one, so this cannot clear a
// list. The two lists are judged separately, and nothing else is taken from the update.
void TournamentData::UpdateUserList(const TournamentData& update)
{
    if (!update.Players.empty())
        Players = update.Players;
    if (!update.TopPlayers.empty())
        TopPlayers = update.TopPlayers;
}
