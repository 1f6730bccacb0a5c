/*
 * Shows the player's chips, and counts to the new number when a purchase, a server update or a
 * spending event comes in. Amounts are read afresh from the player through BalanceLedger at each
 * update, so the events only say when to look; UseDollar alone also brings a cost to take off.
 */
#include "economy/balance/ChipBalanceLabel.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/BalanceLedger.h"
#include "progression/tutorial/TutorialManager.h"

REGISTER_QML_TYPE(ChipBalanceLabel)

namespace {

double shownChips(const SocialUserVO& player)
{
    return BalanceLedger::instance().shownChips(player.Chips());
}

} // namespace

void ChipBalanceLabel::onEnable()
{
    // Offline there is no player, and nothing in the purse, as the coins' counter shows too.
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    show(player ? shownChips(*player) : 0);
}

void ChipBalanceLabel::onStart()
{
    Events& events = Events::instance();
    const auto update = [this] { updateBalanceLabel(); };
    events.AddListener<UIPurchaseCoinsCollect>(this, update);
    events.AddListener<CoinsOnPopupCloseAnimationStarted>(this, update);
    events.AddListener<ServerUserUpdateEvent>(this, update);
    events.AddListener<CommonUpdateChips>(this, update);
    events.AddListener<UseDollar>(this, [this](const UseDollar& event) { updateBalanceLabel(event.cost); });

    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    // The listeners are already in place, so a label started without a player still follows the
    // chips once an event finds one.
    if (!player)
        return show(0);
    const bool hasGift = TutorialManager::GetInstance().IsFinish(TutorialManager::TutorialType::new_user_gift);
    // With 5000 chips and a welcome gift of 2000 the label shows 3000 until that tutorial step is
    // finished. The floor at zero covers a player who holds fewer chips than the gift.
    show(hasGift ? shownChips(*player) : std::max(0.0, shownChips(*player) - player->WelcomeChipsAmount()));
}

void ChipBalanceLabel::updateBalanceLabel(double fakeAmount)
{
    constexpr float k_CountTime = 2;
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (!player)
        return;
    const double end = shownChips(*player) - fakeAmount;
    // A lower number is shown at once, still less `fakeAmount`: 500 chips and a cost of 200 give
    // 300 without a count, unless one is already running.
    if (mustCountTo(end))
        countTo(end, k_CountTime, Sound::Always);
    else
        show(end);
}

void ChipBalanceLabel::onUIPurchaseComplete(const UIPurchaseComplete& event)
{
    if (event.param["balance"].toDouble() != event.param["balance_before"].toDouble())
        updateBalanceLabel();
}

#include "moc_ChipBalanceLabel.cpp"
