/*
 * Lists the invite rewards that the backend holds, lets the player claim them one at a time, and
 * offers a link to share and the way to the friend screens. A tap on a row goes through the view
 * to `onClaimReward`, which sends the reward's hash. The hash in the answer leads
 * `onClaimAnswered` back to the row, which then leaves the list and counts its coins down to zero.
 * Rows share the reward records with the backend, and a downloaded picture reaches its row through
 * the record.
 */
#include "clubs/friends/PopupSocialInvite.h"

#include "backend/SocialImpl.h"
#include "backend/records/InviteRewardVO.h"
#include "clubs/friends/InviteePictureQueue.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/FriendEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "economy/balance/LateCount.h"
#include "engine/base/Math.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/ShareChooser.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(InviteeViewPresentor)
REGISTER_QML_TYPE(SocialInviteViewPresentor)
REGISTER_QML_TYPE(PopupSocialInvite)

// A row.

void InviteeViewPresentor::Init(SocialInviteViewPresentor* view, std::shared_ptr<InviteRewardVO> reward)
{
    m_ViewRef = view;
    m_RepresentedInviteeReferrence = std::move(reward);
    const InviteRewardVO& invitee = *m_RepresentedInviteeReferrence;

    const QString name = invitee.Name.isEmpty() ? Localization::Localize("guest_login") : invitee.Name;
    const bool isShortened = invitee.PlatformType == InviteRewardVO::Platform::facebook;
    m_NameField->setPlainText(isShortened ? Name::ParseName(name).FullName : name);
    currentAmount = invitee.RewardAmount;
    showCoins();

    // Added before any picture is set below, so that this row is already listening when a record
    // that holds a picture has it set again.
    m_RepresentedInviteeReferrence->PictureRetrieved.add(this, [this] { showPicture(); });
    if (invitee.Picture()) {
        m_RepresentedInviteeReferrence->setPicture(invitee.Picture());
        return;
    }
    PopupSocialInvite* popup = view->controller();
    if (popup && !invitee.InviteePlatformID.isEmpty()) {
        // The queued setter holds the record weakly and knows nothing of the row, so a picture
        // that comes late neither keeps a reward alive nor touches a closed row.
        const std::weak_ptr<InviteRewardVO> record = m_RepresentedInviteeReferrence;
        popup->pictures()->Queue(invitee.PictureURL(), invitee.PlatformType, [record](const Sprite& picture) {
            if (const auto reward = record.lock())
                reward->setPicture(picture);
        });
    }
}

void InviteeViewPresentor::onDestroy()
{
    // The record is shared and may outlive the row, so the row takes its callback off.
    if (m_RepresentedInviteeReferrence)
        m_RepresentedInviteeReferrence->PictureRetrieved.remove(this);
    // A claimed row closed during its count-down: the coins are stored already, and the header counts them now.
    if (m_IsClaimed && currentAmount > 0)
        Events::instance().Raise(UIPurchaseCoinsCollect());
}

void InviteeViewPresentor::showCoins()
{
    m_TextCoins->setText(Utils::FormatBalance(currentAmount));
}

void InviteeViewPresentor::showPicture()
{
    if (const Sprite& picture = m_RepresentedInviteeReferrence->Picture())
        m_Avatar->setSprite(picture);
}

void InviteeViewPresentor::SelectClick()
{
    if (m_IsClaimed)
        return;
    if (PopupSocialInvite* popup = m_ViewRef ? m_ViewRef->controller() : nullptr)
        popup->onClaimReward(m_RepresentedInviteeReferrence);
}

void InviteeViewPresentor::CollectCoins()
{
    // Raised first, so that taps during the count-down start no second claim.
    m_IsClaimed = true;
    m_countDown = Tween::value(this, currentAmount, 0, 1,
                               [this](double amount) {
                                   currentAmount = amount;
                                   showCoins();
                               })
                      .ease(Ease::Linear)
                      .onComplete(this, [this] {
                          // The count has reached 0 by now, so `onDestroy` does not raise the
                          // event a second time.
                          Events::instance().Raise(UIPurchaseCoinsCollect());
                          destroyObject();
                      });
}

// The rows.

void SocialInviteViewPresentor::Add(const std::shared_ptr<InviteRewardVO>& reward)
{
    // Looked up before `Init`, which reaches the picture queue through the controller.
    if (!m_Controller)
        m_Controller = findInParents<PopupSocialInvite>();
    auto* row = m_InviteePrefab.instantiate<InviteeViewPresentor>(m_Grid);
    row->item()->setScale(1);
    m_InviteeBoxes.push_back(row);
    row->Init(this, reward);
}

InviteeViewPresentor* SocialInviteViewPresentor::takeRow(const QString& hash)
{
    // Entries whose row is gone are passed over. The row found leaves the list but stays on the
    // screen until its count-down ends, so a second answer with the same hash does not find it
    // again.
    for (int i = 0; i < m_InviteeBoxes.count(); ++i) {
        if (m_InviteeBoxes[i] && m_InviteeBoxes[i]->reward()->Hash == hash)
            return m_InviteeBoxes.takeAt(i).get();
    }
    return nullptr;
}

// The popup.

QString PopupSocialInvite::MakeShareLink()
{
    const Storage& storage = Storage::GetInstance();
    const QString host = storage.OneClickHostString();
    if (host.isEmpty())
        return {};
    // Here %3D stands for an equals sign and %26 for an ampersand, so the three campaign fields
    // travel as one `referrer` value; plain ampersands would split them into parameters of their
    // own. Without a share ID the last field stays empty.
    return "https://" + host + "/?referrer=utm_source%3Dinvite%26utm_campaign%3Dshare%26share_id%3D" +
           storage.ShareID().value_or(QString());
}

qint64 PopupSocialInvite::ShareReward()
{
    const Storage& storage = Storage::GetInstance();
    // Halves go to the even number: 25 coins times 1.5 is 37.5 and gives 38, while 25 times 0.5 is
    // 12.5 and gives 12.
    return Math::roundHalfEven(storage.ShareBaseCoins() * double(storage.LevelMultiplier()));
}

void PopupSocialInvite::onCreate()
{
    m_ShareLink = MakeShareLink();
    QA::Log("share link: " + m_ShareLink);
    m_TextRewardAmount->setText(m_CoinSprite + QString::number(ShareReward()));
    // Only Facebook answers for friends; under the other networks both screens would wait for ever.
    m_FriendActions->setVisible(SocialEngine::backend().envType() == eSocialEnvType::FacebookImpl);
}

void PopupSocialInvite::onStart()
{
    Events::instance().AddListener(this, &PopupSocialInvite::onClaimAnswered);
    SocialImpl& backend = SocialEngine::backend();
    // Only a missing list closes the popup; an empty one leaves it open without rows.
    if (!backend.HasInviteRewardList)
        return ClosePopup();
    for (const auto& reward : backend.InviteRewards)
        m_View->Add(reward);
}

void PopupSocialInvite::onShare()
{
    Platform::get<ShareChooser>().share(Localization::Localize("android_share_subject"), m_ShareLink);
}

// The friend screens take this one's place rather than stand over it.
void PopupSocialInvite::openInviteFriends()
{
    ClosePopup();
    PopupManager::GetInstance()->AddPopup("popup_invite_friends", true, {}, true);
}

void PopupSocialInvite::openSendGifts()
{
    ClosePopup();
    PopupManager::GetInstance()->AddPopup("popup_send_gifts", true, {}, true);
}

void PopupSocialInvite::onClaimReward(const std::shared_ptr<InviteRewardVO>& reward)
{
    // The flag holds for the whole popup, so while one claim is out, taps on the other rows do
    // nothing either.
    if (m_IsCollecting || !reward)
        return;
    m_IsCollecting = true;
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    SocialEngine::backend().CallClaimInviteReward(reward->Hash);
}

void PopupSocialInvite::onDestroy()
{
    // With a claim still out, there will be no row left to count its coins down, so the answer is
    // left to `LateCount`.
    if (m_IsCollecting)
        LateCount::whenAnswered<SocialUserInviteRewardUpdateEvent>();
}

// A claim that failed comes without a hash: it only ends the claiming, and the row stays to be claimed again.
void PopupSocialInvite::onClaimAnswered(const SocialUserInviteRewardUpdateEvent& event)
{
    m_IsCollecting = false;
    if (!event.param.contains("hash"))
        return;
    // A hash that matches no row here gives null, and nothing is counted down.
    if (InviteeViewPresentor* row = m_View->takeRow(event.param["hash"].text()))
        row->CollectCoins();
}

#include "moc_PopupSocialInvite.cpp"
