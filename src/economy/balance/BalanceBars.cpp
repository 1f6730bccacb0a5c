/*
 * Keeps the coin and trophy counters in step with the player's balances. Each bar listens for its
 * own events, and every one of them leads to UpdateBalanceLabel, which asks the bar's GetBalance
 * for the amount and either counts or shows it. The subclasses' onStart must call the base one,
 * which connects the add button.
 */
#include "economy/balance/BalanceBars.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ClubEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/BalanceLedger.h"
#include "economy/shop/BuyCoinsPopup.h"
#include "engine/widgets/Controls.h"
#include "progression/ladder/RankManager.h"

namespace BalanceBar {

REGISTER_QML_TYPE(BalanceBaseBar)
REGISTER_QML_TYPE(CoinsBalanceBar)
REGISTER_QML_TYPE(TrophyBalanceBar)

namespace {

// Adds one listener for each event type listed. The event's contents are not read: the bar counts
// to its full balance with the default time.
template <class... Event> void countOn(BalanceBaseBar* bar)
{
    (Events::instance().AddListener<Event>(bar, [bar] { bar->UpdateBalanceLabel(); }), ...);
}

} // namespace

void BalanceBaseBar::onStart()
{
    if (m_AddBtn)
        m_AddBtn->onClick.add(this, &BalanceBaseBar::OnClickAddBtn);
}

void BalanceBaseBar::UpdateBalanceLabel(double fakeAmount, float time)
{
    const double target = GetBalance() - fakeAmount;
    // With a balance of 500 and a fakeAmount of 100, a bar at 300 counts to 400. A bar already at
    // 400 with no count running shows 500.
    if (mustCountTo(target))
        countTo(target, time);
    else
        show(GetBalance());
}

double CoinsBalanceBar::GetBalance() const
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    // Without a player the purse counts as empty.
    return player ? BalanceLedger::instance().shownCoins(player->Coins()) : 0;
}

void CoinsBalanceBar::onStart()
{
    show(GetBalance());
    countOn<CoinsOnHourlyAnimationStarted, CoinsOnPopupCloseAnimationStarted, UIPurchaseCoinsCollect,
            SocialBonusLinkCollectedEvent, CoinsOnDailyAnimationFinished, SocialUserInfoBonusCollectedEvent,
            ServerDonationEvent, ServerCreateClubEvent, CommonUpdateCoins>(this);
    BalanceBaseBar::onStart();
}

void CoinsBalanceBar::OpenBuyCoinsPopup()
{
    BuyCoinsPopup::BuyCoins();
}

double TrophyBalanceBar::GetBalance() const
{
    return RankManager::Instance()->GetRankTrophyCount();
}

void TrophyBalanceBar::onStart()
{
    countOn<UIOnTrophyEffectStart>(this);
    BalanceBaseBar::onStart();
}

} // namespace BalanceBar

#include "moc_BalanceBars.cpp"
