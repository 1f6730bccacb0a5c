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

constexpr float k_PoolSeconds = 1;
const QColor k_LockedPool(128, 128, 128);
const QColor k_OpenPool = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1);

std::shared_ptr<TournamentData> recordOf(const Dict& table)
{
    const Value data = table.get("tournamentData");
    return data.holds<std::shared_ptr<TournamentData>>() ? data.as<std::shared_ptr<TournamentData>>() : nullptr;
}

int betOf(const Dict& table)
{
    return table.get("bet").text().toInt();
}

/// The last entry that is the player's, or -1.
int ownIndex(const List<TournamentData::Player>& players)
{
    int own = -1;
    for (int i = 0; i < int(players.size()); ++i)
        if (players[i].IsMe)
            own = i;
    return own;
}

QString stateName(TournamentBoard::TournamentState state)
{
    return QMetaEnum::fromType<TournamentBoard::TournamentState>().valueToKey(int(state));
}

QString grouped(double number)
{
    return Utils::FormatBalance(number);
}

const TournamentData::Player* leaderOf(const TournamentData& data)
{
    return data.TopPlayers.empty() ? nullptr : &data.TopPlayers.front();
}

} // namespace

int TournamentBoard::WindowStart(int own, int length, int rows)
{
    if (own < 0)
        return 0;
    const int start = own + (rows - rows / 2) - 1 > length - 1 ? length - rows : own - rows / 2;
    return std::max(start, 0);
}

QString TournamentBoard::DeltaText(int row, qint64 above, qint64 own)
{
    if (row == 0)
        return "0";
    return "+" + grouped(double(above - own)) + " pts.";
}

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
    m_TournamentData = recordOf(table);
    if (!m_TournamentData) {
        QA::LogError("tournament board without a tournament");
        return;
    }
    const TournamentData& data = *m_TournamentData;
    m_CurrentSeconds = data.IsRunning ? data.Duration : data.StartSeconds;
    m_TotalDuration = table.get("total_duration").tryInt().value_or(-1);
    if (data.IsRunning && data.IsJoined) {
        SetState(TournamentState::In);
        PreSetRankList(data.Players, leaderOf(data), betOf(table));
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
        m_PreTimerCall.cancel();
        m_PreTimerCall = callRepeating(0, 1, [this] { PreCountdown(); });
        break;
    case TournamentState::In:
        m_Ranlist->setVisible(true);
        m_EnterPanel->setVisible(false);
        m_EndPanel->setVisible(false);
        m_PreTimerCall.cancel();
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

TournamentPlayer* TournamentBoard::FindPlayer(const TournamentData::Player& player, int position) const
{
    for (TournamentPlayer* row : m_PlayerList)
        if (player.IsMe ? row->IsMe() : (row->PlayerInfo() && row->PlayerInfo()->UID == player.UID && !row->IsMe()))
            return row;
    for (int i = std::max(position, 0); i < int(m_PlayerList.size()); ++i)
        if (!m_PlayerList[i]->IsMe())
            return m_PlayerList[i];
    return nullptr;
}

void TournamentBoard::placeRow(TournamentPlayer* row, int position)
{
    auto& rows = m_PlayerList;
    const auto at = std::ranges::find_if(rows, [row](const auto& each) { return each == row; });
    if (at == rows.end())
        return;
    const auto moved = *at;
    rows.erase(at);
    rows.insert(rows.begin() + std::min(position, int(rows.size())), moved);
    Scene::setSiblingIndex(row->item(), position);
}

TournamentPlayer* TournamentBoard::placeEntry(const List<TournamentData::Player>& players, int start, int position)
{
    TournamentPlayer* row = FindPlayer(players[start + position], position);
    if (row)
        placeRow(row, position);
    return row;
}

void TournamentBoard::showDelta(TournamentPlayer& row, const List<TournamentData::Player>& players, int start,
                                int position)
{
    if (row.IsMe())
        row.m_Delta->setText(DeltaText(position, position > 0 ? players[start + position - 1].CoinsEarn : 0,
                                       players[start + position].CoinsEarn));
}

void TournamentBoard::PreSetRankList(const List<TournamentData::Player>& players, const TournamentData::Player* leader,
                                     int bet)
{
    betProgressBar->UpdateBetProgressBar(bet);
    const int length = int(players.size());
    const int start = WindowStart(ownIndex(players), length, ShowNumbers);
    m_FirstPlayer->setActive(leader != nullptr);
    if (leader)
        m_FirstPlayer->FirstSetInfo(*leader);
    for (int r = 0; r < ShowNumbers && r < int(m_PlayerList.size()); ++r) {
        if (start + r >= length) {
            m_PlayerList[r]->setActive(false);
            continue;
        }
        if (TournamentPlayer* row = placeEntry(players, start, r)) {
            row->FirstSetInfo(players[start + r]);
            showDelta(*row, players, start, r);
        }
    }
}

void TournamentBoard::setGoldenLock(int rank)
{
    const bool locked = TournamentManager::GoldenPoolLimit() < rank;
    if (m_GoldenLockMaterial && m_GoldenPoolBackground)
        m_GoldenLockMaterial->setVisible(locked);
    if (m_TotalGoldenPrize)
        m_TotalGoldenPrize->setColor(locked ? k_LockedPool : k_OpenPool);
}

Task TournamentBoard::RefreshRankList(List<TournamentData::Player> players,
                                      std::optional<TournamentData::Player> leader)
{
    m_IsPlaying = true;
    const int own = ownIndex(players);
    const int length = int(players.size());
    const int start = WindowStart(own, length, ShowNumbers);
    if (own >= 0)
        setGoldenLock(players[own].Rank);
    if (start >= length || players[start].Rank != leader->Rank) {
        m_FirstPlayer->setActive(true);
        m_FirstPlayer->SetInfo(*leader);
        co_await Wait::seconds(k_RowSeconds);
    } else {
        m_FirstPlayer->setActive(false);
    }
    for (int r = 0; r < ShowNumbers && r < int(m_PlayerList.size()) && m_CurState == TournamentState::In; ++r) {
        if (start + r >= length) {
            m_PlayerList[r]->setActive(false);
            continue;
        }
        TournamentPlayer* row = placeEntry(players, start, r);
        if (!row)
            break;
        row->SetInfo(players[start + r]);
        showDelta(*row, players, start, r);
        co_await Wait::seconds(k_RowSeconds);
    }
    m_IsPlaying = false;
}

void TournamentBoard::RefreshInfo(const TournamentData* data)
{
    if (!data)
        return;
    const auto writeCoins = [this](double value) {
        m_TotalPrizeValue = value;
        if (m_TotalPrize)
            m_TotalPrize->setText("$" + grouped(std::floor(value)));
    };
    const auto writeGolden = [this](double value) {
        m_TotalGoldenValue = value;
        if (m_TotalGoldenPrize)
            m_TotalGoldenPrize->setText("$" + grouped(std::floor(value)));
    };
    if (double(data->Prize) > m_TotalPrizeValue)
        m_PoolTween =
            Tween::value(this, std::max(m_TotalPrizeValue, 0.0), double(data->Prize), k_PoolSeconds, writeCoins)
                .ease(QEasingCurve::Linear);
    if (double(data->GoldenPrize) > m_TotalGoldenValue)
        m_GoldenPoolTween =
            Tween::value(this, std::max(m_TotalGoldenValue, 0.0), double(data->GoldenPrize), k_PoolSeconds, writeGolden)
                .ease(QEasingCurve::Linear);
    if (m_GoldenLockText)
        m_GoldenLockText->setText(
            Utils::Format(Localization::Localize("golden_limit"), TournamentManager::GoldenPoolLimit()));
    m_CurrentSeconds = std::min<qint64>(m_CurrentSeconds, data->IsRunning ? data->Duration : data->StartSeconds);
    if (m_CurState == TournamentState::In && !m_IsPlaying && leaderOf(*data))
        m_RankTask = startTask(RefreshRankList(data->Players, *leaderOf(*data)));
    fillPrizes(data->PrizeZones);
    fillTop3(data->TopPlayers);
}

void TournamentBoard::fillPrizes(const List<TournamentData::PrizeRank>& zones)
{
    if (m_Prizes.empty())
        return;
    for (int k = 0; k < int(zones.size()); ++k) {
        if (k >= int(m_Prizes.size())) {
            QQuickItem* copy = m_PrizeItem.instantiate(m_Prizes.front()->item()->parentItem());
            copy->setScale(1);
            m_Prizes.push_back(Scene::require<TournamentPrizesItem>(copy));
            m_PrizesView->SetTotalPage(int(m_Prizes.size()));
        }
        m_Prizes[k]->Refresh(zones[k]);
    }
    for (int k = int(zones.size()); k < int(m_Prizes.size()); ++k)
        m_Prizes[k]->setActive(false);
}

void TournamentBoard::fillTop3(const List<TournamentData::Player>& winners)
{
    for (int j = 0; j < int(m_Top3.size()); ++j) {
        if (j < int(winners.size()))
            m_Top3[j]->Refresh(winners[j]);
        else
            m_Top3[j]->setActive(false);
    }
}

void TournamentBoard::RefreshPreInfo()
{
    if (!m_TournamentData)
        return;
    const TournamentData& data = *m_TournamentData;
    if (m_PrePrizePool && m_PrePrizeValue < double(data.Prize))
        m_PrePoolTween =
            Tween::value(this, std::max(m_PrePrizeValue, 0.0), double(data.Prize), k_PoolSeconds, [this](double value) {
                m_PrePrizeValue = value;
                m_PrePrizePool->setText(grouped(std::floor(value)) + "<sprite=\"icon_coins\" index=1>");
            }).ease(QEasingCurve::Linear);
    if (m_PreGoldenPrizePool && m_PreGoldenValue < double(data.GoldenPrize))
        m_PreGoldenPoolTween =
            Tween::value(this, std::max(m_PreGoldenValue, 0.0), double(data.GoldenPrize), k_PoolSeconds,
                         [this](double value) {
                             m_PreGoldenValue = value;
                             m_PreGoldenPrizePool->setText(grouped(std::floor(value)) +
                                                           "<sprite=\"icon_coins\" index=2>");
                         })
                .ease(QEasingCurve::Linear);
    const QString paid = QString::number(data.GetPrizeRank());
    m_PrizeRank->setText(paid);
    if (m_GoldenPrizeRank)
        m_GoldenPrizeRank->setText(paid);
    m_PreUserCount->setText(QString::number(data.UserCount));
}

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
                grouped(price));
        return;
    }
    m_JoinBtn->setVisible(false);
    m_FreeJoinBtn->setVisible(false);
    m_TextJoinDes->setText(data.IsOpt ? Localization::Localize("round_about_to_start").toUpper()
                                      : Localization::Localize("enter_tournament"));
}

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
    m_CurrentSeconds -= qint64(std::floor(elapsed));
    ShowInCountdown();
    m_IntervalStart = std::floor(Time::now());
    if (m_CurrentSeconds <= 0)
        SetState(TournamentState::Over);
}

void TournamentBoard::ShowInCountdown()
{
    const qint64 left = std::max<qint64>(m_CurrentSeconds, 0);
    m_Timer->setText(TimeUtils::FormatTimeToHms(double(left)));
    if (m_TotalDuration > 0)
        m_TimerBar->setX(-double(m_TotalDuration - left) * m_TimerBar->width() / m_TotalDuration);
}

void TournamentBoard::enterInState(int bet)
{
    SetState(TournamentState::In);
    PreSetRankList(m_TournamentData->Players, leaderOf(*m_TournamentData), bet);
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
    if (!m_TournamentData->IsRunning || m_CurState != TournamentState::Pre) {
        RefreshPreInfo();
        SetPreJoinButton();
        return;
    }
    m_TournamentData->UpdateUserList(*reply);
    if (m_TournamentData->Players.empty())
        return;
    enterInState(betOf(event.param));
}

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
        m_TournamentData->UserCount = record->UserCount;
        m_TournamentData->PrizeZones = record->PrizeZones;
        RefreshPreInfo();
    }
    RefreshInfo(record.get());
}

void TournamentBoard::OnEnd(const ServerTournamentEndEvent& event)
{
    const std::shared_ptr<TournamentData> record = recordOf(event.param);
    if (!record)
        return;
    RefreshInfo(record.get());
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
    if (event.param.contains("mission_id") && event.param.contains("mission_value"))
        if (const auto& missions = SocialEngine::backend().MissionModel)
            missions->UpdateMission(event.param);
}

void TournamentBoard::OnBetChange(const GBBetChangeEvent& event)
{
    if (m_CurState == TournamentState::In)
        betProgressBar->UpdateBetProgressBar(event.param.get("bet").text().toInt());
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
    if (m_TournamentData && !m_TournamentData->IsJoined &&
        m_TournamentData->ToLevel < event.param.get("level").tryInt().value_or(0))
        Events::instance().Raise(UpdateTournamentOnUserLevelUp{{"data", Value::record(m_TournamentData)}});
}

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
    m_Slide.complete();
    m_Slide = Tween::moveLocal(board, transform().localPosition() + Vec2(float(board->width()) + 20, 0), k_SlideSeconds)
                  .ease(QEasingCurve::OutCubic)
                  .onComplete(this, [parent] { parent->setOpacity(1); });
}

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
