// The board's ranks and prizes: the rows around the player's own, the prize pools and the winners.
#include "progression/tournaments/TournamentBoard.h"

#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tournaments/TournamentItems.h"
#include "progression/tournaments/TournamentManager.h"
#include "ui/scrolling/UIPages.h"

namespace Tournament {

namespace {

const QColor k_LockedPool(128, 128, 128);
const QColor k_OpenPool = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1);

/// The last entry that is the player's, or -1.
int ownIndex(const List<TournamentData::Player>& players)
{
    // The scan does not stop at the first match, so if several entries are flagged as the
    // player's, the last one wins. The -1 goes on to WindowStart as "no own entry".
    int own = -1;
    for (int i = 0; i < int(players.size()); ++i)
        if (players[i].IsMe)
            own = i;
    return own;
}

} // namespace

// Prefers a row that already shows the entry, so a player who changes rank keeps their row and it
// merely moves. The player's own entry matches on IsMe alone, others on UID. Failing that, a row
// from `position` down is reused, passing over the player's own: with rows A, B, own and a
// newcomer for position 2, the result is null.
TournamentPlayer* TournamentBoard::FindPlayer(const TournamentData::Player& player, int position) const
{
    for (TournamentPlayer* row : m_PlayerList)
        if (player.IsMe ? row->IsMe() : (row->PlayerInfo() && row->PlayerInfo()->UID == player.UID && !row->IsMe()))
            return row;
    // The rows above `position` have been dealt with earlier in the same pass, and taking one of
    // them would overwrite an entry just placed.
    for (int i = std::max(position, 0); i < int(m_PlayerList.size()); ++i)
        if (!m_PlayerList[i]->IsMe())
            return m_PlayerList[i];
    return nullptr;
}

// Keeps the order of m_PlayerList and the sibling order in the scene in step, because callers
// treat the list index as the position on the panel. Placing the third row of A, B, C at 0 gives
// C, A, B.
void TournamentBoard::placeRow(TournamentPlayer* row, int position)
{
    auto& rows = m_PlayerList;
    const auto at = std::ranges::find_if(rows, [row](const auto& each) { return each == row; });
    if (at == rows.end())
        return;
    const auto moved = *at;
    rows.erase(at);
    // The size is read after the erase, so it is one less than the number of rows: with three rows
    // it is 2, position 2 appends, and anything larger is clamped to the end.
    rows.insert(rows.begin() + std::min(position, int(rows.size())), moved);
    Scene::setSiblingIndex(row->item(), position);
}

// `start + position` must be a valid index into `players`; both callers test it against the length
// first.
TournamentPlayer* TournamentBoard::placeEntry(const List<TournamentData::Player>& players, int start, int position)
{
    TournamentPlayer* row = FindPlayer(players[start + position], position);
    if (row)
        placeRow(row, position);
    return row;
}

// Compares neighbours in the list, not in the rows: with start 4 and position 1 it passes the
// coins of players[4] and players[5]. At position 0 it passes 0 for the row above, even when the
// window starts further down the list.
void TournamentBoard::showDelta(TournamentPlayer& row, const List<TournamentData::Player>& players, int start,
                                int position)
{
    if (row.IsMe())
        row.m_Delta->setText(DeltaText(position, position > 0 ? players[start + position - 1].CoinsEarn : 0,
                                       players[start + position].CoinsEarn));
}

// Fills the whole window in one go, without the pauses of RefreshRankList, and uses FirstSetInfo
// where that one uses SetInfo. A null leader hides the pinned row.
void TournamentBoard::PreSetRankList(const List<TournamentData::Player>& players, const TournamentData::Player* leader,
                                     std::optional<int> bet)
{
    ShowBet(bet);
    const int length = int(players.size());
    const int start = WindowStart(ownIndex(players), length, ShowNumbers);
    m_FirstPlayer->setActive(leader != nullptr);
    if (leader)
        m_FirstPlayer->FirstSetInfo(*leader);
    for (int r = 0; r < ShowNumbers && r < int(m_PlayerList.size()); ++r) {
        // The list may run out before the rows do: with start 0 and two entries, the third row is
        // hidden.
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

// The limit itself still counts as open: with a limit of 10, rank 10 is open and rank 11 is
// locked.
void TournamentBoard::setGoldenLock(int rank)
{
    const bool locked = TournamentManager::GoldenPoolLimit() < rank;
    if (m_GoldenLockMaterial && m_GoldenPoolBackground)
        m_GoldenLockMaterial->setVisible(locked);
    if (m_TotalGoldenPrize)
        m_TotalGoldenPrize->setColor(locked ? k_LockedPool : k_OpenPool);
}

// The lists are taken by value because the coroutine outlives the call that starts it, and the
// tournament's own lists may be replaced during a wait. `leader` must hold a value. With the
// leader pinned and three rows filled, a pass takes four waits of 0.6 seconds, 2.4 in all.
Task TournamentBoard::RefreshRankList(List<TournamentData::Player> players,
                                      std::optional<TournamentData::Player> leader)
{
    m_IsPlaying = true;
    const int own = ownIndex(players);
    const int length = int(players.size());
    const int start = WindowStart(own, length, ShowNumbers);
    if (own >= 0)
        setGoldenLock(players[own].Rank);
    // The leader is pinned only when the window does not already begin at the leader's rank: a
    // window from rank 4 pins rank 1, a window from rank 1 does not. The bounds test comes first
    // so that players[start] is not read past the end.
    if (start >= length || players[start].Rank != leader->Rank) {
        m_FirstPlayer->setActive(true);
        m_FirstPlayer->SetInfo(*leader);
        co_await Wait::seconds(k_RowSeconds);
    } else {
        m_FirstPlayer->setActive(false);
    }
    // The state is tested again for each row, since the board can leave In during a wait.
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
    // Reached also when the loop stops early; while the flag is set, RefreshInfo starts no new
    // pass.
    m_IsPlaying = false;
}

void TournamentBoard::RefreshInfo(const TournamentData* data)
{
    if (!data)
        return;
    // Every step of the tween is stored, so a later update starts from the figure last written:
    // interrupted at 1500 on the way to 2000, the next tween runs from 1500.
    const auto writeCoins = [this](double value) {
        m_TotalPrizeValue = value;
        if (m_TotalPrize)
            m_TotalPrize->setText("$" + Utils::FormatBalance(std::floor(value)));
    };
    const auto writeGolden = [this](double value) {
        m_TotalGoldenValue = value;
        if (m_TotalGoldenPrize)
            m_TotalGoldenPrize->setText("$" + Utils::FormatBalance(std::floor(value)));
    };
    // Pools only climb; a lower figure is ignored. The initial -1 lets even a pool of 0 be written
    // once, and the max makes the first count start at 0.
    if (double(data->Prize) > m_TotalPrizeValue)
        m_PoolTween =
            Tween::value(this, std::max(m_TotalPrizeValue, 0.0), double(data->Prize), k_PoolSeconds, writeCoins)
                .ease(QEasingCurve::Linear);
    if (double(data->GoldenPrize) > m_TotalGoldenValue)
        m_GoldenPoolTween =
            Tween::value(this, std::max(m_TotalGoldenValue, 0.0), double(data->GoldenPrize), k_PoolSeconds, writeGolden)
                .ease(QEasingCurve::Linear);
    if (m_GoldenLockText) {
        const int limit = TournamentManager::GoldenPoolLimit();
        m_GoldenLockText->setText(limit == TournamentManager::k_NoGoldenLimit
                                      ? QString()
                                      : Utils::Format(Localization::Localize("golden_limit"), limit));
    }
    // The countdown is only ever corrected downwards here: at 90 seconds, a server value of 95
    // leaves 90 and one of 80 gives 80.
    m_CurrentSeconds = std::min<qint64>(m_CurrentSeconds, data->IsRunning ? data->Duration : data->StartSeconds);
    // A pass under way is left to finish, so ranks arriving meanwhile are not drawn by this call.
    if (m_CurState == TournamentState::In && !m_IsPlaying && data->Leader())
        m_RankTask = startTask(RefreshRankList(data->Players, *data->Leader()));
    fillPrizes(data->PrizeZones);
    fillTop3(data->TopPlayers);
}

// Items are added as needed and never removed: three items and five zones make two copies, and two
// zones afterwards hide the last three. The first item supplies the parent for the copies, hence
// the early return without one.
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

// The slots are fixed in number: spare ones are hidden and winners beyond them are not shown.
void TournamentBoard::fillTop3(const List<TournamentData::Player>& winners)
{
    for (int j = 0; j < int(m_Top3.size()); ++j) {
        if (j < int(winners.size()))
            m_Top3[j]->Refresh(winners[j]);
        else
            m_Top3[j]->setActive(false);
    }
}

} // namespace Tournament
