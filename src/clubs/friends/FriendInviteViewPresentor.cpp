/*
 * Fills a friend list with pooled rows and keeps their ticks and pictures in step with the
 * `Friend` records. `Add` queues a friend, and `makeRows` takes rows from the pool over several
 * frames and binds them. A tap changes only the record, whose callbacks then update the row.
 * `ClearScrollList` unbinds the rows before they return to the pool, which must happen before a
 * row is bound to another friend.
 */
#include "clubs/friends/FriendInviteViewPresentor.h"

#include "core/localization/Localization.h"
#include "core/scene/ObjectPool.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(FriendViewPresentor)
REGISTER_QML_TYPE(FriendSelectAllButton)
REGISTER_QML_TYPE(FriendInviteRewardDisplayer)
REGISTER_QML_TYPE(FriendInviteViewPresentor)
REGISTER_QML_TYPE(GiftCenterViewPresentor)

// A row.

void FriendViewPresentor::Init(IInviteView* view, const InviteModel::FriendPtr& shown)
{
    m_ViewRef = view;
    m_RepresentedFriendReference = shown;
    shown->PictureRetrieved.add(this, [this](Friend&) { showPicture(); });
    shown->onSelected.add(this, [this](Friend&) { SyncWithFriendReference(); });
    shown->onDeselected.add(this, [this](Friend&) { SyncWithFriendReference(); });
    // Names come from other people, so they are shown as they are, never as markup.
    m_NameField->setPlainText(Name::ParseName(shown->FullName()).FullName);
    // The friend may have been selected before this row existed, so the tick is read from the
    // record now.
    SyncWithFriendReference();
    m_Avatar->setSprite(shown->Picture() ? shown->Picture() : view->DefaultAvatarSprite());

    IInviterController* controller = view->Controller();
    if (shown->Picture() || !controller)
        return;
    // The request holds the record weakly and does not hold the row, which may show someone else
    // by the time the picture arrives. The picture goes to the record, and `PictureRetrieved`
    // brings it to whichever row is bound to it then.
    const std::weak_ptr<Friend> record = shown;
    controller->QueueGetPicture(shown->PictureURL(), [record](const Sprite& picture) {
        if (const auto found = record.lock())
            found->setPicture(picture);
    });
}

void FriendViewPresentor::Clear()
{
    if (m_RepresentedFriendReference) {
        m_RepresentedFriendReference->PictureRetrieved.remove(this);
        m_RepresentedFriendReference->onSelected.remove(this);
        m_RepresentedFriendReference->onDeselected.remove(this);
    }
    m_RepresentedFriendReference.reset();
    m_NameField->setPlainText({});
    m_Checkbox->setOnWithoutNotify(false);
    m_Avatar->setSprite(m_ViewRef ? m_ViewRef->DefaultAvatarSprite() : Sprite());
}

// The record is shared and can outlive the row, so its callbacks to this row must go. Unlike
// `Clear`, this leaves the widgets alone.
void FriendViewPresentor::onDestroy()
{
    if (m_RepresentedFriendReference) {
        m_RepresentedFriendReference->PictureRetrieved.remove(this);
        m_RepresentedFriendReference->onSelected.remove(this);
        m_RepresentedFriendReference->onDeselected.remove(this);
    }
}

void FriendViewPresentor::SelectClick()
{
    // The tick is not set here: `setSelected` tells the listeners, and `SyncWithFriendReference`
    // follows.
    if (m_RepresentedFriendReference)
        m_RepresentedFriendReference->setSelected(!m_RepresentedFriendReference->Selected());
}

void FriendViewPresentor::SyncWithFriendReference()
{
    // Set without notifying, so that a tick that merely mirrors the record is not reported as a
    // change by the player.
    m_Checkbox->setOnWithoutNotify(m_RepresentedFriendReference->Selected());
}

void FriendViewPresentor::showPicture()
{
    // An empty picture leaves the avatar already shown in place.
    if (const Sprite& picture = m_RepresentedFriendReference->Picture())
        m_Avatar->setSprite(picture);
}

// Select all.

void FriendSelectAllButton::onCreate()
{
    m_SelectAllButtonText->setText(Localization::Localize(k_SelectAll));
}

void FriendSelectAllButton::ChangeAllSelectState(bool allSelected, int shown)
{
    m_UnselectAllButton->setVisible(allSelected);
    m_SelectAllButton->setVisible(!allSelected);
    // The text offers everyone only while the list fits within `k_MaxSelected`. It is left alone
    // while the unselect button shows.
    if (!allSelected)
        m_SelectAllButtonText->setText(
            Localization::Localize(shown <= InviteModel::k_MaxSelected ? k_SelectAll : k_SelecetFirst50));
}

// The reward window.

void FriendInviteRewardDisplayer::ShowReward(int friends, int coins)
{
    if (m_CoinRewardAmount)
        m_CoinRewardAmount->setText(QString::number(coins));
    if (m_FriendsInvitedAmount)
        m_FriendsInvitedAmount->setText(QString::number(friends));
    // Zero friends also takes the single form, as only counts above one take the other.
    if (m_FriendsLocalization)
        m_FriendsLocalization->setText(Localization::Localize(friends > 1 ? k_Many : k_Single));
    m_RewardConfirmBox->setVisible(true);
}

void FriendInviteRewardDisplayer::CloseRewardWindow()
{
    m_RewardConfirmBox->setVisible(false);
}

// The rows.

void InviteViewPresentor::Add(const InviteModel::FriendPtr& shown)
{
    m_shown.push_back(shown);
    // A run under way compares the counts again after each frame and so picks up the new friend; a
    // second run would work on the same lists.
    if (!m_making.isRunning())
        m_making = startTask(makeRows());
}

Task InviteViewPresentor::makeRows()
{
    // Rows and friends match by position, so the number of rows made so far tells which friend is
    // next. Twenty friends take batches of 8, 8 and 4.
    while (m_FriendBoxes.count() < m_shown.count()) {
        for (int made = 0; made < k_RowsPerFrame && m_FriendBoxes.count() < m_shown.count(); ++made) {
            QQuickItem* object = m_Pool->GetObjectForType(m_FriendPrefabKey);
            auto* row = Scene::require<FriendViewPresentor>(object);
            m_FriendBoxes.push_back(row);
            row->Init(this, m_shown[m_FriendBoxes.count() - 1]);
            Scene::setParent(object, m_Grid, Scene::Keep::LocalPlace);
            object->setScale(1);
        }
        co_await Wait::nextFrame();
    }
}

void InviteViewPresentor::DisplayReward(int friends, int coins)
{
    m_RewardDisplayer->ShowReward(friends, coins);
}

List<FriendViewPresentor*> InviteViewPresentor::FriendBoxes() const
{
    List<FriendViewPresentor*> rows;
    // A row destroyed elsewhere leaves a null reference, which is skipped, so the result can be
    // shorter than `shownFriends`.
    for (const auto& row : m_FriendBoxes) {
        if (row)
            rows.push_back(row.get());
    }
    return rows;
}

void InviteViewPresentor::ClearScrollList()
{
    // Stopped before the lists are emptied, so that the next `Add` begins a run of its own.
    m_making.stop();
    for (const auto& row : m_FriendBoxes) {
        if (!row)
            continue;
        // Unbound before pooling, or a waiting row would still react to its old friend.
        row->Clear();
        m_Pool->PoolObject(row->item());
    }
    m_FriendBoxes.clear();
    m_shown.clear();
}

#include "moc_FriendInviteViewPresentor.cpp"
