#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "progression/tournaments/TournamentData.h"

class Button;
class Image;
class Label;
class UIPages;
class ServerJoinTournament;
class ServerTournamentEndEvent;
class ServerTournamentStartEvent;
class ServerTournamentUpdateEvent;
class ServerTournamentUserLevelUp;
class SocialLevelUpEvent;
class GBBetChangeEvent;

namespace Tournament {

class TournamentPlayer;
class TournamentPrizesItem;
class TournamentWinner;
class UIBetProgressBar;
class UIGameButton;

/// The panel that follows one tournament from the lobby: before the start its pools, paid ranks, entrants, countdown
/// and join buttons; while the player plays, the ranks around the player below the pinned leader, with the bet bar;
/// then the result. It slides in from the left, hides to the side, and closes for good.
class TournamentBoard : public Behaviour {
    Q_OBJECT

public:
    enum class TournamentState { Default, Pre, In, Over, Closed };
    Q_ENUM(TournamentState)

    WIRED(QQuickItem*, m_EnterPanel);
    WIRED(QQuickItem*, m_Ranlist);
    WIRED(QQuickItem*, m_EndPanel);

    WIRED(Label*, m_PreTimerTitle);
    WIRED(Label*, m_PreTimer);
    WIRED(Image*, m_PreTimerBar);
    WIRED_OPTIONAL(Label*, m_PrePrizePool);
    WIRED_OPTIONAL(Label*, m_PreGoldenPrizePool);
    WIRED(Label*, m_PrizeRank);
    WIRED_OPTIONAL(Label*, m_GoldenPrizeRank);
    WIRED(Label*, m_PreUserCount);
    WIRED(Button*, m_JoinBtn);
    /// The paid join button's label.
    WIRED(Label*, m_JoinPrice);
    WIRED(Button*, m_FreeJoinBtn);
    WIRED(Label*, m_TextJoinDes);

    WIRED(TournamentPlayer*, m_FirstPlayer);
    /// Exactly one of them is the player's own row.
    WIRED(List<TournamentPlayer*>, m_PlayerList);
    WIRED(Label*, m_Timer);
    WIRED(QQuickItem*, m_TimerBar);
    WIRED_OPTIONAL(Label*, m_TotalPrize);
    WIRED_OPTIONAL(Label*, m_TotalGoldenPrize);
    WIRED_OPTIONAL(Label*, m_GoldenLockText);
    WIRED_OPTIONAL(QQuickItem*, m_GoldenPoolBackground);
    /// What the golden pool wears while the player's rank is past the golden limit.
    WIRED_OPTIONAL(QQuickItem*, m_GoldenLockMaterial);
    WIRED(UIBetProgressBar*, betProgressBar);
    /// The bet bar with its caption.
    WIRED_OPTIONAL(QQuickItem*, m_BetRow);

    WIRED(Label*, m_OverText);
    WIRED(QQuickItem*, m_LoadingIcon);
    WIRED(Button*, m_History);

    WIRED(UIPages*, m_PrizesView);
    WIRED(UIPages*, m_GamesView);
    WIRED(List<UIGameButton*>, m_Games);
    WIRED(Button*, m_BtnArena);
    WIRED(Button*, m_HideButton);
    WIRED_OPTIONAL(Button*, m_BackBtn);
    WIRED_OPTIONAL(Button*, m_MoreBtn);

    /// What a prize item and a game button beyond the template's are made from.
    WIRED(Template, m_PrizeItem);
    WIRED(Template, m_GameItem);

    WIRED_AS(int, ShowNumbers, showNumbers) = 3;

    static constexpr double k_CloseAfterFailureSeconds = 10;
    static constexpr double k_RowSeconds = 0.6;
    static constexpr float k_PoolSeconds = 1;
    static constexpr float k_SlideSeconds = 0.5f;

    void Init(const Dict& table);
    void ShowBoard();
    enum class Slide { Smoothly, AtOnce };
    void HideBoard(Slide slide = Slide::Smoothly);
    void CloseBoard();
    void Destory();
    void RevertJoinBtnState();

    TournamentState State() const { return m_CurState; }
    /// Slid to the side by the player, or on the way there.
    bool IsHidden() const { return m_Hidden; }
    const std::shared_ptr<TournamentData>& Data() const { return m_TournamentData; }
    qint64 CurrentSeconds() const { return m_CurrentSeconds; }
    /// Where the ranked list's window starts, for the player's entry at `own` (-1: none) in a list of `length`.
    static int WindowStart(int own, int length, int rows);
    /// The own row's text: "0" at the top, else how far behind the row above.
    static QString DeltaText(int row, qint64 above, qint64 own);

private:
    void onStart() override;
    void onDestroy() override;
    void onFrame() override;

    void SetState(TournamentState state);
    void PreSetRankList(const List<TournamentData::Player>& players, const TournamentData::Player* leader,
                        std::optional<int> bet);
    /// The bet bar at the bet; hidden when there is none.
    void ShowBet(std::optional<int> bet);
    void RefreshInfo(const TournamentData* data);
    void RefreshPreInfo();
    void SetPreJoinButton();
    TournamentPlayer* FindPlayer(const TournamentData::Player& player, int position) const;
    void placeRow(TournamentPlayer* row, int position);
    /// The row for the entry at `start + position`, moved to that position; none when no row is free.
    TournamentPlayer* placeEntry(const List<TournamentData::Player>& players, int start, int position);
    void showDelta(TournamentPlayer& row, const List<TournamentData::Player>& players, int start, int position);
    Task RefreshRankList(List<TournamentData::Player> players, std::optional<TournamentData::Player> leader);
    void setGoldenLock(int rank);
    void PreCountdown();
    void ShowInCountdown();
    void CreateGames(const List<int>& gameIDs);
    void fillPrizes(const List<TournamentData::PrizeRank>& zones);
    void fillTop3(const List<TournamentData::Player>& winners);
    void enterInState(std::optional<int> bet);

    void OnStart(const ServerTournamentStartEvent& event);
    void OnUpdate(const ServerTournamentUpdateEvent& event);
    void OnEnd(const ServerTournamentEndEvent& event);
    void OnJoin(const ServerJoinTournament& event);
    void OnBetChange(const GBBetChangeEvent& event);
    void OnLevelRecord(const ServerTournamentUserLevelUp& event);
    void OnLevelUp(const SocialLevelUpEvent& event);

    std::shared_ptr<TournamentData> m_TournamentData;
    TournamentState m_CurState = TournamentState::Default;
    qint64 m_CurrentSeconds = 0;
    int m_TotalDuration = -1;
    double m_IntervalStart = 0;
    double m_TotalPrizeValue = -1;
    double m_TotalGoldenValue = -1;
    double m_PrePrizeValue = -1;
    double m_PreGoldenValue = -1;
    bool m_IsPlaying = false;
    std::optional<TournamentData::Player> m_PlayerInfo;
    List<TournamentPrizesItem*> m_Prizes;
    List<TournamentWinner*> m_Top3;
    bool m_Wired = false;
    bool m_Hidden = false;
    Timer m_PreTimerCall;
    Timer m_CloseLater;
    TaskHandle m_RankTask;
    Tween m_Slide;
    Tween m_PoolTween;
    Tween m_GoldenPoolTween;
    Tween m_PrePoolTween;
    Tween m_PreGoldenPoolTween;
};

} // namespace Tournament
