/*
 * Fills the lobby's strip with banners and keeps it turning. The controller takes the contents
 * from its model at start and hands them to the strip, which makes a banner for those open now and
 * keeps the ones that report themselves live. A banner that drops out later leaves the kept list
 * through CleanItem, and that same list is what the one-at-a-time cycle walks.
 */
#include "lobby/banners/LobbyPromotionViewPresentor.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "economy/shop/Shop.h"
#include "engine/Engine.h"
#include "lobby/banners/LobbyDynamicImagePopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

REGISTER_QML_TYPE(LobbyPromotionViewPresentor)
REGISTER_QML_TYPE(LobbyPromotionController)

namespace {

constexpr float k_PageSeconds = 8;
constexpr double k_CycleSeconds = 3;

bool isNewPlayer()
{
    return !TutorialManager::GetInstance().IsFinish(TutorialManager::TutorialType::po_enter_lobby);
}

} // namespace

void LobbyPromotionViewPresentor::Show(List<std::shared_ptr<PopupVO>>* popups)
{
    // Emptying the list means that no banner is made below, yet the empty list is still stored and
    // counts as the one fill.
    if (isNewPlayer()) {
        if (popups)
            popups->clear();
        Scene::setActive(m_NewUserShow, true);
    }
    // A null list leaves the strip unfilled, so a later call can still fill it.
    if (!m_PopupItem && popups) {
        m_PopupItem = *popups;
        for (const auto& popup : *m_PopupItem) {
            if (!popup->GetOpenForTime())
                continue;
            auto* banner = PopupPrefab.instantiate<LobbyDynamicImagePopup>(LobbyPromotionPosition);
            // Taken before the banner's Show, which may remove the banner; the reference then
            // reads as null.
            const Ref<QQuickItem> bannerItem = banner->item();
            if (banner->Show(popup, guarded(this, [this](QQuickItem* item) { CleanItem(item); })))
                m_CurrentItems.push_back(bannerItem);
        }
        // Counts the banners kept, not the contents: of five, with one not open and one refused,
        // three bullets remain.
        if (m_Bullets)
            m_Bullets->ConfigueToggles(m_CurrentItems.count());
    }
    Scene::setActive(PromotionPlaceHolder, m_CurrentItems.empty());
    m_Paging->UpdateListItemsSize();
    m_Paging->UpdateListItemPositions();
    m_Paging->StartLoopScreens(k_PageSeconds, true);
    // With no banners the line above has just raised the placeholder, which would stand together
    // with the new player's panel.
    if (isNewPlayer())
        Scene::setActive(PromotionPlaceHolder, false);
}

void LobbyPromotionViewPresentor::Initialize()
{
    Scene::setActive(PromotionPlaceHolder, true);
}

void LobbyPromotionViewPresentor::CleanItem(QQuickItem* banner)
{
    m_CurrentItems.removeIf([banner](const Ref<QQuickItem>& each) { return !each || each.get() == banner; });
}

void LobbyPromotionViewPresentor::Animate()
{
    // Without the stop, two cycles would switch the same banners on and off against each other.
    m_CurrentCycleTask.stop();
    m_CurrentCycleTask = startTask(cycle());
}

Task LobbyPromotionViewPresentor::cycle()
{
    // Banners can go during the wait, so dead ones are swept out on every turn before the index is
    // wrapped. With three banners it runs 0, 1, 2, then 3 % 3 = 0. The empty check also keeps the
    // modulo from dividing by zero.
    for (int shown = 0;; ++shown) {
        m_CurrentItems.removeIf([](const Ref<QQuickItem>& each) { return !each; });
        if (m_CurrentItems.empty())
            co_return;
        shown %= m_CurrentItems.count();
        for (int index = 0; index < m_CurrentItems.count(); ++index)
            Scene::setActive(m_CurrentItems[index], index == shown);
        co_await Wait::seconds(k_CycleSeconds);
    }
}

void LobbyPromotionController::onStart()
{
    m_View = require<LobbyPromotionViewPresentor>();
    const auto* shop = SocialEngine::hasBackend() ? SocialEngine::backend().Shop.get() : nullptr;
    QA::Log("LobbyPromotionController shop state: " + (shop ? nameOf(shop->GetState()) : QString("none")) + ", " +
            nameOf(Shop::eShopState::BILLING_SUPPORT));
    // Show may clear the list it is given, so it gets a local one.
    auto popups = m_Model.PopupItem();
    m_View->Show(&popups);
}

#include "moc_LobbyPromotionViewPresentor.cpp"
