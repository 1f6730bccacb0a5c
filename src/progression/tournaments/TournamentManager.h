#pragma once

#include "core/scene/SingletonMonoBase.h"
#include "progression/tournaments/TournamentData.h"

class SocialLoginEvent;
class UILoadViewEvent;
class UIClickJoinTournament;
class UITournamentRemind;
class UpdateTournamentOnUserLevelUp;
class TournamentLine;

namespace Tournament {

/// The scene's one keeper of the tournaments. It opens the line to the tournament zone on the first lobby view, steps
/// it and keeps it until the scene ends, so that the tournament events also reach a room; it sends the join, arena and
/// level-up requests, and keeps the reminders of coming tournaments, which survive restarts.
class TournamentManager : public SingletonMonoBase<TournamentManager> {
    Q_OBJECT

public:
    /// None until sign-in.
    const std::optional<List<TournamentReminder>>& Reminders() const { return m_Reminders; }
    /// The golden rank limit of the login reply; 0 when it lacks one.
    static int GoldenPoolLimit();
    /// Whether the line to the tournament zone is open.
    bool IsLineOpen() const;

private:
    void onStart() override;
    void onDestroy() override;
    void onFixedStep() override;

    void OnLogin();
    void OnLoadView(const UILoadViewEvent& event);
    void OnJoin(const UIClickJoinTournament& event);
    void OnArena();
    void OnLevelUp(const UpdateTournamentOnUserLevelUp& event);
    void OnRemind(const UITournamentRemind& event);
    /// Opens the line unless one is open.
    void OpenLine();
    /// Null when the line is not open; a lost line closes itself, and the next lobby view opens another.
    TournamentLine* Line() const;

    std::optional<List<TournamentReminder>> m_Reminders;
    std::unique_ptr<TournamentLine> m_Line;
};

} // namespace Tournament
