#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "ui/popups/BasicPopup.h"

#include <memory>

class Label;
class SocialGiftCollectResponseEvent;

struct GiftReceiveArgs {
    int CoinsGotten = 0;
    int FriendAmount = 0;
    bool StatusPositive = false;
    QString Error;
};

/// Hears the answer to collecting every gift that friends sent, for the screen that asked.
class GiftCenterReceiveModel : public Tracked {
public:
    GiftCenterReceiveModel();
    ~GiftCenterReceiveModel();
    GiftCenterReceiveModel(const GiftCenterReceiveModel&) = delete;
    GiftCenterReceiveModel& operator=(const GiftCenterReceiveModel&) = delete;

    void RemoveListeners();

    Callbacks<GiftReceiveArgs> GiftReceivedCallback;

private:
    void onCollected(const SocialGiftCollectResponseEvent& event);
};

/// How many friends sent gifts and what they are worth, collected with one button; then a way on to send some back.
class GiftCenterReceiveController : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_CollectBox);
    WIRED(QQuickItem*, m_RewardConfirmBox);
    WIRED(QQuickItem*, m_Loader);
    WIRED_OPTIONAL(Label*, m_CoinRewardAmountText);
    WIRED_OPTIONAL(Label*, m_FriendsInvitedAmountText);

    /// Called by the opener at once, before the popup starts.
    void ShowReward(int friends, int coins);
    void ShowReward(int coins);

    Q_INVOKABLE void CollectAllGifts();
    Q_INVOKABLE void OpenGiftCenter();

private:
    void onStart() override;
    void onDestroy() override;
    void onGiftsCollected(const GiftReceiveArgs& answer);

    std::unique_ptr<GiftCenterReceiveModel> m_Model;
    bool m_isCollecting = false;
    Tween m_boxes;
};
