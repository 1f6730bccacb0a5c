#pragma once

#include "core/scene/SingletonMonoBase.h"
#include "progression/tournaments/TournamentData.h"

#include <limits>

class Button;
class SocialLoginEvent;
class UILoadViewEvent;
class UIClickJoinTournament;
class UILoadTournamentArena;
class UITournamentButtonClicked;
class UITournamentRemind;
class UpdateTournamentOnUserLevelUp;
class TournamentLine;

namespace Tournament {

class TournamentBoard;
class TournamentReminder;

/// The scene's one keeper of the tournaments. It opens the line to the tournament zone on the first lobby view, steps
/// it and keeps it until the scene ends, so that the tournament events also reach a room; it sends the join, arena and
/// level-up requests, and keeps the reminders of coming tournaments, which survive restarts.
///
/// It also owns what shows the tournaments outside the board itself: it makes the board when a tournament concerns the
/// player and takes it down, keeps the centre button that brings a hidden board back or asks for the current one, loads
/// a tournament's game, and slides the reminder banner down shortly before a reminded start.
class TournamentManager : public SingletonMonoBase<TournamentManager> {
    Q_OBJECT

public:
    WIRED(Template, m_NormalBoard);
    WIRED(Template, m_GoldenBoard);
    /// Its root item is a `Button`.
    WIRED(Template, m_CenterButton);
    WIRED(Template, m_ReminderBanner);

    /// A reminder falls due this long before its start.
    static constexpr double k_ReminderLeadSeconds = 300;

    /// None until sign-in.
    const std::optional<List<::TournamentReminder>>& Reminders() const { return m_Reminders; }
    /// What `GoldenPoolLimit` gives when the login reply names no limit: every rank shares the golden pool.
    static constexpr int k_NoGoldenLimit = std::numeric_limits<int>::max();
    /// The golden rank limit of the login reply, read at each call.
    static int GoldenPoolLimit();
    /// Whether the line to the tournament zone is open.
    bool IsLineOpen() const;

    TournamentBoard* Board() const { return m_TournamentObj; }
    Button* CenterButton() const { return m_TournamentCenter; }
    TournamentReminder* ReminderBanner() const { return m_TournamentReminder; }
    bool IsWaitingForArena() const { return m_LoadProcess; }
    /// The arena tab asked for last.
    int ArenaTabIndex() const { return m_ArenaTabIndex; }

    /// The board has slid away for good.
    void OnTournamentEnd();
    /// The player hid the board.
    void OnTournamentHide();
    void DestoryBoard();

private:
    void onStart() override;
    void onDestroy() override;
    void onFixedStep() override;
    void onFrame() override;

    void OnLogin();
    void OnLoadView(const UILoadViewEvent& event);
    void OnJoin(const UIClickJoinTournament& event);
    void OnArena();
    void OnLevelUp(const UpdateTournamentOnUserLevelUp& event);
    void OnRemind(const UITournamentRemind& event);
    void ShowBoard(const Dict& table);
    void OnStartEvent(const Dict& table);
    void OnCenterClick();
    QQuickItem* BoardRoot() const;
    void StepAsideForSideMenu();
    void LoadArena(const UILoadTournamentArena& event);
    void OnArenaAnswer();
    void OnGameClicked(const UITournamentButtonClicked& event);
    void CheckReminders();
    /// Opens the line unless one is open.
    void OpenLine();
    /// Null when the line is not open; a lost line closes itself, and the next lobby view opens another.
    TournamentLine* Line() const;

    std::optional<List<::TournamentReminder>> m_Reminders;
    std::unique_ptr<TournamentLine> m_Line;
    /// A join is out on the line.
    bool m_IsJoining = false;
    Ref<TournamentBoard> m_TournamentObj;
    Ref<Button> m_TournamentCenter;
    Ref<TournamentReminder> m_TournamentReminder;
    float m_Timer = 0;
    bool m_LoadProcess = false;
    /// The board and its centre button stand over the lobby and the Blackout room; elsewhere the board waits aside.
    bool ShowsBoards() const;
    bool m_InLobby = false;
    bool m_InBlackout = false;
    bool m_SideMenuOpen = false;
    int m_ArenaTabIndex = 0;
};

} // namespace Tournament
