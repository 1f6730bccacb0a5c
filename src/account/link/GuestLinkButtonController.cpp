/*
 * Keeps the label of the link button in step with the bonus and starts the link on a click.
 * `m_Current` is the number on show: `updateLinkBonusAmount` sets it at the start and after a
 * level-up, and the tween in `OnLinkComplete` runs it down to zero.
 */
#include "account/link/GuestLinkButtonController.h"

#include "account/link/GuestLink.h"
#include "account/login/GuestImpl.h"
#include "core/events/AccountEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(GuestLinkButtonController)

namespace {

constexpr float k_CountDownSeconds = 2;

} // namespace

void GuestLinkButtonController::onStart()
{
    // Only a guest has an account to link; a linked guest still finds the way to Facebook here.
    if (!dynamic_cast<GuestImpl*>(&SocialEngine::backend())) {
        item()->setVisible(false);
        return;
    }
    if (!m_TextGuestCoins)
        m_TextGuestCoins = findInChildren<Label>(Scene::Search::WithInactive);
    m_Block->setVisible(false);
    updateLinkBonusAmount();
    // The bonus contains the level multiplier, so a new level changes the amount on the label.
    Events::instance().AddListener<SocialLevelUpEvent>(this, [this] { updateLinkBonusAmount(); });
    Events::instance().AddListener<SocialGuestLinkCompleteEvent>(this, [this] { OnLinkComplete(); });
}

void GuestLinkButtonController::updateLinkBonusAmount()
{
    if (!GuestLink::unlinkedGuest()) {
        // Zero here means that a countdown started later has nothing to count.
        m_Current = 0;
        m_TextGuestCoins->setText(Localization::Localize("login"));
        return;
    }
    m_Current = GuestLink::Bonus();
    showCurrent();
}

void GuestLinkButtonController::showCurrent()
{
    if (m_TextGuestCoins)
        m_TextGuestCoins->setText(Utils::FormatNumber(m_Current));
}

void GuestLinkButtonController::OnLinkButtonClicked()
{
    // No check is needed here: `LinkFacebook` itself turns to a plain sign-in when there is no
    // guest to link.
    GuestLink::LinkFacebook();
}

void GuestLinkButtonController::OnLinkComplete()
{
    m_Block->setVisible(true);
    // Each step writes `m_Current` back, so the field and the label agree all through the
    // countdown.
    Tween::value(this, m_Current, 0, k_CountDownSeconds, [this](double value) {
        m_Current = value;
        showCurrent();
    });
}

#include "moc_GuestLinkButtonController.cpp"
