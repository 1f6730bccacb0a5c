/*
 * Runs the lobby's loyalty and VIP buttons and keeps the loyalty icon current. The icon is updated
 * at the start, on a level-up event and, through the overridden `readBuff`, whenever the base
 * class reads the end of the raise again, so a lapsed raise reaches the icon too. The VIP check is
 * made afresh on each click and leads either to the popup or to the hint at the lock.
 */
#include "economy/loyalty/LobbyLoyaltyController.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyPopup.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/vip/PopupVIP.h"
#include "engine/widgets/Image.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LobbyLoyaltyController)

namespace {

constexpr float k_HintRise = 67;

bool isVipOpen()
{
    return Storage::GetInstance().IsShowContactPopup();
}

} // namespace

void LobbyLoyaltyController::onStart()
{
    Scene::setActive(m_LoyaltyButton, true);
    Scene::setActive(m_LoyaltyVIPButtonOpen, isVipOpen());
    Scene::setActive(m_LoyaltyVIPButtonLock, !isVipOpen());
    Events::instance().AddListener<SocialUserLoyaltyLevelUpEvent>(this, &LobbyLoyaltyController::updateIcon);
    updateIcon();
}

void LobbyLoyaltyController::updateIcon()
{
    // The qualified call matters: a plain `readBuff()` would reach this class's override, which
    // calls `updateIcon` again without end.
    GameLoyaltyController::readBuff();
    QA::LogFormat("loyalty buff end time: {0}", {m_LoyaltyBuffEndTime});
    if (m_LoyaltyBuffEndTime > 0)
        QA::LogFormat("loyalty buff time left: {0}", {m_LoyaltyBuffEndTime - Storage::GetInstance().ServerTime});

    // A scene without the tagged image is accepted, and only the picture is skipped.
    if (const QQuickItem* icon = Scene::findByTag("ImageLoyaltyIcon"))
        Scene::require<Image>(icon)->setSprite(LoyaltyVO::GetLoyaltyIcon(SocialEngine::backend().LoyaltyVO()->Level()));
}

void LobbyLoyaltyController::onLoyaltyButtonClicked()
{
    if (!Offline::Refuses("offline_loyalty_text"))
        LoyaltyPopup::Open();
}

void LobbyLoyaltyController::onVIPButtonClicked()
{
    if (!isVipOpen())
        return showLockHint();
    if (auto* contact = PopupManager::GetInstance()->AddPopup<PopupVIP>("popup_vip"))
        contact->LoadBackground();
}

void LobbyLoyaltyController::showLockHint()
{
    // Placed anew on each click, because the tween below moves the bubble away from the lock.
    Transform(m_LoyaltyVIPButtonTips).setPosition(Transform(m_LoyaltyVIPButtonLock).position() + Vec2(0, k_HintRise));
    Scene::setActive(m_LoyaltyVIPButtonTips, true);
    // The bubble waits 1.5 seconds and moves for 0.5. A click in that time starts no second tween,
    // and the running one still hides the bubble.
    if (vipButtonAnim.isPlaying())
        return;
    vipButtonAnim = Tween::moveLocal(m_LoyaltyVIPButtonTips, {0, -10}, 0.5f).delay(1.5f).onComplete(this, [this] {
        Scene::setActive(m_LoyaltyVIPButtonTips, false);
    });
}

QQuickItem* LobbyLoyaltyController::LoyaltyButton() const
{
    return isVipOpen() ? m_LoyaltyVIPButtonOpen : m_LoyaltyButton;
}

#include "moc_LobbyLoyaltyController.cpp"
