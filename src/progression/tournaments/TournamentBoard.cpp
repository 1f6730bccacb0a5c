/*
 * Takes one tournament's board through its states: Pre with the entry panel, In with the rank
 * list, Over with the end panel, and Closed as it slides away. Init fills the board from a table;
 * after that, server events patch or replace m_TournamentData and move the state on, while
 * SetState switches the panels. Two clocks count m_CurrentSeconds down, a repeating call in Pre
 * and onFrame in In. Slides are relative to where the board stands, so one still running is
 * completed before the next starts.
 */
#include "progression/tournaments/TournamentBoard.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/missions/MissionModel.h"
#include "progression/tournaments/TournamentItems.h"
#include "progression/tournaments/TournamentManager.h"
#include "progression/tournaments/UIGameButton.h"
#include "ui/scrolling/UIPages.h"

#include <QEasingCurve>
#include <QMetaEnum>

namespace Tournament {

REGISTER_QML_TYPE(TournamentBoard)

namespace {

// Null covers both a missing entry and one of another type, so callers need a single test.
std::shared_ptr<TournamentData> recordOf(const Dict& table)
{
    const Value data = table.get("tournamentData");
    return data.holds<std::shared_ptr<TournamentData>>() ? data.as<std::shared_ptr<TournamentData>>() : nullptr;
}

/// The player's bet per card that the table carries; none when the player has no stored bet for its games.
std::optional<int> betOf(const Dict& table)
{
    const Value bet = table.get("bet");
    return bet.isNull() ? std::nullopt : std::optional(bet.text().toInt());
}

QString stateName(TournamentBoard::TournamentState state)
{
    return QMetaEnum::fromType<TournamentBoard::TournamentState>().valueToKey(int(state));
}

} // namespace

// Finds the first row of a window that keeps the player near its middle. With 7 rows of 20, place
// 10 gives 10 - 3 = 7, so rows 7 to 13 show. Place 18 would run past the end, as 18 + 4 - 1 = 21 >
// 19, and gives 20 - 7 = 13. Place 1 gives -2, which is raised to 0, as is the result for a list
// shorter than the window.
int TournamentBoard::WindowStart(int own, int length, int rows)
{
    if (own < 0)
        return 0;
    const int start = own + (rows - rows / 2) - 1 > length - 1 ? length - rows : own - rows / 2;
    return std::max(start, 0);
}

// Row 0 gets a plain 0 whatever the scores. Other rows show the lead of the score above: 1500
// against 1200 gives 300.
QString TournamentBoard::DeltaText(int row, qint64 above, qint64 own)
{
    if (row == 0)
        return "0";
    return "+" + Utils::FormatBalance(double(above - own)) + " pts.";
}

// Init calls this too, so that the events are wired before the board is filled; m_Wired keeps
// listeners and clicks from being added twice.
void TournamentBoard::onStart()
{
    if (m_Wired)
        return;
    m_Wired = true;
    Events& events = Events::instance();
    events.AddListener<ServerTournamentChargeEvent>(this, [] {});
    events.AddListener(this, &TournamentBoard::OnStart);
    events.AddListener(this, &TournamentBoard::OnUpdate);
    events.AddListener(this, &TournamentBoard::OnEnd);
    events.AddListener(this, &TournamentBoard::OnBetChange);
    events.AddListener(this, &TournamentBoard::OnJoin);
    events.AddListener(this, &TournamentBoard::OnLevelRecord);
    events.AddListener(this, &TournamentBoard::OnLevelUp);

    // The record is read at the click, since Init and later events replace it.
    const auto join = [this] {
        Events::instance().Raise(UIClickJoinTournament{{"data", Value::record(m_TournamentData)}});
    };
    m_JoinBtn->onClick.add(this, join);
    m_FreeJoinBtn->onClick.add(this, join);
    m_History->onClick.add(this, [this] {
        Events::instance().Raise(UILoadTournamentArena{{"tabIndex", 3}});
        CloseBoard();
    });
    m_BtnArena->onClick.add(this, [] { Events::instance().Raise(UILoadTournamentArena{}); });
    m_HideButton->onClick.add(this, [this] { HideBoard(); });
}

void TournamentBoard::onDestroy()
{
    Destory();
}

void TournamentBoard::Destory()
{
    Events::instance().RemoveListeners(this);
    if (m_CurState == TournamentState::Over)
        cancelCalls();
    m_RankTask.stop();
    m_IsPlaying = false;
}

void TournamentBoard::RevertJoinBtnState()
{
    m_JoinBtn->setInteractable(true);
    m_FreeJoinBtn->setInteractable(true);
}

void TournamentBoard::Init(const Dict& table)
{
    onStart();
    // Has to be set before SetState, whose Pre branch reads the record without a test of its own
    // in SetPreJoinButton.
    m_TournamentData = recordOf(table);
    if (!m_TournamentData) {
        QA::LogError("tournament board without a tournament");
        return;
    }
    const TournamentData& data = *m_TournamentData;
    m_CurrentSeconds = data.IsRunning ? data.Duration : data.StartSeconds;
    // -1 stands for an unknown total. The code that divides by it first tests that it is above 0.
    m_TotalDuration = table.get("total_duration").tryInt().value_or(-1);
    if (data.IsRunning && data.IsJoined) {
        SetState(TournamentState::In);
        PreSetRankList(data.Players, data.Leader(), betOf(table));
    } else {
        SetState(TournamentState::Pre);
    }
    m_Prizes.clear();
    if (auto* first = Scene::findInChildren<TournamentPrizesItem>(item(), Scene::Search::WithInactive))
        m_Prizes.push_back(first);
    m_Top3 = Scene::findAllInChildren<TournamentWinner>(item(), Scene::Search::WithInactive);
    RefreshInfo(m_TournamentData.get());
    const Value games = table.get("gameIDs");
    CreateGames(games.holds<List<int>>() ? games.as<List<int>>() : List<int>());
}

void TournamentBoard::SetState(TournamentState state)
{
    QA::Log("current state: " + stateName(m_CurState) + " next state: " + stateName(state));
    if (state == m_CurState)
        return;
    m_CurState = state;
    switch (state) {
    case TournamentState::Pre:
        m_EnterPanel->setVisible(true);
        m_Ranlist->setVisible(false);
        m_EndPanel->setVisible(false);
        RefreshPreInfo();
        SetPreJoinButton();
        // The old call is cancelled before a new one starts, or two of them would take seconds off
        // together.
        m_PreTimerCall.cancel();
        m_PreTimerCall = callRepeating(0, 1, [this] { PreCountdown(); });
        break;
    case TournamentState::In:
        m_Ranlist->setVisible(true);
        m_EnterPanel->setVisible(false);
        m_EndPanel->setVisible(false);
        m_PreTimerCall.cancel();
        // Starts onFrame's clock at the moment of entry; an older value would take too many
        // seconds off in the first step.
        m_IntervalStart = Time::now();
        ShowInCountdown();
        break;
    case TournamentState::Over:
        m_RankTask.stop();
        m_IsPlaying = false;
        m_EndPanel->setVisible(true);
        m_EnterPanel->setVisible(false);
        m_Ranlist->setVisible(false);
        if (m_BackBtn && Scene::isActive(m_BackBtn))
            m_BackBtn->click();
        if (m_MoreBtn)
            m_MoreBtn->setVisible(false);
        break;
    case TournamentState::Closed: m_PreTimerCall.cancel(); break;
    case TournamentState::Default: break;
    }
}

// Rolls the prize pools up to the record's figures. A pool that has not grown starts no roll, and
// a shown value below 0 counts as 0 at the start. Each step stores what it shows, so the next
// refresh goes on from there.
void TournamentBoard::RefreshPreInfo()
{
    if (!m_TournamentData)
        return;
    const TournamentData& data = *m_TournamentData;
    if (m_PrePrizePool && m_PrePrizeValue < double(data.Prize))
        m_PrePoolTween =
            Tween::value(this, std::max(m_PrePrizeValue, 0.0), double(data.Prize), k_PoolSeconds, [this](double value) {
                m_PrePrizeValue = value;
                m_PrePrizePool->setText(Utils::FormatBalance(std::floor(value)) + "<sprite=\"icon_coins\" index=1>");
            }).ease(QEasingCurve::Linear);
    if (m_PreGoldenPrizePool && m_PreGoldenValue < double(data.GoldenPrize))
        m_PreGoldenPoolTween =
            Tween::value(this, std::max(m_PreGoldenValue, 0.0), double(data.GoldenPrize), k_PoolSeconds,
                         [this](double value) {
                             m_PreGoldenValue = value;
                             m_PreGoldenPrizePool->setText(Utils::FormatBalance(std::floor(value)) +
                                                           "<sprite=\"icon_coins\" index=2>");
                         })
                .ease(QEasingCurve::Linear);
    const QString paid = QString::number(data.GetPrizeRank());
    m_PrizeRank->setText(paid);
    if (m_GoldenPrizeRank)
        m_GoldenPrizeRank->setText(paid);
    m_PreUserCount->setText(QString::number(data.UserCount));
}

// Chooses between a priced join button, a free one and plain text. The price is in chips for a
// golden tournament and otherwise in coins, and a price of 0 brings up the free button.
void TournamentBoard::SetPreJoinButton()
{
    const TournamentData& data = *m_TournamentData;
    if (data.IsOpt && !data.IsJoined) {
        m_TextJoinDes->setText({});
        const int price = data.IsGolden ? data.OptInChip : data.OptInCoins;
        m_JoinBtn->setVisible(price != 0);
        m_FreeJoinBtn->setVisible(price == 0);
        if (price != 0)
            m_JoinPrice->setText(
                QString(data.IsGolden ? "<sprite=\"po_chip\" index=0>" : "<sprite=\"invite_coins\" index=0>") +
                Utils::FormatBalance(price));
        return;
    }
    m_JoinBtn->setVisible(false);
    m_FreeJoinBtn->setVisible(false);
    // Past the return above, IsOpt can only go with a player who has already joined, who is told
    // that the round is about to start.
    m_TextJoinDes->setText(data.IsOpt ? Localization::Localize("round_about_to_start").toUpper()
                                      : Localization::Localize("enter_tournament"));
}

// One tick of the entry clock: shows the seconds left, then takes one off. From 2 it shows 2, 1
// and 0, and the tick that shows 0 closes the board if the tournament is running. Otherwise it
// stays at 0 until an event sets new seconds.
void TournamentBoard::PreCountdown()
{
    const bool running = m_TournamentData && m_TournamentData->IsRunning;
    m_PreTimer->setText(TimeUtils::FormatTimeToHms(double(m_CurrentSeconds)));
    if (running && m_TotalDuration > 0) {
        m_PreTimerTitle->setText(Localization::Localize("round_over"));
        m_PreTimerBar->setFillAmount(float(m_CurrentSeconds) / float(m_TotalDuration));
    } else {
        m_PreTimerTitle->setText(Localization::Localize("round_start"));
        m_PreTimerBar->setFillAmount(0);
    }
    if (m_CurrentSeconds - 1 < 0) {
        m_CurrentSeconds = 0;
        if (running)
            CloseBoard();
        return;
    }
    --m_CurrentSeconds;
}

void TournamentBoard::onFrame()
{
    if (m_CurState != TournamentState::In || m_TotalDuration <= 0 || m_CurrentSeconds <= 0)
        return;
    const double elapsed = Time::now() - m_IntervalStart;
    if (elapsed < 1)
        return;
    // Whole seconds come off, so a long frame is made up for. With a start of 10 and the clock at
    // 13.2, 3 are taken and the start becomes 13, which keeps the 0.2 for the next step.
    m_CurrentSeconds -= qint64(std::floor(elapsed));
    ShowInCountdown();
    m_IntervalStart = std::floor(Time::now());
    if (m_CurrentSeconds <= 0)
        SetState(TournamentState::Over);
}

// Moves the bar left by the share of time used up: with 25 of 100 seconds left, a bar 400 wide
// stands at -300.
void TournamentBoard::ShowInCountdown()
{
    const qint64 left = std::max<qint64>(m_CurrentSeconds, 0);
    m_Timer->setText(TimeUtils::FormatTimeToHms(double(left)));
    if (m_TotalDuration > 0)
        m_TimerBar->setX(-double(m_TotalDuration - left) * m_TimerBar->width() / m_TotalDuration);
}

void TournamentBoard::enterInState(std::optional<int> bet)
{
    SetState(TournamentState::In);
    PreSetRankList(m_TournamentData->Players, m_TournamentData->Leader(), bet);
    RefreshInfo(m_TournamentData.get());
}

void TournamentBoard::OnJoin(const ServerJoinTournament& event)
{
    RevertJoinBtnState();
    if (!event.param.get("result").tryBool().value_or(false)) {
        QA::LogError("OnServerJoinTournament false, message: " + event.param.get("message").text());
        return;
    }
    const std::shared_ptr<TournamentData> reply = recordOf(event.param);
    if (!reply || !m_TournamentData)
        return;
    m_TournamentData->UserCount = reply->UserCount;
    m_TournamentData->PrizeZones = reply->PrizeZones;
    m_TournamentData->IsJoined = true;
    // A join before the start only changes the entry panel; OnStart takes the board into In later.
    if (!m_TournamentData->IsRunning || m_CurState != TournamentState::Pre) {
        RefreshPreInfo();
        SetPreJoinButton();
        return;
    }
    m_TournamentData->UpdateUserList(*reply);
    // With no players there is no ranking to show, so the board stays in Pre.
    if (m_TournamentData->Players.empty())
        return;
    enterInState(betOf(event.param));
}

// Takes the new record and sets the clock to the round's length. A player who has not joined stays
// on the entry panel, whose countdown now runs on those seconds.
void TournamentBoard::OnStart(const ServerTournamentStartEvent& event)
{
    const std::shared_ptr<TournamentData> record = recordOf(event.param);
    if (!record)
        return;
    m_TournamentData = record;
    m_TotalDuration = event.param.get("total_duration").tryInt().value_or(-1);
    m_CurrentSeconds = record->Duration;
    if (!record->IsJoined) {
        RefreshPreInfo();
        return;
    }
    enterInState(betOf(event.param));
}

void TournamentBoard::OnUpdate(const ServerTournamentUpdateEvent& event)
{
    const std::shared_ptr<TournamentData> record = recordOf(event.param);
    if (!record || !m_TournamentData || record->ID != m_TournamentData->ID)
        return;
    if (m_CurState == TournamentState::Pre) {
        // Only these two figures are copied. The board keeps its own record, join flag included,
        // while RefreshInfo below gets the incoming one.
        m_TournamentData->UserCount = record->UserCount;
        m_TournamentData->PrizeZones = record->PrizeZones;
        RefreshPreInfo();
    }
    RefreshInfo(record.get());
}

// Looks for the player's own row in the final list. If it is missing or has no prize, the failure
// text appears and the board closes after a delay; with a prize, neither is done here.
void TournamentBoard::OnEnd(const ServerTournamentEndEvent& event)
{
    const std::shared_ptr<TournamentData> record = recordOf(event.param);
    if (!record)
        return;
    RefreshInfo(record.get());
    // Emptied first, so that the result of an earlier end is not taken for this one.
    m_PlayerInfo.reset();
    for (const TournamentData::Player& player : record->Players)
        if (player.IsMe) {
            m_PlayerInfo = player;
            break;
        }
    if (m_PlayerInfo)
        QA::Log("tournament end, my prize: " + QString::number(m_PlayerInfo->Prize));
    if (!m_PlayerInfo || m_PlayerInfo->Prize <= 0) {
        m_OverText->setText(Localization::Localize("tournament_failure"));
        m_LoadingIcon->setVisible(false);
        m_History->setVisible(true);
        m_CloseLater = callLater(k_CloseAfterFailureSeconds, [this] { CloseBoard(); });
    }
    // Mission progress may come with the same event and is passed on with or without a prize.
    if (event.param.contains("mission_id") && event.param.contains("mission_value"))
        if (const auto& missions = SocialEngine::backend().MissionModel)
            missions->UpdateMission(event.param);
}

void TournamentBoard::OnBetChange(const GBBetChangeEvent& event)
{
    if (m_CurState == TournamentState::In)
        ShowBet(event.param.get("bet").text().toInt());
}

void TournamentBoard::ShowBet(std::optional<int> bet)
{
    // Without a bet the bar would stand at a figure the player never chose.
    if (m_BetRow)
        m_BetRow->setVisible(bet.has_value());
    if (bet)
        betProgressBar->UpdateBetProgressBar(*bet);
}

void TournamentBoard::OnLevelRecord(const ServerTournamentUserLevelUp& event)
{
    const std::shared_ptr<TournamentData> record = recordOf(event.param);
    if (!record)
        return;
    m_TournamentData = record;
    m_TotalDuration = event.param.get("total_duration").tryInt().value_or(-1);
    if (m_CurState == TournamentState::Pre)
        RefreshPreInfo();
    RefreshInfo(m_TournamentData.get());
}

void TournamentBoard::OnLevelUp(const SocialLevelUpEvent& event)
{
    // The comparison is strict: with ToLevel at 20, reaching 21 raises the event and reaching 20
    // does not. A missing level counts as 0.
    if (m_TournamentData && !m_TournamentData->IsJoined &&
        m_TournamentData->ToLevel < event.param.get("level").tryInt().value_or(0))
        Events::instance().Raise(UpdateTournamentOnUserLevelUp{{"data", Value::record(m_TournamentData)}});
}

// Fills the buttons already there, then adds copies of the item beside the first. An id without a
// lobby game takes no slot: of three ids with the second unknown, the others fill slots 0 and 1.
void TournamentBoard::CreateGames(const List<int>& gameIDs)
{
    if (m_Games.empty())
        return;
    int k = 0;
    for (int id : gameIDs) {
        const std::shared_ptr<LobbyButtonVO> game = LobbyGame(id);
        if (!game)
            continue;
        if (k >= int(m_Games.size())) {
            QQuickItem* copy = m_GameItem.instantiate(m_Games.front()->item()->parentItem());
            copy->setScale(1);
            m_Games.push_back(Scene::require<UIGameButton>(copy));
        }
        m_Games[k]->Init(game);
        m_Games[k]->setActive(true);
        ++k;
    }
}

void TournamentBoard::ShowBoard()
{
    if (!m_Hidden)
        return;
    m_Hidden = false;
    QQuickItem* board = item();
    QQuickItem* parent = board->parentItem();
    parent->setOpacity(1);
    // Completing the old slide puts the board at its end position before the new target is worked
    // out from there; a target taken halfway would leave it displaced.
    m_Slide.complete();
    // The distance is the same width plus 20 as in HideBoard, so that showing undoes hiding.
    m_Slide = Tween::moveLocal(board, transform().localPosition() + Vec2(float(board->width()) + 20, 0), k_SlideSeconds)
                  .ease(QEasingCurve::OutCubic)
                  .onComplete(this, [parent] { parent->setOpacity(1); });
}

// Slides the board out to the left and tells the manager at once, without waiting for the slide to
// end. The buttons are off meanwhile and come back on at its end. Slide::AtOnce completes the
// slide within this call.
void TournamentBoard::HideBoard(Slide slide)
{
    if (m_Hidden)
        return;
    m_Hidden = true;
    if (m_BackBtn && Scene::isActive(m_BackBtn))
        m_BackBtn->click();
    if (m_MoreBtn)
        m_MoreBtn->setInteractable(false);
    m_HideButton->setInteractable(false);
    QQuickItem* board = item();
    QQuickItem* parent = board->parentItem();
    m_Slide.complete();
    m_Slide = Tween::moveLocal(board, transform().localPosition() - Vec2(float(board->width()) + 20, 0), k_SlideSeconds)
                  .ease(QEasingCurve::OutCubic)
                  .onComplete(this, [this, parent] {
                      parent->setOpacity(0);
                      if (m_MoreBtn)
                          m_MoreBtn->setInteractable(true);
                      m_HideButton->setInteractable(true);
                  });
    if (slide == Slide::AtOnce)
        m_Slide.complete();
    if (TournamentManager* manager = TournamentManager::Instance())
        manager->OnTournamentHide();
}

// Closed is set first, which cancels the entry countdown, so no later tick can call this again
// during the slide. The manager hears of the end when the slide is over.
void TournamentBoard::CloseBoard()
{
    SetState(TournamentState::Closed);
    QQuickItem* board = item();
    m_Slide.complete();
    m_Slide = Tween::moveLocal(board, transform().localPosition() - Vec2(float(board->width()), 0), k_SlideSeconds)
                  .ease(QEasingCurve::OutCubic)
                  .onComplete(this, [] {
                      if (TournamentManager* manager = TournamentManager::Instance())
                          manager->OnTournamentEnd();
                  });
}

} // namespace Tournament

#include "moc_TournamentBoard.cpp"
