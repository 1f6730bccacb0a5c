#include "progression/tournaments/TournamentManager.h"

#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/widgets/Controls.h"
#include "lobby/header/UIManager.h"
#include "progression/tournaments/TournamentBoard.h"
#include "progression/tournaments/TournamentLine.h"
#include "progression/tournaments/UIGameButton.h"
#include "progression/tutorial/TutorialManager.h"
#include "rooms/blackout/Blackout.h"
#include "rooms/classic/Multiplayer.h"
#include "ui/popups/PopupManager.h"

namespace Tournament {

REGISTER_QML_TYPE(TournamentManager)

namespace {

constexpr double k_LineDelaySeconds = 1;

std::shared_ptr<TournamentData> recordIn(const Dict& table)
{
    const Value data = table.get("data");
    return data.holds<std::shared_ptr<TournamentData>>() ? data.as<std::shared_ptr<TournamentData>>() : nullptr;
}

} // namespace

int TournamentManager::GoldenPoolLimit()
{
    // A login reply without the limit puts none on the golden pool.
    const std::optional<Dict>& login = Storage::GetInstance().m_UserDataDictionary;
    return login ? login->get("gold_tournament_rank_limit").tryInt().value_or(k_NoGoldenLimit) : k_NoGoldenLimit;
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
    events.AddListener<ServerTournamentPreEvent>(this, [this](const auto& event) { ShowBoard(event.param); });
    events.AddListener<ServerTournamentOnLogin>(this, [this](const auto& event) { ShowBoard(event.param); });
    events.AddListener<ServerTournamentStartEvent>(this, [this](const auto& event) { OnStartEvent(event.param); });
    // A join is paid for: the balances show what is left.
    events.AddListener<ServerJoinTournament>(this, [this](const auto& event) {
        m_IsJoining = false;
        if (event.param.get("result").tryBool().value_or(false))
            Events::instance().Raise(CommonUpdateCoins());
    });
    events.AddListener(this, &TournamentManager::LoadArena);
    events.AddListener<ServerResponseTournamentArena>(this, &TournamentManager::OnArenaAnswer);
    events.AddListener(this, &TournamentManager::OnGameClicked);
    // A banner dropped at once for want of a game goes after the next one of the same check has come.
    events.AddListener<UITournamentReminderOnDestory>(this, [this] {
        if (!m_TournamentReminder || m_TournamentReminder->IsGoing())
            m_TournamentReminder = nullptr;
    });
    events.AddListener<UITournamentCenterClick>(this, &TournamentManager::OnCenterClick);
    events.AddListener<UISideMenuToggled>(this, [this](const UISideMenuToggled& event) {
        m_SideMenuOpen = event.open;
        StepAsideForSideMenu();
    });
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
    if (m_Line && !m_Line->IsOpen()) {
        m_Line.reset();
        m_IsJoining = false;
    }
}

void TournamentManager::OnLogin()
{
    m_Reminders = Storage::LoadTournamentReminders();
}

void TournamentManager::OnLoadView(const UILoadViewEvent& event)
{
    m_InLobby = event.param.get("view").text() == SocialEngine::VIEW_LOBBY;
    const QQuickItem* view = SocialEngine::instance ? SocialEngine::instance->currentView.get() : nullptr;
    m_InBlackout = view && Scene::findInChildren<Blackout>(view, Scene::Search::WithInactive);
    // A new view comes with its side menu shut.
    m_SideMenuOpen = false;
    StepAsideForSideMenu();
    if (m_TournamentCenter)
        m_TournamentCenter->setProperty("inRoom", m_InBlackout);
    if (m_InBlackout) {
        // The room needs its whole screen, for the seats and the timer, the card and the result: the board waits aside,
        // and its centre button brings it in when the player wants it.
        if (m_TournamentObj)
            m_TournamentObj->HideBoard(TournamentBoard::Slide::AtOnce);
        if (m_TournamentCenter && m_TournamentObj && m_TournamentObj->IsHidden())
            m_TournamentCenter->setVisible(true);
        return;
    }
    if (!m_InLobby) {
        // Any other screen fills itself: the board follows the tournament from the side, and comes back in the
        // lobby or the Blackout room.
        if (m_TournamentObj)
            m_TournamentObj->HideBoard();
        if (m_TournamentCenter)
            m_TournamentCenter->setVisible(false);
        return;
    }
    DestoryBoard();
    if (!m_TournamentCenter) {
        if (const Ref<UIManager> bar = UIManager::GetInstance()) {
            m_TournamentCenter = qobject_cast<Button*>(m_CenterButton.instantiate(bar->item()));
            if (!m_TournamentCenter)
                throw Error("the tournament centre button is not a button");
            m_TournamentCenter->setScale(1);
            m_TournamentCenter->onClick.add(this, [] { Events::instance().Raise(UITournamentCenterClick{}); });
        }
    }
    if (m_TournamentCenter)
        m_TournamentCenter->setVisible(false);
    // A lobby view takes the board down, so a later one asks for the current tournament again.
    OnArena();
}

void TournamentManager::OpenLine()
{
    // Played offline, nobody is signed in and no game server is named: there is no tournament to follow.
    if (!Storage::GetInstance().m_UserDataDictionary)
        return;
    m_Line = std::make_unique<TournamentLine>();
    m_Line->Open();
}

TournamentLine* TournamentManager::Line() const
{
    return m_Line && m_Line->IsOpen() ? m_Line.get() : nullptr;
}

void TournamentManager::OnJoin(const UIClickJoinTournament& event)
{
    // The board's button stays live, but a join is sent once until its answer, or until its line is lost.
    const std::shared_ptr<TournamentData> tournament = recordIn(event.param);
    if (tournament && Line() && !std::exchange(m_IsJoining, true))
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
    if (event.param.get("add").tryBool().value_or(false)) {
        const Value reminder = event.param.get("tournament_reminder");
        if (reminder.holds<::TournamentReminder>())
            m_Reminders->push_back(reminder.as<::TournamentReminder>());
        return;
    }
    // A missing or non-text name matches a reminder without a name.
    const Value name = event.param.get("reminder_name");
    const QString wanted = name.isText() ? name.text() : QString();
    const auto found =
        std::ranges::find_if(*m_Reminders, [&](const ::TournamentReminder& each) { return each.Name == wanted; });
    if (found != m_Reminders->end())
        m_Reminders->erase(found);
}

void TournamentManager::onFrame()
{
    // The classic room refuses boards, also one brought in from the lobby.
    if (m_TournamentObj && Multiplayer::Instance)
        DestoryBoard();
    if (!m_Reminders || m_Reminders->empty() || m_TournamentReminder)
        return;
    m_Timer += Time::delta();
    if (m_Timer < 1)
        return;
    m_Timer = 0;
    CheckReminders();
}

void TournamentManager::CheckReminders()
{
    const Ref<UIManager> bar = UIManager::GetInstance();
    if (!bar)
        return;
    const double now = Time::realNow();
    for (auto each = m_Reminders->begin(); each != m_Reminders->end();) {
        if (double(each->StartTimestamp) - now > k_ReminderLeadSeconds) {
            ++each;
            continue;
        }
        const ::TournamentReminder reminder = *each;
        each = m_Reminders->erase(each);
        auto* banner = m_ReminderBanner.instantiate<TournamentReminder>(bar->item());
        banner->item()->setScale(1);
        m_TournamentReminder = banner;
        // A game that the lobby does not list takes the banner down at once.
        banner->Init(reminder);
    }
}

void TournamentManager::ShowBoard(const Dict& table)
{
    if (!TutorialManager::GetInstance().IsFinish(TutorialManager::TutorialType::tournament_system) ||
        Multiplayer::Instance)
        return;
    const Value data = table.get("tournamentData");
    if (!data.holds<std::shared_ptr<TournamentData>>())
        return;
    const Ref<UIManager> bar = UIManager::GetInstance();
    if (!bar)
        return;
    // A board that comes in place of one the player is looking at stays in sight.
    const bool wasInSight = m_TournamentObj && !m_TournamentObj->IsHidden();
    DestoryBoard();
    const bool golden = data.as<std::shared_ptr<TournamentData>>()->IsGolden;
    QQuickItem* copy = (golden ? m_GoldenBoard : m_NormalBoard).instantiate(bar->item());
    copy->setScale(1);
    m_TournamentObj = Scene::findInChildren<TournamentBoard>(copy, Scene::Search::WithInactive);
    if (!m_TournamentObj) {
        Scene::destroy(copy);
        return;
    }
    m_TournamentObj->Init(table);
    StepAsideForSideMenu();
    if (m_TournamentCenter)
        m_TournamentCenter->setVisible(false);
    // Elsewhere it follows the tournament from the side, until the lobby brings it back; in the Blackout room it waits
    // aside for the centre button, unless the player had brought the board in.
    if (!m_InLobby && !(m_InBlackout && wasInSight))
        m_TournamentObj->HideBoard(TournamentBoard::Slide::AtOnce);
}

void TournamentManager::OnStartEvent(const Dict& table)
{
    // A board there follows the start itself.
    const Value data = table.get("tournamentData");
    if (m_TournamentObj || !data.holds<std::shared_ptr<TournamentData>>() ||
        data.as<std::shared_ptr<TournamentData>>()->IsOpt)
        return;
    ShowBoard(table);
}

void TournamentManager::DestoryBoard()
{
    if (!m_TournamentObj)
        return;
    QQuickItem* root = BoardRoot();
    m_TournamentObj = nullptr;
    Scene::destroy(root);
}

QQuickItem* TournamentManager::BoardRoot() const
{
    if (!m_TournamentObj)
        return nullptr;
    // The board stands inside its template's root, which goes with it.
    QQuickItem* root = m_TournamentObj->item();
    while (root->parentItem() && (!UIManager::GetInstance() || root->parentItem() != UIManager::GetInstance()->item()))
        root = root->parentItem();
    return root;
}

void TournamentManager::StepAsideForSideMenu()
{
    // The board and its button stand on the header's layer, above the lobby, where the side menu slides out: while it
    // is out they fade and let it take the touches, and keep their places and states for when it goes back. (The board
    // fades its parent as it slides away, so this is the board's own opacity.)
    QQuickItem* board = m_TournamentObj ? m_TournamentObj->item() : nullptr;
    for (QQuickItem* item : {board, static_cast<QQuickItem*>(m_TournamentCenter.get())}) {
        if (!item)
            continue;
        item->setOpacity(m_SideMenuOpen ? 0 : 1);
        item->setEnabled(!m_SideMenuOpen);
    }
}

bool TournamentManager::ShowsBoards() const
{
    return m_InLobby || m_InBlackout;
}

void TournamentManager::OnTournamentEnd()
{
    DestoryBoard();
    if (m_TournamentCenter && ShowsBoards())
        m_TournamentCenter->setVisible(true);
}

void TournamentManager::OnTournamentHide()
{
    if (m_TournamentCenter && ShowsBoards())
        m_TournamentCenter->setVisible(true);
}

void TournamentManager::OnCenterClick()
{
    if (!m_TournamentObj) {
        LoadArena(UILoadTournamentArena{});
        if (m_TournamentCenter)
            m_TournamentCenter->setInteractable(false);
        return;
    }
    m_TournamentObj->ShowBoard();
    if (m_TournamentCenter)
        m_TournamentCenter->setVisible(false);
}

void TournamentManager::LoadArena(const UILoadTournamentArena& event)
{
    m_LoadProcess = true;
    m_ArenaTabIndex = event.param.get("tabIndex").tryInt().value_or(0);
    Events::instance().Raise(UIGetTournamentArenaData{});
}

void TournamentManager::OnArenaAnswer()
{
    if (!m_LoadProcess)
        return;
    m_LoadProcess = false;
    if (m_TournamentCenter)
        m_TournamentCenter->setInteractable(true);
}

void TournamentManager::OnGameClicked(const UITournamentButtonClicked& event)
{
    if (!event.param.get("tournament").tryBool().value_or(false))
        return;
    const QString name = event.param.get("name").text();
    QA::Log(name);
    if (const Ref<PopupManager> popups = PopupManager::GetInstance())
        popups->CloseAll();
    if (SocialEngine::instance)
        SocialEngine::instance->LoadGameView(name, event.param.get("id").toInt());
    DestoryBoard();
}

} // namespace Tournament

#include "moc_TournamentManager.cpp"
