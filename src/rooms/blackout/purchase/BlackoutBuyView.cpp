/*
 * Offers cards by price level and keeps a short list of the player's rounds. Init matches the
 * buttons found in onCreate with the prices, and a tap sends the stored price out as an event. A
 * round becomes a message made from the template for its outcome; ShowHistory fills the list, and
 * UpdateHistory later puts single rounds on top.
 */
#include "rooms/blackout/purchase/BlackoutBuyView.h"

#include "backend/SocialImpl.h"
#include "backend/records/FreeGameVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/rewards/FreeGameManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"
#include "rooms/blackout/purchase/MessageUI.h"

REGISTER_QML_TYPE(BlackoutBuyCardButton)
REGISTER_QML_TYPE(BlackoutBuyView)

namespace {

constexpr int k_MostMessages = 5;

} // namespace

void BlackoutBuyCardButton::onCreate()
{
    if (m_ChipContent)
        Scene::setActive(m_ChipContent, false);
    require<Button>()->onClick.add(this, [this] {
        // Before Init there is no price to buy at, and a tap raises nothing.
        if (m_Data)
            Events::instance().Raise(UIClickBuyCard{{"cardAmount", m_Data->CardAmount}, {"priceLevel", m_Data->Level}});
    });
}

void BlackoutBuyCardButton::Init(const CardPrice& price)
{
    m_Data = price;
    Scene::setActive(m_FreeCardIcon, false);
    m_Price->setText(Utils::FormatBalance(price.Price));
    m_Win->setText(Utils::FormatBalance(price.Award));
    const bool isInCoins = price.Type == CardPrice::CurrencyType::coin;
    Scene::setActive(m_ImageCoin, isInCoins);
    Scene::setActive(m_ImageChip, !isInCoins);
}

// Changes the look alone: m_Data stays from Init, so a tap sends the same amount and level as for
// a paid card.
void BlackoutBuyCardButton::InitFreeStates(int count)
{
    Scene::setActive(m_ImageCoin, false);
    Scene::setActive(m_ImageChip, false);
    Scene::setActive(m_FreeCardIcon, true);
    m_FreeCardText->setText("X" + QString::number(count));
    m_Price->setText("FREE");
}

void BlackoutBuyView::onCreate()
{
    // Hidden buttons are included because a button's place in this list decides its level.
    for (auto* button : Scene::findAllInChildren<BlackoutBuyCardButton>(item(), Scene::Search::WithInactive))
        m_BuyCardButtons.emplace_back(button);
}

void BlackoutBuyView::Init(const List<CardPrice>& prices)
{
    const FreeGameVO::SpinStatus freeCards = FreeGameManager::Instance().FreeCardData()->GetGameSpinStatus(
        eUIState::MultiplayerGame, SocialEngine::backend().MachineID, 1);

    int level = 0;
    for (BlackoutBuyCardButton* button : m_BuyCardButtons) {
        ++level;
        // The third button takes the single-card price of level 3. A level without such a price
        // leaves its button as it was.
        const auto price = std::ranges::find_if(
            prices, [level](const CardPrice& each) { return each.CardAmount == 1 && each.Level == level; });
        if (price != prices.end())
            button->Init(*price);
        // Runs after Init, which would hide the free icon and write a price over the word FREE.
        if (level == 1 && freeCards.isMarkFree)
            button->InitFreeStates(freeCards.count);
    }
}

const Template& BlackoutBuyView::resultTemplate(const RoundVO& round) const
{
    return round.Award > 0 ? WinMessageTemplate : NotWinMessageTemplate;
}

MessageUI* BlackoutBuyView::addMessage(const RoundVO& round, const Template& message)
{
    auto* shown = message.instantiate<MessageUI>(m_MessageParent);
    shown->Init(round);
    return m_MessageUIs.emplace_back(shown);
}

void BlackoutBuyView::ShowHistory(const List<RoundVO>& rounds)
{
    for (const RoundVO& round : rounds) {
        addMessage(round, resultTemplate(round));
        // Checked after adding, so of seven rounds the first five are shown when the list starts
        // empty.
        if (m_MessageUIs.count() >= k_MostMessages)
            break;
    }
}

void BlackoutBuyView::UpdateHistory(const RoundVO& round, bool isPlaying)
{
    QA::Log("UpdateHistory round ID: " + round.ID);
    // A round that was waiting needs another template once it has a result, so its message is
    // replaced, not edited.
    if (MessageUI* old = m_MessageUIs.firstWhere([&](const MessageUI* each) { return each->Round.ID == round.ID; })) {
        m_MessageUIs.removeOne(old);
        old->destroyObject();
    }
    // The new message works out its age in Init; the ones that remain have grown older.
    for (MessageUI* message : m_MessageUIs)
        message->UpdateShowTime();
    AddSpecialRound(round, isPlaying ? WaitResultTemplate : resultTemplate(round));
}

void BlackoutBuyView::AddSpecialRound(const RoundVO& round, const Template& message)
{
    Scene::setAsFirstSibling(addMessage(round, message)->item());
    if (m_MessageUIs.count() > k_MostMessages)
        m_MessageUIs.takeAt(0)->destroyObject();
}

#include "moc_BlackoutBuyView.cpp"
