/*
 * Collects all waiting gifts with one request and plays the change from the collect box to the
 * reward box. `CollectAllGifts` raises `m_isCollecting` and calls the backend; the answer comes as
 * an event, which the model turns into `GiftReceiveArgs` for `onGiftsCollected`. The flag links
 * the two ends: it refuses a second request and marks the answer as one this screen waits for.
 * `ShowReward` fills the labels at opening, before there is a model, and the coins again from the
 * answer.
 */
#include "clubs/friends/GiftCenterReceiveController.h"

#include "backend/SocialImpl.h"
#include "core/events/FriendEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/balance/LateCount.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(GiftCenterReceiveController)

GiftCenterReceiveModel::GiftCenterReceiveModel()
{
    Events::instance().AddListener(this, &GiftCenterReceiveModel::onCollected);
}

GiftCenterReceiveModel::~GiftCenterReceiveModel()
{
    // The controller's `onDestroy` makes the same call before it lets the model go, so this one
    // then runs for a listener already removed.
    RemoveListeners();
}

void GiftCenterReceiveModel::RemoveListeners()
{
    Events::instance().RemoveListener(this, &GiftCenterReceiveModel::onCollected);
}

void GiftCenterReceiveModel::onCollected(const SocialGiftCollectResponseEvent& event)
{
    GiftReceivedCallback({event.CoinsGotten, event.FriendAmountInvited, event.Status == eStatus::Ok, event.Error});
}

void GiftCenterReceiveController::ShowReward(int friends, int coins)
{
    ShowReward(coins);
    if (!m_FriendsInvitedAmountText)
        return;
    const QString senders =
        Localization::Localize(friends > 1 ? "RECEIVE_GIFT_Popup_1_MANY" : "RECEIVE_GIFT_Popup_1_SINGLE");
    m_FriendsInvitedAmountText->setText(QString::number(friends) + ' ' + senders);
}

void GiftCenterReceiveController::ShowReward(int coins)
{
    if (m_CoinRewardAmountText) {
        m_CoinRewardAmountText->setText(Localization::Localize("RECEIVE_GIFT_Popup_2") + ' ' + QString::number(coins) +
                                        ' ' + Localization::Localize("coins"));
    }
    m_RewardConfirmBox->setVisible(false);
}

void GiftCenterReceiveController::onStart()
{
    m_Model = std::make_unique<GiftCenterReceiveModel>();
    m_Model->GiftReceivedCallback.add(this, &GiftCenterReceiveController::onGiftsCollected);
}

void GiftCenterReceiveController::onDestroy()
{
    if (m_Model)
        m_Model->RemoveListeners();
    // When the popup closes before its answer, the model no longer listens, so the awaited event
    // is left to `LateCount`.
    if (m_isCollecting)
        LateCount::whenAnswered<SocialGiftCollectResponseEvent>();
}

// One request at a time: the gifts are collected once, whatever the player taps meanwhile.
void GiftCenterReceiveController::CollectAllGifts()
{
    if (std::exchange(m_isCollecting, true))
        return;
    m_Loader->setVisible(true);
    SocialEngine::backend().CallCollectAllGifts();
}

void GiftCenterReceiveController::OpenGiftCenter()
{
    PopupManager::GetInstance()->AddPopup("popup_send_gifts", true, {}, true);
    ClosePopup();
}

void GiftCenterReceiveController::onGiftsCollected(const GiftReceiveArgs& answer)
{
    // An answer is taken only while this screen waits for one. Lowering the flag here also tells
    // `onDestroy` that nothing is outstanding.
    if (!std::exchange(m_isCollecting, false))
        return;
    ShowReward(answer.CoinsGotten);
    if (!answer.StatusPositive) {
        m_Loader->setVisible(false);
        ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", answer.Error, "OK", true, false);
        return ClosePopup();
    }
    EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    // The full scale is read before the steps below change it. With both boxes at 1, the collect
    // box shrinks to 0.35, then the reward box appears at 0.3 and grows to 1. The loader stays up
    // through both tweens and goes when the second ends.
    const qreal fullScale = m_RewardConfirmBox->scale();
    m_boxes = Tween::scale(m_CollectBox, float(m_CollectBox->scale() * 0.35), 0.25f)
                  .ease(Ease::Linear)
                  .onComplete(this, [this, fullScale] {
                      m_CollectBox->setVisible(false);
                      m_RewardConfirmBox->setScale(fullScale * 0.3);
                      m_RewardConfirmBox->setVisible(true);
                      m_boxes = Tween::scale(m_RewardConfirmBox, float(fullScale), 0.25f)
                                    .ease(Ease::Linear)
                                    .onComplete(this, [this] { m_Loader->setVisible(false); });
                  });
}

#include "moc_GiftCenterReceiveController.cpp"
