#include "clubs/friends/FriendInviteModel.h"

#include "backend/SocialImpl.h"
#include "core/events/FriendEvents.h"
#include "core/root/SocialEngine.h"

namespace {

FriendInviteArgs argsOf(const SocialInviteResponseEvent& event)
{
    return {event.CoinsGotten, event.FriendAmountInvited, event.Status == eStatus::Ok};
}

} // namespace

FriendInviteModel::FriendInviteModel()
{
    Events::instance().AddListener<SocialFriendInviteResponseEvent>(
        this, [this](const SocialFriendInviteResponseEvent& event) { onAnswer(event); });
}

void FriendInviteModel::RemoveListeners()
{
    InviteModel::RemoveListeners();
    Events::instance().RemoveListeners(this);
}

void FriendInviteModel::CallGetFriendInviteList()
{
    SocialEngine::backend().CallGetFriendInviteList();
}

void FriendInviteModel::CallInviteSelectedFriends()
{
    SocialEngine::backend().CallInviteFriends(SelectedFriends());
}

void FriendInviteModel::onAnswer(const SocialInviteResponseEvent& event)
{
    FriendInviteCallback(argsOf(event));
}

GiftCenterModel::GiftCenterModel()
{
    Events::instance().AddListener<SocialGiftInviteResponseEvent>(
        this, [this](const SocialGiftInviteResponseEvent& event) { onAnswer(event); });
}

void GiftCenterModel::RemoveListeners()
{
    InviteModel::RemoveListeners();
    Events::instance().RemoveListeners(this);
}

void GiftCenterModel::CallGetFriendInviteList()
{
    SocialEngine::backend().CallGetGiftSendList();
}

void GiftCenterModel::CallSendGifts()
{
    SocialEngine::backend().CallSendGifts(SelectedFriends());
}

void GiftCenterModel::onAnswer(const SocialInviteResponseEvent& event)
{
    GiftSentCallback(argsOf(event));
}
