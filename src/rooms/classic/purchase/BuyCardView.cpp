/*
 * Takes the purchase panel from an open choice, through a locked one, to the wait for the round. A
 * toggle turned on locks everything and raises `UIClickBuyCard`; `ResponseBuyCard` then moves on
 * to the wait or goes back through `Reset`. Steps of the multiple also leave as events, and the
 * new values are taken in by `OnMultipleChange`. `m_IsSelected` keeps a second choice from being
 * made, and `m_IsGetCard` keeps a late refusal from opening the panel again.
 */
#include "rooms/classic/purchase/BuyCardView.h"

#include "backend/records/FreeGameVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "economy/rewards/FreeGameManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"
#include "rooms/classic/Multiplayer.h"
#include "rooms/classic/purchase/BuyCardButton.h"

REGISTER_QML_TYPE(BuyCardView)

namespace {

constexpr float MOVE_DISTANCE = 260;
constexpr float k_MoveTime = 1;
constexpr float k_FadeTime = 1;

} // namespace

void BuyCardView::onCreate()
{
    for (BuyCardButton* button : Scene::findAllInChildren<BuyCardButton>(item())) {
        m_Cards.push_back(button);
        button->toggle().onValueChanged.add(this, &BuyCardView::OnValueChanged);
    }
    m_CancelBtn->onClick.add(this, &BuyCardView::OnClickCancel);
    m_MultipleMinus->onClick.add(this, [] { Events::instance().Raise(UIMultiplayerChangeMultiple{{"action", -1}}); });
    m_MultiplePlus->onClick.add(this, [] { Events::instance().Raise(UIMultiplayerChangeMultiple{{"action", 1}}); });
}

void BuyCardView::Init(double cardPrice, int prize, int multipleIndex)
{
    m_InProcess = false;
    OnMultipleChange(cardPrice, prize, multipleIndex);
    Reset();
}

void BuyCardView::Reset()
{
    // `m_InProcess` is left alone here: `Init` and the answer to a cancellation clear it.
    m_IsGetCard = m_IsSelected = false;
    m_Title->setText(Localization::Localize("increase_rewards"));
    m_Tips->setText({});
    Scene::setActive(m_CancelBtn, false);
    Scene::setActive(m_TimerBG, false);
    Scene::setActive(m_CardsGroup, true);
    Scene::setActive(m_FreeCardObj, true);
    for (BuyCardButton* button : m_Cards)
        button->Reset();

    showPrize(1);
    showStepper();
    // A rise still running would go on moving the group away from the starting place set next.
    m_Rise.kill();
    Transform(m_MultiplesUI).setLocalPosition({0, -MOVE_DISTANCE});
}

FreeGameVO::SpinStatus BuyCardView::freeCards() const
{
    // The multiple is counted from 0 in this class and from 1 in this call, so index 0 asks for 1.
    return FreeGameManager::Instance().FreeCardData()->GetGameSpinStatus(eUIState::MultiplayerGame, m_GameID,
                                                                         m_MultipleIndex + 1);
}

double BuyCardView::ChargeFor(double cardPrice, int amount) const
{
    const FreeGameVO::SpinStatus free = freeCards();
    // More free cards than wanted must not give a negative charge: 4 cards with 6 free cost 0. The
    // price loses its fraction first, as in `SynCard`, so that the charge agrees with the buttons:
    // at 50.9, 4 cards with 1 free cost 50 * 3 = 150.
    const int paidCards = std::max(0, amount - (free.isMarkFree ? free.count : 0));
    return static_cast<double>(Math::truncate<int>(cardPrice)) * paidCards;
}

void BuyCardView::SynCard(double cardPrice)
{
    const FreeGameVO::SpinStatus free = freeCards();
    Scene::setActive(m_FreeCardMarkObj, free.hasFreeGames);
    Scene::setActive(m_FreeCardIconObj, free.isMarkFree);
    // The count is written whatever the multiple, but it lowers the prices only when `isMarkFree`
    // is set.
    m_FreeCardCountText->setText("X " + QString::number(free.count));
    for (BuyCardButton* button : m_Cards)
        button->ChangePrice(Math::truncate<int>(cardPrice), free.isMarkFree ? free.count : 0);
}

void BuyCardView::OnMultipleChange(double cardPrice, int prize, int multipleIndex)
{
    // Set before `SynCard`, which looks up the free cards by this index.
    m_MultipleIndex = multipleIndex;
    SynCard(cardPrice);
    m_BingoPrize = prize;
    showPrize(1);
    showStepper();
}

void BuyCardView::showPrize(int bingos)
{
    // `bingos` is 1 before a purchase and the number of cards after it: a prize of 500 with 4
    // cards shows 2000. The product is worked out as a double, so it cannot overflow an int.
    const QString prize = Utils::FormatBalance(static_cast<double>(m_BingoPrize) * bingos);
    m_PrizeText->setText(prize);
    if (m_PrizeText1)
        m_PrizeText1->setText(prize);
}

void BuyCardView::showStepper()
{
    m_MultipleMinus->setInteractable(m_MultipleIndex != 0);
    // With five sprites, plus is off from index 4 on. An index outside the list leaves the bar's
    // picture as it was.
    m_MultiplePlus->setInteractable(m_MultipleIndex < m_MultipleBarSprites.count() - 1);
    if (m_MultipleBarSprites.hasIndex(m_MultipleIndex))
        m_MultipleBar->setSprite(m_MultipleBarSprites[m_MultipleIndex]);
}

void BuyCardView::lockChoice(int amount)
{
    m_IsSelected = true;
    m_BuyCardAmount = amount;
    for (BuyCardButton* button : m_Cards)
        button->Selected();
    m_MultipleMinus->setInteractable(false);
    m_MultiplePlus->setInteractable(false);
}

void BuyCardView::OnValueChanged(bool on)
{
    // A toggle turning off asks for nothing, and once a choice stands further ones are ignored.
    // The handler is not told which toggle changed, so the button is looked up by its state.
    if (!on || m_IsSelected)
        return;
    // Locked first: a refusal for want of coins comes back within the event, and unlocks everything again.
    lockChoice(m_Cards.firstWhere([](const Ref<BuyCardButton>& button) { return button->IsOn(); })->m_Amount);
    Events::instance().Raise(UIClickBuyCard{{"cardAmount", m_BuyCardAmount}});
}

void BuyCardView::SelectCard(int count)
{
    BuyCardButton* button = m_Cards.firstWhere([&](const Ref<BuyCardButton>& each) { return each->m_Amount == count; });
    if (!button || button->IsOn())
        return;
    // With a notification, `OnValueChanged` would ask to buy cards that are already bought.
    button->toggle().setOnWithoutNotify(true);
    lockChoice(count);
    ResponseBuyCard(true);
}

void BuyCardView::ResponseBuyCard(bool ok)
{
    // Once the cards are dealt, a refusal no longer resets the panel, and it goes on to the bought
    // state as if accepted.
    if (!ok && !m_IsGetCard)
        return Reset();
    showPrize(m_BuyCardAmount);
    m_Rise.kill();
    m_Rise = Tween::moveLocal(m_MultiplesUI, {}, k_MoveTime);
    Scene::setActive(m_CardsGroup, false);
    Scene::setActive(m_FreeCardObj, false);
    Scene::setActive(m_TimerBG, true);
    // After the deal the label may already hold the seconds, which this text would overwrite.
    if (!m_IsGetCard)
        m_Tips->setText(Localization::Localize("wait_round_start"));
}

void BuyCardView::DisableCancel()
{
    Scene::setActive(m_CancelBtn, false);
    m_IsGetCard = true;
}

void BuyCardView::OnClickCancel()
{
    // Sets the flag and tests its old value in one step, so further clicks are dropped until the
    // answer comes.
    if (std::exchange(m_InProcess, true))
        return;
    m_IsSelected = false;
    Multiplayer::Instance->CancelBuyCard();
}

void BuyCardView::ResponseCancelBuyCard(bool ok)
{
    m_InProcess = false;
    if (ok)
        Reset();
    else
        QA::Log("cancel failed!");
}

void BuyCardView::UpdateTimer(int seconds)
{
    m_Tips->setText(QString::number(seconds));
}

void BuyCardView::FadeIn()
{
    // Completing a fade-out that is under way, instead of killing it, lets its `Hide` run. The
    // check below then finds the panel hidden and fades it in from zero, where otherwise it would
    // stay half faded.
    m_Fade.complete();
    if (isActiveSelf())
        return;
    setActive(true);
    item()->setOpacity(0);
    m_Fade = Tween::fade(item(), 1, k_FadeTime);
}

void BuyCardView::FadeOut()
{
    // Stops a fade-in first, so that two tweens do not pull at the same opacity.
    m_Fade.kill();
    m_Fade = Tween::fade(item(), 0, k_FadeTime).onComplete(this, [this] { Hide(); });
}

#include "moc_BuyCardView.cpp"
