#include "progression/tournaments/TournamentManager.h"

#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/time/Timer.h"
#include "progression/tournaments/TournamentLine.h"

namespace Tournament {

REGISTER_QML_TYPE(TournamentManager)

namespace {

constexpr double k_LineDelaySeconds = 1;

std::shared_ptr<TournamentData> recordIn(const Dict& table)
{
    const Value data = table["data"];
    return data.holds<std::shared_ptr<TournamentData>>() ? data.as<std::shared_ptr<TournamentData>>() : nullptr;
}

} // namespace

int TournamentManager::GoldenPoolLimit()
{
    const std::optional<Dict>& login = Storage::GetInstance().m_UserDataDictionary;
    return login ? (*login)["gold_tournament_rank_limit"].tryInt().value_or(0) : 0;
}

bool TournamentManager::IsLineOpen() const
{
    return Line() != nullptr;
}

void TournamentManager::onStart()
{
    Events& events = Events::instance();
    events.AddListener<SocialLoginEvent>(this, &TournamentManager::OnLogin);
    events.AddListener(this, &TournamentManager::OnLoadView);
    events.AddListener(this, &TournamentManager::OnJoin);
    events.AddListener<UIGetTournamentArenaData>(this, &TournamentManager::OnArena);
    events.AddListener(this, &TournamentManager::OnLevelUp);
    events.AddListener(this, &TournamentManager::OnRemind);
}

void TournamentManager::onDestroy()
{
    Events::instance().RemoveListeners(this);
    if (m_Reminders)
        Storage::SaveTournamentReminders(*m_Reminders);
    if (m_Line)
        m_Line->Disconnect();
    SingletonMonoBase::onDestroy();
}

void TournamentManager::onFixedStep()
{
    if (m_Line)
        m_Line->FixedUpdate();
    // A line that broke is dropped once its events are out.
    if (m_Line && !m_Line->IsOpen())
        m_Line.reset();
}

void TournamentManager::OnLogin()
{
    m_Reminders = Storage::LoadTournamentReminders();
}

void TournamentManager::OnLoadView(const UILoadViewEvent& event)
{
    if (event.param["view"].text() != SocialEngine::VIEW_LOBBY)
        return;
    // A lobby view takes the board down, so a later one asks for the current tournament again.
    if (Line()) {
        Line()->CallTournamentArena();
        return;
    }
    // Not while the lobby is still getting ready for its first taps.
    Timer::after(this, k_LineDelaySeconds, [this] {
        if (!Line())
            OpenLine();
    });
}

void TournamentManager::OpenLine()
{
    m_Line = std::make_unique<TournamentLine>();
    m_Line->Open();
}

TournamentLine* TournamentManager::Line() const
{
    return m_Line && m_Line->IsOpen() ? m_Line.get() : nullptr;
}

void TournamentManager::OnJoin(const UIClickJoinTournament& event)
{
    const std::shared_ptr<TournamentData> tournament = recordIn(event.param);
    if (tournament && Line())
        Line()->CallJoinTournament(*tournament);
}

void TournamentManager::OnArena()
{
    if (Line()) {
        Line()->CallTournamentArena();
        return;
    }
    // Not while the lobby is still getting ready for its first taps.
    Timer::after(this, k_LineDelaySeconds, [this] {
        if (!Line())
            OpenLine();
    });
}

void TournamentManager::OnLevelUp(const UpdateTournamentOnUserLevelUp& event)
{
    const std::shared_ptr<TournamentData> tournament = recordIn(event.param);
    if (tournament && Line())
        Line()->CallTournamentUserLevelUp(*tournament);
}

void TournamentManager::OnRemind(const UITournamentRemind& event)
{
    if (!m_Reminders)
        m_Reminders.emplace();
    if (event.param["add"].tryBool().value_or(false)) {
        const Value reminder = event.param["tournament_reminder"];
        if (reminder.holds<TournamentReminder>())
            m_Reminders->push_back(reminder.as<TournamentReminder>());
        return;
    }
    // A missing or non-text name matches a reminder without a name.
    const Value name = event.param["reminder_name"];
    const QString wanted = name.isText() ? name.text() : QString();
    const auto found =
        std::ranges::find_if(*m_Reminders, [&](const TournamentReminder& each) { return each.Name == wanted; });
    if (found != m_Reminders->end())
        m_Reminders->erase(found);
}

} // namespace Tournament

#include "moc_TournamentManager.cpp"
