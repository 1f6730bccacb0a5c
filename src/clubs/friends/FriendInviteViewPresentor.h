#pragma once

#include "clubs/friends/FriendRowName.h"
#include "clubs/friends/InviteModel.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class ObjectPool;
class Toggle;
class FriendViewPresentor;
class FriendSelectAllButton;
class FriendInviteRewardDisplayer;

/// What a friend list's view may ask of its screen.
class IInviterController {
public:
    using PictureSetter = std::function<void(const Sprite&)>;

    virtual ~IInviterController() = default;
    virtual void CloseRewardScreen() = 0;
    virtual void QueueGetPicture(const QString& url, PictureSetter setter) = 0;
    virtual void SearchByPrefixInFirstOrLastName(const QString& text) = 0;
    virtual void SelectUnselectAll(bool select) = 0;
    virtual void Send() = 0;
};

/// What a screen reads and calls of its friend list's view.
class IInviteView {
public:
    virtual ~IInviteView() = default;
    virtual Sprite DefaultAvatarSprite() const = 0;
    virtual QQuickItem* Loader() const = 0;
    virtual QQuickItem* ZeroFriendsMessage() const = 0;
    virtual QQuickItem* NoFriendsMessage() const = 0;
    /// A row for the friend, after those already asked for.
    virtual void Add(const InviteModel::FriendPtr& shown) = 0;
    virtual void DisplayReward(int friends, int coins) = 0;
    virtual FriendSelectAllButton* SelectAllButtonController() const = 0;
    virtual FriendInviteRewardDisplayer* RewardDisplayer() const = 0;
    virtual List<FriendViewPresentor*> FriendBoxes() const = 0;
    virtual ObjectPool* FriendBoxesPool() const = 0;
    virtual IInviterController* Controller() const = 0;
    virtual void setController(IInviterController* controller) = 0;
};

/// One friend: picture, name and tick. A tap ticks or unticks the friend.
class FriendViewPresentor : public Behaviour {
    Q_OBJECT

public:
    using Name = FriendRowName;

    WIRED(Label*, m_NameField);
    WIRED(Toggle*, m_Checkbox);
    WIRED(Image*, m_Avatar);

    void Init(IInviteView* view, const InviteModel::FriendPtr& shown);
    /// Lets go of the friend and shows nothing, so that the row can serve another.
    void Clear();
    const InviteModel::FriendPtr& friendShown() const { return m_RepresentedFriendReference; }

    Q_INVOKABLE void SelectClick();

private:
    void onDestroy() override;
    void SyncWithFriendReference();
    void showPicture();

    IInviteView* m_ViewRef = nullptr;
    InviteModel::FriendPtr m_RepresentedFriendReference;
};

/// Select all, or unselect all: one of the two shows at a time.
class FriendSelectAllButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_SelectAllButton);
    WIRED(QQuickItem*, m_UnselectAllButton);
    WIRED(Label*, m_SelectAllButtonText);

    static inline const QString k_SelectAll = "popup_friends_select_all";
    static inline const QString k_SelecetFirst50 = "popup_friends_select_first_fifty";

    void ChangeAllSelectState(bool allSelected, int shown);

private:
    void onCreate() override;
};

/// The window that tells what a send brought.
class FriendInviteRewardDisplayer : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_RewardConfirmBox);
    WIRED_OPTIONAL(Label*, m_CoinRewardAmount);
    WIRED_OPTIONAL(Label*, m_FriendsInvitedAmount);
    WIRED_OPTIONAL(Label*, m_FriendsLocalization);

    static inline const QString k_Single = "FRIEND_INVITE_SENT_SINGLE";
    static inline const QString k_Many = "FRIEND_INVITE_SENT_MANY";

    void ShowReward(int friends, int coins);
    void CloseRewardWindow();
};

/// The rows of a friend list. They are made a few to a frame, so that a long list does not hold up the screen.
class InviteViewPresentor : public Behaviour, public IInviteView {
    Q_OBJECT

public:
    static constexpr int k_RowsPerFrame = 8;

    WIRED(Sprite, m_DefaultAvatarSprite);
    WIRED(QQuickItem*, m_Grid);
    WIRED(ObjectPool*, m_Pool);
    WIRED(QString, m_FriendPrefabKey);
    WIRED(FriendSelectAllButton*, m_SelectAllButtonController);
    WIRED(FriendInviteRewardDisplayer*, m_RewardDisplayer);
    WIRED(QQuickItem*, m_Loader);
    WIRED(QQuickItem*, m_ZeroFriendsMessage);
    WIRED_OPTIONAL(QQuickItem*, m_NoFriendsMessage);

    Sprite DefaultAvatarSprite() const override { return m_DefaultAvatarSprite; }
    QQuickItem* Loader() const override { return m_Loader.get(); }
    QQuickItem* ZeroFriendsMessage() const override { return m_ZeroFriendsMessage.get(); }
    QQuickItem* NoFriendsMessage() const override { return m_NoFriendsMessage.get(); }
    void Add(const InviteModel::FriendPtr& shown) override;
    void DisplayReward(int friends, int coins) override;
    FriendSelectAllButton* SelectAllButtonController() const override { return m_SelectAllButtonController.get(); }
    FriendInviteRewardDisplayer* RewardDisplayer() const override { return m_RewardDisplayer.get(); }
    List<FriendViewPresentor*> FriendBoxes() const override;
    ObjectPool* FriendBoxesPool() const override { return m_Pool.get(); }
    IInviterController* Controller() const override { return m_Controller; }
    void setController(IInviterController* controller) override { m_Controller = controller; }

    /// The friends that the rows show, or will once they are made.
    const List<InviteModel::FriendPtr>& shownFriends() const { return m_shown; }
    bool hasRows() const { return !m_shown.empty(); }
    void ClearScrollList();

private:
    Task makeRows();

    IInviterController* m_Controller = nullptr;
    List<Ref<FriendViewPresentor>> m_FriendBoxes;
    List<InviteModel::FriendPtr> m_shown;
    TaskHandle m_making;
};

class FriendInviteViewPresentor : public InviteViewPresentor {
    Q_OBJECT
};

class GiftCenterViewPresentor : public InviteViewPresentor {
    Q_OBJECT
};
