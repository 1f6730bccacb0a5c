/*
 * Holds the lobby's games and what is known about them beyond their icons. The list is built from
 * the configuration on first use and then kept; its entries are shared, so prices, levels and
 * unlock marks written later reach everyone who holds a game. Jackpot ratios and the draw of
 * locked games are also written to storage. A draw marks its games in both places, and a list
 * built later takes the marks back from storage.
 */
#include "lobby/model/LobbyModel.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "engine/time/Time.h"

namespace {

// It must stay readable by `parseLocal`, because `storedTime` falls back on it without a check. It
// also stands for a drawn game that has not been opened yet.
constexpr auto k_LongAgo = "2000-01-01 00:00:00";

QString teaserKey(int gameId)
{
    return LobbyModel::REFRESH_UNLOCK_GAME_ID + QString::number(gameId);
}

// A missing key gives the distant past silently; unreadable text gives the same, but is logged.
QDateTime storedTime(const QString& key)
{
    const QString text = Storage::GetVar(key, k_LongAgo);
    if (const auto time = DateText::parseLocal(text))
        return *time;
    QA::LogError("lobby model REFRESH_UNLOCK_GAME_TIME: " + text);
    return *DateText::parseLocal(k_LongAgo);
}

Value playerData(const QString& key)
{
    return Storage::GetInstance().m_UserDataDictionary.value_or(Dict()).get(key);
}

QDateTime happyHourTime(const QString& key)
{
    // A missing or unreadable time becomes this time yesterday.
    return DateText::parseLocal(playerData(key).text()).value_or(Time::localNow().addDays(-1));
}

std::shared_ptr<LobbyButtonVO> gameOf(const Dict& icon, LobbyButtonVO::EMachineType machineType)
{
    auto game = std::make_shared<LobbyButtonVO>();
    game->Height = icon["height"].toInt();
    game->Width = icon["width"].toInt();
    game->FavouriteLevel = icon["fav"].toInt();
    game->IconScale = icon["icon_scale"].toFloat();
    // Keys read with `find` or `get` may be missing and have a default; those read with brackets
    // are required.
    game->id = icon.find("id").value_or(0).toInt();
    game->ReferenceID = icon["referenceID"].text();
    game->Overlay = icon["overlay"].text().toUpper();
    game->Level = icon["unlock_level"].toInt();
    game->MachineType = machineType;
    game->m_CardPrice = icon["card_price"].text();
    game->m_MaxWin = icon["max_win"].text();
    game->LoyaltyLevel = icon.find("unlock_loyalty_level").value_or(0).toInt();
    game->EndTime = icon.get("end_time").tryDouble().value_or(0);
    // The key's presence says that the game was drawn, and its value says when it was opened.
    game->IsWaitUnlock = Storage::ContainsKey(teaserKey(game->id));
    if (game->IsWaitUnlock)
        game->OpenTime = storedTime(teaserKey(game->id));
    return game;
}

void removeThoseIn(LobbyModel::Buttons& games, const LobbyModel::Buttons& listed)
{
    games.removeIf([&](const auto& game) {
        // Games are compared by `ReferenceID`, since the recent ones are clones and their pointers
        // differ.
        return std::ranges::any_of(listed, [&](const auto& each) { return each->ReferenceID == game->ReferenceID; });
    });
}

} // namespace

LobbyModel::LobbyModel()
    : m_MobileLobby(std::make_shared<MobileDataVO>()), m_RefreshUnlockTime(storedTime(REFRESH_UNLOCK_GAME_TIME)),
      m_RefreshUnlockLevel(Storage::GetVar(REFRESH_UNLOCK_GAME_LEVEL, 0))
{
}

const LobbyModel::Buttons& LobbyModel::LobbyMultiplayerButtons()
{
    if (!m_MultiplayerButtonDataList)
        m_MultiplayerButtonDataList =
            processButtonVO(LobbyMultiplayerIcons(), LobbyButtonVO::EMachineType::MultiPlayer);
    return *m_MultiplayerButtonDataList;
}

LobbyModel::Buttons LobbyModel::processButtonVO(const std::optional<Array>& icons,
                                                LobbyButtonVO::EMachineType machineType)
{
    Buttons games;
    for (const Value& icon : icons.value_or(Array()))
        games.push_back(gameOf(icon.asDict(), machineType));
    return games;
}

LobbyModel::Buttons LobbyModel::LobbyFavButtons()
{
    Buttons recent;
    for (const int id : Storage::RecentPlayedMachines()) {
        // Inserting at the front reverses the stored order: ids 3, 7, 5 come out as 5, 7, 3. An id
        // without a game is skipped.
        if (const auto game = GetMachineMoneyData(id))
            recent.insertAt(0, game->Clone());
    }
    Buttons pinned = LobbyButtons();
    // This sorts a copy, so the kept list stays in the configuration's order. Games of equal level
    // keep that order too.
    std::ranges::stable_sort(pinned, {}, &LobbyButtonVO::FavouriteLevel);
    Buttons others = pinned;
    // Games at -1 fall out of both lists, and so can appear only through `recent`.
    pinned.removeIf([](const auto& game) { return game->FavouriteLevel >= -1; });
    others.removeIf([](const auto& game) { return game->FavouriteLevel < 0; });

    // Pinned wins over recent, and recent over the rest, so no game is listed twice on that
    // account. Take A at -2, B at -1, C at 0 and D at 1, with D and A stored as recent: A stays
    // pinned, D moves ahead of C, and B is left out, which gives A, D, C.
    removeThoseIn(recent, pinned);
    removeThoseIn(others, recent);
    pinned.append(recent);
    pinned.append(others);
    return pinned;
}

std::shared_ptr<LobbyButtonVO> LobbyModel::GetMachineMoneyData(int gameId)
{
    return LobbyButtons().firstWhere([gameId](const auto& game) { return game->id == gameId; });
}

void LobbyModel::UpdateMachineMoneyData(const LobbyButtonMoneyData& data)
{
    for (const LobbyButtonMoneyVO& money : data.m_LobbyButtonDataList) {
        // The game found is the shared entry itself, so these writes change the kept list. Games
        // that the lobby does not have are skipped.
        const auto game = GetMachineMoneyData(money.m_GameId);
        if (!game)
            continue;
        game->m_AwardGroupList = money.m_AwardGroupList;
        game->m_PriceGroupList = money.m_PriceGroupList;
        if (money.m_LevelLimit != LobbyButtonMoneyVO::k_NoLevelLimit)
            game->Level = money.m_LevelLimit;
    }
}

float LobbyModel::GetJackpotRatio(int gameId)
{
    // Storage is asked once for each game; after that the map answers.
    if (!m_MaxJackpotRatioByMachines.contains(gameId))
        m_MaxJackpotRatioByMachines[gameId] = Storage::GetJackpotRate(gameId);
    return m_MaxJackpotRatioByMachines[gameId];
}

void LobbyModel::UpdateJackpotRatio(int gameId, float ratio)
{
    m_MaxJackpotRatioByMachines[gameId] = ratio;
    Storage::SetJackpotRate(gameId, ratio);
}

void LobbyModel::UpdateJackpots(std::map<int, double>& jackpots)
{
    // The product replaces the value in the caller's map, so a second call on the same map would
    // scale it again. A jackpot of 2000 with a ratio of 0.5 becomes 1000.
    for (auto& [gameId, jackpot] : jackpots)
        jackpot *= GetJackpotRatio(gameId);
}

bool LobbyModel::IsConnectLobbySFS() const
{
    return playerData("connect_lobby_sfs").tryBool().value_or(false);
}

QDateTime LobbyModel::HappyHourStartTime() const
{
    return happyHourTime("happy_hours_start");
}

QDateTime LobbyModel::HappyHourEndTime() const
{
    return happyHourTime("happy_hours_end");
}

List<int> LobbyModel::HappyHourMachineIDs() const
{
    List<int> ids;
    for (const QString& piece : playerData("happy_hours_machine").text().split(',')) {
        // A single unreadable piece empties the whole result: "3, 7" gives 3 and 7, but "3,x,7"
        // gives no games.
        const auto id = Value(piece.trimmed()).tryInt();
        if (!id)
            return {};
        ids.push_back(*id);
    }
    return ids;
}

int LobbyModel::PageWidth() const
{
    return m_MobileLobby->PageWidth();
}

int LobbyModel::PageHeight() const
{
    return m_MobileLobby->PageHeight();
}

std::optional<Array> LobbyModel::LobbyMultiplayerIcons() const
{
    return m_MobileLobby->LobbyMultiplayerIcons();
}

std::optional<Array> LobbyModel::LobbyFavIcons() const
{
    return m_MobileLobby->LobbyFavIcons();
}

SocialUserVO* LobbyModel::SocialUser() const
{
    return SocialEngine::backend().GetUserVO();
}

int LobbyModel::Level() const
{
    const SocialUserVO* user = SocialUser();
    return user ? user->Level() : 0;
}

void LobbyModel::RefreshWaitUnlockGames()
{
    const QDateTime now = Time::localNow();
    // Both conditions must hold to keep the old draw. Ten hours after it, 36000 seconds are below
    // the 86400 of the interval, so only a changed level draws again.
    if (m_RefreshUnlockTime.secsTo(now) < REFRESH_INTERVAL && Level() == m_RefreshUnlockLevel)
        return;
    // Time and level are saved before the draw, so a draw that finds no locked game still counts.
    m_RefreshUnlockTime = now;
    m_RefreshUnlockLevel = Level();
    Storage::SetVar(REFRESH_UNLOCK_GAME_TIME, DateText::invariant(now));
    Storage::SetVar(REFRESH_UNLOCK_GAME_LEVEL, m_RefreshUnlockLevel);
    QA::Log("REFRESH_UNLOCK_GAME_TIME: " + DateText::invariant(now));

    Buttons locked;
    for (const auto& game : LobbyButtons()) {
        // Earlier marks go first, in memory and in storage, so that the games of the last draw do
        // not add to the new ones.
        game->IsWaitUnlock = false;
        Storage::DeleteKey(teaserKey(game->id));
        // `gameOf` leaves `LockObject` empty, so a game takes part only if it has been given one
        // by now.
        if (game->LockObject)
            locked.push_back(game);
    }
    for (int i = 0; i < std::min(locked.count(), UNLOCK_GAME_AMOUNT); ++i) {
        // Swapping with a random place from `i` on keeps the picks distinct: of five locked games,
        // the first pick has five candidates and the second the remaining four.
        std::swap(locked[i], locked[Random::range(i, locked.count())]);
        locked[i]->IsWaitUnlock = true;
        // Drawn is not opened: this time lies so far back that the trial does not count as
        // running.
        Storage::SetVar(teaserKey(locked[i]->id), k_LongAgo);
    }
}

bool LobbyModel::LockGameIsShortOpen(const LobbyButtonVO& game)
{
    // `secsTo` gives 0 for an invalid time, which would pass as just opened, hence the first test.
    // Opened an hour ago, a game has used 3600 of its 7200 seconds and is still open.
    return game.OpenTime.isValid() && game.OpenTime.secsTo(Time::localNow()) < UnlockContinueSeconds;
}
