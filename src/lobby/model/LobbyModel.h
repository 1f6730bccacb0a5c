#pragma once

#include "engine/base/Value.h"
#include "lobby/model/LobbyButtonVO.h"

#include <map>

class MobileDataVO;
class SocialUserVO;

/// The lobby's games, for one sign-in.
class LobbyModel {
public:
    using Buttons = List<std::shared_ptr<LobbyButtonVO>>;

    static constexpr int UnlockContinueSeconds = 7200;
    static constexpr int REFRESH_INTERVAL = 86400;
    static constexpr int UNLOCK_GAME_AMOUNT = 2;
    static constexpr auto REFRESH_UNLOCK_GAME_TIME = "refresh_unlock_game_time";
    static constexpr auto REFRESH_UNLOCK_GAME_LEVEL = "refresh_unlock_game_level";
    /// Followed by a game's id.
    static constexpr auto REFRESH_UNLOCK_GAME_ID = "refresh_unlock_game_id";

    /// Throws when the player data has no configuration block.
    LobbyModel();

    /// Built on first use; throws when an icon lacks a required key.
    const Buttons& LobbyButtons() { return LobbyMultiplayerButtons(); }
    const Buttons& LobbyMultiplayerButtons();
    /// The order for club pages: pinned games, then those played lately, then the rest.
    Buttons LobbyFavButtons();
    static Buttons processButtonVO(const std::optional<Array>& icons, LobbyButtonVO::EMachineType machineType);

    /// The game with that id, or none.
    std::shared_ptr<LobbyButtonVO> GetMachineMoneyData(int gameId);
    void UpdateMachineMoneyData(const LobbyButtonMoneyData& data);

    float GetJackpotRatio(int gameId);
    void UpdateJackpotRatio(int gameId, float ratio);
    /// Scales each game's jackpot by its ratio.
    void UpdateJackpots(std::map<int, double>& jackpots);

    bool IsConnectLobbySFS() const;
    /// Yesterday, when the server names no happy hour.
    QDateTime HappyHourStartTime() const;
    QDateTime HappyHourEndTime() const;
    List<int> HappyHourMachineIDs() const;

    int PageWidth() const;
    int PageHeight() const;
    std::optional<Array> LobbyMultiplayerIcons() const;
    std::optional<Array> LobbyFavIcons() const;
    SocialUserVO* SocialUser() const;
    int Level() const;

    /// Draws the locked games that may be tried for a while: once a day, and after a change of level.
    void RefreshWaitUnlockGames();
    static bool LockGameIsShortOpen(const LobbyButtonVO& game);

private:
    std::shared_ptr<MobileDataVO> m_MobileLobby;
    std::optional<Buttons> m_MultiplayerButtonDataList;
    QDateTime m_RefreshUnlockTime;
    int m_RefreshUnlockLevel;
    std::map<int, float> m_MaxJackpotRatioByMachines;
};
