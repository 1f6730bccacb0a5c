#pragma once

#include "clubs/friends/InviteModel.h"

class SocialImpl;

/// What a send came to, as the screens read it.
struct FriendInviteArgs {
    int CoinsGotten = 0;
    int FriendAmountInvited = 0;
    bool StatusPositive = false;
};
using GiftSendArgs = FriendInviteArgs;

/// A list of friends that the player sends something to through the backend, and the answer to the send. The invite
/// and the gift screens differ only in the backend's calls and in the event that answers them.
class FriendSendModel : public InviteModel {
public:
    using ListCall = void (SocialImpl::*)();
    using SendCall = void (SocialImpl::*)(const List<FriendPtr>&);

    void RemoveListeners() override;
    void CallGetFriendInviteList() override;
    /// Sends to the selection.
    void CallSendToSelected();

    Callbacks<FriendInviteArgs> SendAnswered;

protected:
    FriendSendModel(ListCall list, SendCall send);
    /// Hears the answers to the sends, until `RemoveListeners`.
    template <class Answer> void listenFor();

private:
    ListCall m_List;
    SendCall m_Send;
};

/// The friends the network offers to invite, less those invited before; and the answer to an invitation.
class FriendInviteModel : public FriendSendModel {
public:
    FriendInviteModel();
    void CallInviteSelectedFriends() { CallSendToSelected(); }

    Callbacks<FriendInviteArgs>& FriendInviteCallback = SendAnswered;
};

/// The friends who play, less those who got a gift today; and the answer to sending gifts.
class GiftCenterModel : public FriendSendModel {
public:
    GiftCenterModel();
    void CallSendGifts() { CallSendToSelected(); }

    Callbacks<GiftSendArgs>& GiftSentCallback = SendAnswered;
};
