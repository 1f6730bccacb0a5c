/*
 * Runs the screen of a friend list: it asks the model for a list, turns it into rows, and passes
 * search, selection and sending between view and model. `onStart` makes the model through
 * `makeModel`, `Initialize` connects it, and only then is the list requested. The selection is
 * kept in the model, not here. `m_IsAwaitingList` and `m_IsSending` go up before their requests
 * and block searching and sending meanwhile. A successful send clears the rows and asks for a new
 * list.
 */
#include "clubs/friends/InviterController.h"

#include "clubs/friends/FriendInviteModel.h"
#include "clubs/friends/FriendPictureQueue.h"
#include "core/events/FriendEvents.h"
#include "economy/balance/LateCount.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(InviterController)
REGISTER_QML_TYPE(FriendInviteController)
REGISTER_QML_TYPE(GiftCenterController)

void InviterController::onStart()
{
    m_Model = makeModel();
    Initialize();
    // Set before the call: if the answer came within it, setting the flag afterwards would leave
    // the screen waiting.
    m_IsAwaitingList = true;
    m_Model->CallGetFriendInviteList();
}

void InviterController::onDestroy()
{
    if (m_Model)
        m_Model->RemoveListeners();
}

void InviterController::Initialize()
{
    m_View->Loader()->setVisible(true);
    m_View->setController(this);
    m_Model->AvailableFriendsListCallback.add(this, &InviterController::AvailableFriendsListCallback);
    m_Model->AmountSelectedChanged.add(this, &InviterController::TotalAmountSelected);
}

// The invite screen's way; the gift screen has its own. A list that comes while rows show is left to the model.
void InviterController::AvailableFriendsListCallback(const FriendsListArgs& args)
{
    if (args.isGiftCenterFriendsList || !qobject_cast<FriendInviteViewPresentor*>(m_View.get()) || m_View->hasRows())
        return;
    showList(false);
}

void InviterController::showList(bool saysWhenNoList)
{
    if (saysWhenNoList && m_Model->HasNoFriends())
        m_View->NoFriendsMessage()->setVisible(true);
    else if (m_Model->FriendList().empty())
        m_View->ZeroFriendsMessage()->setVisible(true);
    else {
        AddDefaultFriendsToScroll();
        SelectUnselectAll(true);
    }
    m_View->Loader()->setVisible(false);
    // The flag must fall before the stored search runs, or the search would return early and the
    // whole list would stay on show.
    m_IsAwaitingList = false;
    if (!m_Search.isEmpty())
        SearchByPrefixInFirstOrLastName(m_Search);
}

void InviterController::AddDefaultFriendsToScroll()
{
    for (const auto& each : m_Model->FriendList())
        m_View->Add(each);
    m_View->SelectAllButtonController()->ChangeAllSelectState(m_Model->SelectedCount() == InviteModel::k_MaxSelected,
                                                              m_View->shownFriends().count());
}

void InviterController::TotalAmountSelected()
{
    // Everybody counts as picked at the cap or at the length of the list, whichever is smaller: 20
    // friends need 20 picks, 300 need 50.
    const int most = std::min(m_Model->FriendList().count(), InviteModel::k_MaxSelected);
    m_View->SelectAllButtonController()->ChangeAllSelectState(m_Model->SelectedCount() == most,
                                                              m_View->shownFriends().count());
}

void InviterController::SelectUnselectAll(bool select)
{
    if (!m_Model)
        return;
    // Works on the rows shown, so during a search only matches are touched, and of 300 rows only
    // the first 50. The last line gives the button the state asked for, whatever the single
    // changes reported on the way.
    const List<InviteModel::FriendPtr> shown = m_View->shownFriends();
    for (int i = 0; i < std::min(shown.count(), InviteModel::k_MaxSelected); ++i)
        shown[i]->setSelected(select);
    m_View->SelectAllButtonController()->ChangeAllSelectState(select, shown.count());
}

void InviterController::SearchByPrefixInFirstOrLastName(const QString& text)
{
    if (!m_Model)
        return;
    m_Search = text;
    if (m_IsAwaitingList)
        return;
    // The waiting pictures belong to rows that are about to go. Clearing the queue after the new
    // rows were added would also drop any pictures those had asked for.
    m_Queue->ClearList();
    m_View->ClearScrollList();
    if (text.isEmpty())
        return AddDefaultFriendsToScroll();
    for (const auto& found : m_Model->GetFriendsByPrefix(InviteModel::lowered(text)))
        m_View->Add(found);
    m_View->SelectAllButtonController()->ChangeAllSelectState(false, m_View->shownFriends().count());
}

void InviterController::QueueGetPicture(const QString& url, PictureSetter setter)
{
    m_Queue->Queue(url, std::move(setter));
}

void InviterController::Send() {}

bool InviterController::startSending()
{
    if (!m_Model || m_Model->SelectedCount() == 0 || m_IsSending)
        return false;
    // After this a caller has to send, since only `onSendAnswered` lowers the flag and further
    // sends are refused until then.
    m_IsSending = true;
    m_View->Loader()->setVisible(true);
    return true;
}

void InviterController::onSendAnswered(const FriendInviteArgs& answer, bool playsCoins)
{
    m_IsSending = false;
    if (!answer.StatusPositive) {
        m_View->Loader()->setVisible(false);
        return;
    }
    m_View->DisplayReward(answer.FriendAmountInvited, answer.CoinsGotten);
    if (playsCoins)
        EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    // The rows have to go before the new list comes, because a list that arrives while rows show
    // is not put on the screen.
    m_View->ClearScrollList();
    m_View->Loader()->setVisible(true);
    m_IsAwaitingList = true;
    m_Model->CallGetFriendInviteList();
}

void InviterController::CloseRewardScreen()
{
    if (!m_Model)
        return ClosePopup();
    // With 30 friends and 30 picked nobody is left over, so the whole popup closes; with 80
    // friends and 50 picked only the reward window does.
    if (m_Model->FriendList().count() - m_Model->SelectedCount() <= 0)
        return ClosePopup();
    m_View->RewardDisplayer()->CloseRewardWindow();
}

// Inviting.

std::unique_ptr<InviteModel> FriendInviteController::makeModel() const
{
    return std::make_unique<FriendInviteModel>();
}

void FriendInviteController::onDestroy()
{
    InviterController::onDestroy();
    if (m_IsSending)
        LateCount::whenAnswered<SocialFriendInviteResponseEvent>();
}

void FriendInviteController::Initialize()
{
    InviterController::Initialize();
    // The cast holds because `makeModel` of this class returns a `FriendInviteModel`; a subclass
    // that makes another model must keep to that type.
    static_cast<FriendInviteModel&>(*m_Model).FriendInviteCallback.add(this,
                                                                       &FriendInviteController::FriendInviteCallback);
}

void FriendInviteController::FriendInviteCallback(const FriendInviteArgs& answer)
{
    onSendAnswered(answer, true);
}

void FriendInviteController::Send()
{
    if (startSending())
        static_cast<FriendInviteModel&>(*m_Model).CallInviteSelectedFriends();
}

// Gifts.

std::unique_ptr<InviteModel> GiftCenterController::makeModel() const
{
    return std::make_unique<GiftCenterModel>();
}

void GiftCenterController::Initialize()
{
    InviterController::Initialize();
    static_cast<GiftCenterModel&>(*m_Model).GiftSentCallback.add(this, &GiftCenterController::GiftSendCallback);
}

void GiftCenterController::GiftSendCallback(const GiftSendArgs& answer)
{
    onSendAnswered(answer, false);
}

void GiftCenterController::AvailableFriendsListCallback(const FriendsListArgs& args)
{
    // List events reach every living model, so the flag in the event picks out the gift list.
    // Unlike on the invite screen, an event without any list gets its own message here.
    if (!args.isGiftCenterFriendsList || !qobject_cast<GiftCenterViewPresentor*>(m_View.get()) || m_View->hasRows())
        return;
    showList(true);
}

void GiftCenterController::Send()
{
    if (startSending())
        static_cast<GiftCenterModel&>(*m_Model).CallSendGifts();
}

#include "moc_InviterController.cpp"
