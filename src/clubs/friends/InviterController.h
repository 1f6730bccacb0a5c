#pragma once

#include "clubs/friends/FriendInviteViewPresentor.h"
#include "ui/popups/BasicPopup.h"

#include <memory>

class FriendPictureQueue;
struct FriendInviteArgs;

/// The screen of a friend list: rows with ticks, a search by name, select all and Send. The invite and the gift
/// screens are its two kinds; each asks the login provider for its own list and sends its own way.
class InviterController : public BasicPopup, public IInviterController {
    Q_OBJECT

public:
    WIRED(InviteViewPresentor*, m_View);
    WIRED(FriendPictureQueue*, m_Queue);

    void QueueGetPicture(const QString& url, PictureSetter setter) override;
    Q_INVOKABLE void SearchByPrefixInFirstOrLastName(const QString& text) override;
    Q_INVOKABLE void SelectUnselectAll(bool select) override;
    Q_INVOKABLE void Send() override;
    Q_INVOKABLE void CloseRewardScreen() override;

    InviteModel* model() const { return m_Model.get(); }

protected:
    virtual std::unique_ptr<InviteModel> makeModel() const { return std::make_unique<InviteModel>(); }
    virtual void Initialize();
    virtual void AvailableFriendsListCallback(const FriendsListArgs& args);
    /// Puts up the loader for a send, unless nobody is picked.
    bool startSending();
    /// The answer to a send, from either kind.
    void onSendAnswered(const FriendInviteArgs& answer, bool playsCoins);
    /// Shows the friends the list has, or says why there are none.
    void showList(bool saysWhenNoList);
    void AddDefaultFriendsToScroll();
    void TotalAmountSelected();

    std::unique_ptr<InviteModel> m_Model;
    /// While a list is asked for, a search only keeps its text, which the list then meets when it comes.
    bool m_IsAwaitingList = false;
    QString m_Search;
    /// One send at a time: the button sends nothing more until its answer.
    bool m_IsSending = false;

    void onDestroy() override;

private:
    void onStart() override;
};

class FriendInviteController : public InviterController {
    Q_OBJECT

public:
    void Send() override;

protected:
    std::unique_ptr<InviteModel> makeModel() const override;
    void Initialize() override;
    void onDestroy() override;

private:
    void FriendInviteCallback(const FriendInviteArgs& answer);
};

class GiftCenterController : public InviterController {
    Q_OBJECT

public:
    void Send() override;

protected:
    std::unique_ptr<InviteModel> makeModel() const override;
    void Initialize() override;
    void AvailableFriendsListCallback(const FriendsListArgs& args) override;

private:
    void GiftSendCallback(const FriendInviteArgs& answer);
};
