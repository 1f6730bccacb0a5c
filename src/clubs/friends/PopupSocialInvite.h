#pragma once

#include "clubs/friends/FriendRowName.h"
#include "engine/time/Tween.h"
#include "ui/popups/BasicPopup.h"

#include <memory>

class Image;
class InviteRewardVO;
class InviteePictureQueue;
class Label;
class PopupSocialInvite;
class SocialInviteViewPresentor;
class SocialUserInviteRewardUpdateEvent;

/// One reward for a friend who joined: the picture, the name and the coins, with Claim.
class InviteeViewPresentor : public Behaviour {
    Q_OBJECT

public:
    using Name = FriendRowName;

    WIRED(Label*, m_TextCoins);
    WIRED(Label*, m_NameField);
    WIRED(Image*, m_Avatar);

    void Init(SocialInviteViewPresentor* view, std::shared_ptr<InviteRewardVO> reward);
    const std::shared_ptr<InviteRewardVO>& reward() const { return m_RepresentedInviteeReferrence; }
    /// Counts the coins down to nothing, tells the header, and goes.
    void CollectCoins();

    Q_INVOKABLE void SelectClick();

private:
    void onDestroy() override;
    void showCoins();
    void showPicture();

    Ref<SocialInviteViewPresentor> m_ViewRef;
    std::shared_ptr<InviteRewardVO> m_RepresentedInviteeReferrence;
    double currentAmount = 0;
    Tween m_countDown;
    /// Claimed and counting down: its claim button sends nothing more.
    bool m_IsClaimed = false;
};

/// The rows of the invite rewards, in the order of the backend's list.
class SocialInviteViewPresentor : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Grid);
    WIRED(Template, m_InviteePrefab);
    WIRED_OPTIONAL(PopupSocialInvite*, m_Controller);

    void Add(const std::shared_ptr<InviteRewardVO>& reward);
    /// The row that shows the reward of that hash, taken off the list; null when none does.
    InviteeViewPresentor* takeRow(const QString& hash);
    PopupSocialInvite* controller() const { return m_Controller.get(); }
    int rowCount() const { return m_InviteeBoxes.count(); }

private:
    List<Ref<InviteeViewPresentor>> m_InviteeBoxes;
};

/// What a friend who joins by the player's link is worth, the link to share, and the rewards already earned.
class PopupSocialInvite : public BasicPopup {
    Q_OBJECT

public:
    WIRED(SocialInviteViewPresentor*, m_View);
    WIRED(Label*, m_TextRewardAmount);
    WIRED(InviteePictureQueue*, m_Queue);
    /// Invite friends and Send gifts, for a network that has friends to offer.
    WIRED(QQuickItem*, m_FriendActions);

    static inline const QString m_CoinSprite = R"(<sprite="invite_coins" name="invite_coins">)";

    /// The player's invitation: empty when the backend names no host for it.
    static QString MakeShareLink();
    /// The coins that a friend who joins is worth to the player now.
    static qint64 ShareReward();

    Q_INVOKABLE void onShare();
    Q_INVOKABLE void openInviteFriends();
    Q_INVOKABLE void openSendGifts();
    void onClaimReward(const std::shared_ptr<InviteRewardVO>& reward);
    bool isCollecting() const { return m_IsCollecting; }
    InviteePictureQueue* pictures() const { return m_Queue.get(); }

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onClaimAnswered(const SocialUserInviteRewardUpdateEvent& event);

    bool m_IsCollecting = false;
    QString m_ShareLink;
};
