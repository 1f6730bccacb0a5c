/*
 * Sends the list and send requests of the invite and gift screens through member pointers chosen
 * by the subclass constructors, and turns the answering event into one `SendAnswered` call.
 */
#include "clubs/friends/FriendInviteModel.h"

#include "backend/SocialImpl.h"
#include "core/events/FriendEvents.h"
#include "core/root/SocialEngine.h"

FriendSendModel::FriendSendModel(ListCall list, SendCall send) : m_List(list), m_Send(send) {}

template <class Answer> void FriendSendModel::listenFor()
{
    Events::instance().AddListener<Answer>(this, [this](const Answer& event) {
        // Only `eStatus::Ok` counts as positive; the amounts are passed on whatever the status.
        SendAnswered({event.CoinsGotten, event.FriendAmountInvited, event.Status == eStatus::Ok});
    });
}

// Drops the base's listeners and the answer listener, which is registered under `this`; an answer
// that arrives later no longer reaches `SendAnswered`.
void FriendSendModel::RemoveListeners()
{
    InviteModel::RemoveListeners();
    Events::instance().RemoveListeners(this);
}

void FriendSendModel::CallGetFriendInviteList()
{
    (SocialEngine::backend().*m_List)();
}

void FriendSendModel::CallSendToSelected()
{
    (SocialEngine::backend().*m_Send)(SelectedFriends());
}

FriendInviteModel::FriendInviteModel()
    : FriendSendModel(&SocialImpl::CallGetFriendInviteList, &SocialImpl::CallInviteFriends)
{
    listenFor<SocialFriendInviteResponseEvent>();
}

GiftCenterModel::GiftCenterModel() : FriendSendModel(&SocialImpl::CallGetGiftSendList, &SocialImpl::CallSendGifts)
{
    listenFor<SocialGiftInviteResponseEvent>();
}
