// Balls, daubs and bingos. A cell is marked only once the server has accepted the daub.
#include "rooms/blackout/Blackout.h"

#include "bingo/patterns/Pattern.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/blackout/BlackoutCard.h"
#include "rooms/blackout/PartnerUI.h"
#include "rooms/connection/SFSMultiplayerServer.h"

namespace {

constexpr auto BINGO_SFX = "Bingo";
/// A number is pointed out once this many more have been called.
constexpr int k_HintLag = 2;
const QColor k_GainColor(255, 235, 4);
/// The change of the score stays where it was earned for a moment, then flies to the total.
constexpr float k_ScoreRest = 0.45f;
constexpr float k_ScoreFlight = 0.35f;
const Vec2 k_AboveFinger(0, 110);

} // namespace

int Blackout::indexOfShownCard(const QString& uuid) const
{
    // CardVOs and UICards share their indexes, but a card can be in the data without being shown.
    // Such a card gives -1, so that callers do not reach into UICards with its index.
    const int card = indexOfCard(CardVOs, uuid);
    return card < shownCardCount() ? card : -1;
}

void Blackout::clearBalls()
{
    // OnServerSpinBall starts from Balls.count(), so emptying the list makes the next message
    // count from its first ball.
    Balls.clear();
    m_BallsView->ReSet();
}

void Blackout::OnServerSpinBall(const Dict& call)
{
    if (State != GameState::Playing || CardVOs.empty())
        return;
    m_HeartTimer = 0;
    // A new ball ends a running freeze early. The timer is zeroed as well, so runPowerupTimers
    // does not count it down any further.
    if (FreezeTime > 0) {
        FreezeTime = 0;
        endFirstRunning(PowerupType::freezeTime);
    }

    const auto called = call["balls"].as<List<int>>();
    // The message carries the balls called so far. With 5 in Balls and 7 in the message, those at
    // positions 5 and 6 are handled in order; a repeated message adds none.
    for (int i = Balls.count(); i < called.count(); ++i) {
        const int number = Balls.emplace_back(called[i]);
        m_BallsView->SpinBall(number, true);
        m_VOSource->PlayOneShotVO(Sounds.GetSoundByKey(QString::number(number)), true);
        SpinBall(number);
        // Until a first hint has been shown, a new number is pointed out at once. After that the
        // hint trails behind: the ball at position 5 points out the one at position 3.
        if (m_FiatTips)
            BallsTips(number, true);
        else if (i >= k_HintLag)
            BallsTips(called[i - k_HintLag], false);
    }
}

void Blackout::SpinBall(int number)
{
    for (int card = 0; card < shownCardCount(); ++card) {
        const int cell = CardVOs[card]->GetIndex(number);
        if (cell < 0)
            continue;
        UICards[card]->SetSpinBall(cell);
        // Autoplay goes through the cell's own click, so the server still decides on the daub.
        if (m_AutoPlay)
            UICards[card]->ClickTile(cell);
    }
}

void Blackout::BallsTips(int number, bool isFirstHint)
{
    for (int card = 0; card < shownCardCount(); ++card) {
        if (const int cell = CardVOs[card]->GetIndex(number); cell >= 0) {
            // Cleared only when the number is on a shown card, so a miss keeps the first hint for
            // a later ball.
            m_FiatTips = false;
            UICards[card]->Tips(cell, isFirstHint);
        }
    }
}

void Blackout::OnUIClickTile(const Dict& tap)
{
    // While a manual mark power-up is active, a tap is not sent to the server as a daub.
    if (State == GameState::Playing && !isMarkingByHand())
        SelectNumber(tap["uuid"].text(), tap["index"].toInt());
}

void Blackout::SelectNumber(const QString& uuid, int index)
{
    if (indexOfCard(CardVOs, uuid) >= 0)
        m_Server->SelectNumber(uuid, index);
}

void Blackout::OnSelectNumber(const Dict& reply)
{
    // Comes before the user check, since a partner's reply can grant a power-up too, and before
    // the charger is set, which depends on m_PowerupButtons.
    GetPowerup(reply);
    const QString userID = reply["userID"].text();
    if (PartnerUI* panel = partnerShowing(userID))
        panel->UpdateInfo(reply);
    if (userID != Storage::GetInstance().UserID())
        return;

    const int change = reply["currentPoints"].toInt();
    const int card = indexOfShownCard(reply["cardID"].text());
    const int cell = reply["numberIndex"].toInt();
    m_TextScore->setText(Utils::FormatBalance(reply["points"].toInt()));
    ShowChangeScoreAni(change, card < 0 ? Transform(m_TextScore).position() : UICards[card]->GetTilePos(cell));
    // As long as a power-up waits in m_PowerupButtons the charger is shown full, whatever energy
    // the reply gives.
    if (m_PowerupButtons.empty())
        UpdateCharger(reply["energy"].toDouble());
    else
        SetMaxCharger();
    takeLeftTime(reply);
    if (card < 0)
        return;

    // A gain means the daub was accepted. The data has to take the mark before CheckCard, which
    // reads the selected cells from it. With a change of zero or less the cell emits refused
    // instead.
    if (change > 0 && CardVOs[card]->SelectNumber(cell))
        CheckCard(card, cell);
    UICards[card]->OnSelectTile(cell, change > 0, Sounds);
}

void Blackout::ShowChangeScoreAni(int change, Vec2 from)
{
    auto* label = m_DeltaScoreTemplate.instantiate<Label>(m_TextScore->parentItem());
    label->setText(QString::number(change));
    Transform(label).setPosition(from + k_AboveFinger);
    auto* animator = Scene::require<Animator>(label);
    animator->onStateFinished.add(label, [label](const QString&) { Scene::destroy(label); });
    if (change == 0)
        return;
    label->setColor(change > 0 ? k_GainColor : QColor(Qt::red));
    animator->play("AddScore");
    // The label rests for 0.45 s and flies for 0.35 s, so it reaches the total after 0.8 s.
    Tween::move(label, Transform(m_TextScore).position(), k_ScoreFlight).delay(k_ScoreRest).ease(Ease::InCubic);
}

List<Pattern::Mask> Blackout::GetWinPatterns(int cardIndex) const
{
    const CardVO& card = *CardVOs[cardIndex];
    // The selected cells become one bit mask, which is held against each pattern of the game. The
    // result also includes patterns completed by earlier daubs.
    const Pattern::Mask marks = Pattern::ToPattern(card.SelectedBallsIndex, card.Length());
    List<Pattern::Mask> complete;
    for (const PatternVO& pattern : GamePatterns)
        complete.append(Pattern::GetWinPatterns(marks, pattern.patternName));
    return complete;
}

void Blackout::CheckCard(int cardIndex, int gridIndex)
{
    for (const Pattern::Mask mask : GetWinPatterns(cardIndex)) {
        // The pattern must contain the new cell, so one completed by an earlier daub does not
        // light the button again.
        if (Pattern::IsInPattern(mask, gridIndex, CardVOs[cardIndex]->Length())) {
            QA::Log("pattern: " + QString::number(mask, 2));
            return SetBingoState(true);
        }
    }
}

void Blackout::SetBingoState(bool canClaim)
{
    m_BingoBtn->setInteractable(canClaim);
    Scene::setActive(m_BingoTipsAnim, canClaim);
    // OnClickCallBingo calls back with false, which cannot enter this branch, so the recursion
    // ends there.
    if (canClaim && m_AutoPlay)
        OnClickCallBingo();
}

void Blackout::OnClickCallBingo()
{
    if (State != GameState::Playing)
        return;
    // The button goes off before the request is sent, so a double press does not claim twice.
    SetBingoState(false);
    QA::Log("call bingo!");
    CallBingo();
}

void Blackout::CallBingo()
{
    m_Server->Bingo();
}

void Blackout::OnServerBingo(const MultiplayerResponseBingo& reply)
{
    PartnerUI* panel = partnerShowing(reply.m_UserInfo.m_UserID);
    if (!panel)
        return;
    panel->UpdateInfo(reply.param);
    if (reply.m_UserInfo.m_UserID != Storage::GetInstance().UserID())
        return emit panel->calledBingo();

    m_TextScore->setText(reply.param["points"].text());
    ShowChangeScoreAni(reply.param["currentPoints"].toInt(), Transform(m_BingoBtn).position());
    for (BlackoutCard* card : UICards) {
        // The won patterns lie under the card's UUID; a card without a list there is passed over.
        if (const Value patterns = reply.param.get(card->UUID); patterns.holds<QStringList>())
            card->OnBingo(patterns.as<QStringList>());
    }
    m_VOSource->PlayVO(Sounds.GetSoundByKey(BINGO_SFX), true);
    emit bingoWon();
}
