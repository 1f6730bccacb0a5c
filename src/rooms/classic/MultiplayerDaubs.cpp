// The classic room's cards in play: called numbers, daubs and bingos.
#include "rooms/classic/Multiplayer.h"

#include "bingo/patterns/PatternMasks.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/classic/MultiplayerCard.h"
#include "rooms/classic/chat/ChatEntries.h"
#include "rooms/classic/chat/ChatView.h"
#include "rooms/connection/SFSMultiplayerServer.h"

namespace {

constexpr float k_SingleCardScale = 1.25f;
constexpr float k_CardScale = 0.7f;
constexpr auto BINGO_SFX = "Bingo";

} // namespace

QString Multiplayer::GetCardUUID(int index) const
{
    return CardVOs.hasIndex(index) ? CardVOs[index]->uuid : QString();
}

void Multiplayer::InitCards()
{
    // Views are matched to cards by index, and the other methods rely on `UICards[i]` showing
    // `CardVOs[i]`. Going from four cards to two refills views 0 and 1 and destroys 2 and 3.
    for (int i = 0; i < CardVOs.count(); ++i) {
        CardVOs[i]->Init(m_CardHeight, m_CardWidth);
        if (!UICards.hasIndex(i))
            UICards.push_back(m_CardTemplate.instantiate<MultiplayerCard>(m_CardParent));
        UICards[i]->Init(CardVOs[i], CardVOs.count() == 1 ? k_SingleCardScale : k_CardScale);
    }
    while (UICards.count() > CardVOs.count())
        UICards.takeAt(CardVOs.count())->destroyObject();
}

void Multiplayer::ResumeGame()
{
    SetState(GameState::Playing);
    for (int i = 0; i < CardVOs.count(); ++i) {
        // Cards that already have their bingo are settled before the balls are replayed, since
        // `forCellsOf` passes over cards whose `IsBingo` is set.
        if (CardVOs[i]->bingo) {
            CardVOs[i]->SetBingo();
            UICards[i]->SetBingo();
            // It was paid for, so it belongs in the round's total.
            ++m_BingCount;
        }
    }
    // Numbers that arrived before play began were just collected in `Balls`; here they reach the
    // cards.
    for (const int number : Balls) {
        SpinBall(number);
        forCellsOf(number, &MultiplayerCard::SetPassedTip);
    }
}

void Multiplayer::OnServerSpineBall(const Dict& call)
{
    m_HeartTimer = 0;
    const auto called = call["balls"].as<List<int>>();
    // The list is taken as all calls so far, and the length of `Balls` marks the place reached.
    // With 3 known and 5 received, entries 3 and 4 are handled; a repeated or shorter list changes
    // nothing.
    while (Balls.count() < called.count()) {
        const int number = called[Balls.count()];
        Balls.push_back(number);
        m_BallsView->SpinBall(number, true);
        m_VOSource->PlayOneShotVO(Sounds.GetSoundByKey(QString::number(number)), true);
        if (State == GameState::Playing)
            SpinBall(number);
    }
}

void Multiplayer::SpinBall(int number)
{
    // The cell is marked as called before the automatic click, because a cell can be daubed only
    // once its number has been called.
    forCellsOf(number, &MultiplayerCard::SetSpinBall);
    if (m_AutoPlay)
        forCellsOf(number, &MultiplayerCard::ClickTile);
}

void Multiplayer::forCellsOf(int number, void (MultiplayerCard::*action)(int cell))
{
    for (int i = 0; i < CardVOs.count(); ++i) {
        // A negative index means that the card lacks the number.
        if (const int cell = CardVOs[i]->GetIndex(number); cell >= 0 && !CardVOs[i]->IsBingo)
            std::invoke(action, *UICards[i], cell);
    }
}

void Multiplayer::SelectNumber(const QString& uuid, int index, const QString& sound)
{
    // A daub counts only if the card is known, has no bingo yet and its `CardVO` accepts the cell.
    // Otherwise nothing is played, sent or charged.
    const int card = indexOfCard(CardVOs, uuid);
    if (card < 0 || CardVOs[card]->IsBingo || !CardVOs[card]->SelectNumber(index))
        return;
    UICards[card]->AnswerDaub(index, Sounds.GetSoundByKey(sound));
    // The daub is sent before `CheckCard` can show the bingo button, so the request for the
    // winning cell precedes the bingo call. `CheckCard` also needs the cell already in
    // `SelectedBallsIndex`.
    m_Server->SelectNumber(uuid, index);
    CheckCard(card);
    flyCharge(UICards[card]->GetTilePosition(index));
}

void Multiplayer::CheckCard(int index)
{
    CardVO& card = *CardVOs[index];
    const Pattern::Mask marks = Pattern::ToPattern(card.SelectedBallsIndex, card.Length());
    const List<Pattern::Mask> winning = masksOf(GamePatterns);

    // Without any pattern to play for, there is no bingo to find.
    if (!winning.empty() && Pattern::IsTargetPatterns(marks, winning)) {
        QA::Log("pattern: " + QString::number(marks, 2));
        // This closes the card to further daubs at once, before the server has answered, and it is
        // what `CallBingo` requires.
        card.SetBingo();
        return UICards[index]->ShowBingoButton();
    }
    // `SetDeltaTip` ignores an index that is not on the card, so the result needs no check here.
    for (const Pattern::Mask pattern : winning)
        UICards[index]->SetDeltaTip(Pattern::GetIndexDelta(marks, pattern));
}

void Multiplayer::CallBingo(const QString& uuid)
{
    const int index = indexOfCard(CardVOs, uuid);
    if (index < 0 || !CardVOs[index]->IsBingo)
        return;
    List<int> flags;
    // The server gets one flag per cell in cell order: a card of length 9 with cells 0 and 4
    // selected gives 1,0,0,0,1,0,0,0,0.
    for (int cell = 0; cell < CardVOs[index]->Length(); ++cell)
        flags.push_back(CardVOs[index]->SelectedBallsIndex.contains(cell));
    m_Server->Bingo(uuid, flags);
}

void Multiplayer::OnServerBingo(const MultiplayerResponseBingo& verdict)
{
    QA::Log("bingo success!");
    const UserInfoVo& winner = verdict.m_UserInfo;
    // A player with several bingos is listed once, though each verdict adds its own tip.
    if (!BingoUsers.contains(winner.m_Id))
        BingoUsers.push_back(winner.m_Id);
    QQuickItem* tip = m_TipsParent->AddChild(m_BingoTemplate, ChatEnum::ETipsType::Bingo);
    Scene::require<OneBingo>(tip)->Init(winner, verdict.param);
    if (!winner.m_ItIsMe)
        return;

    for (int i = 0; i < CardVOs.count(); ++i) {
        const CardVO& card = *CardVOs[i];
        // The verdict can name a card in two ways: its uuid is a key of the table, or it is the
        // value of "cardID". Each matching card adds one to the round's count.
        if (card.IsBingo && (verdict.param.contains(card.uuid) || verdict.param.get("cardID").text() == card.uuid)) {
            UICards[i]->SetBingo();
            play(BINGO_SFX);
            ++m_BingCount;
            emit bingoWon();
        }
    }
}
