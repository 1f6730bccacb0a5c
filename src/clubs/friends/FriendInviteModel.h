#pragma once

#include "clubs/friends/InviteModel.h"

class SocialInviteResponseEvent;

/// What a send came to, as the screens read it.
struct FriendInviteArgs {
    int CoinsGotten = 0;
    int FriendAmountInvited = 0;
    bool StatusPositive = false;
};
using GiftSendArgs = FriendInviteArgs;

/// The friends the network offers to invite, less those invited before; and the answer to an invitation.
class FriendInviteModel : public InviteModel {
public:
    FriendInviteModel();
    void RemoveListeners() override;
    void CallGetFriendInviteList() override;
    void CallInviteSelectedFriends();

    Callbacks<FriendInviteArgs> FriendInviteCallback;

private:
    void onAnswer(const SocialInviteResponseEvent& event);
};

/// The friends who play, less those who got a gift today; and the answer to sending gifts.
class GiftCenterModel : public InviteModel {
public:
    GiftCenterModel();
    void RemoveListeners() override;
    void CallGetFriendInviteList() override;
    void CallSendGifts();

    Callbacks<GiftSendArgs> GiftSentCallback;

private:
    void onAnswer(const SocialInviteResponseEvent& event);
};
