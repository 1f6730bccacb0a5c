// The club scene's donations, the leader's settings and requests, and the club's icons and emotions.
#include "clubs/scene/ClubSystem.h"

#include "clubs/chat/UIClubChatView.h"
#include "clubs/connection/SFSClub.h"
#include "clubs/donation/UIDonationPage.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/icons/UIClubIconList.h"
#include "clubs/members/UIClubMember.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "clubs/scene/ClubSceneEvents.h"
#include "clubs/settings/UIClubSetting.h"
#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"

using ClubScene::isLate;
using ClubScene::lowBalance;
using ClubScene::recordOf;

// Donations

void ClubSystem::OnClickDonation(int steps)
{
    // The balance is checked before anything is sent. No answer will come for a donation that was
    // not sent, so the page is given its failed result here.
    if (m_Model->LowBalance(steps)) {
        lowBalance("coin", "donation");
        if (m_DonationPage)
            m_DonationPage->ShowResult(false);
        return;
    }
    m_Server->Donation(steps);
}

void ClubSystem::GetDonationNextTime(int userId)
{
    // Does nothing while there is no connection.
    if (m_Server)
        m_Server->GetDonationNextTime(userId);
}

void ClubSystem::OnServerDonation(const GameEvent& event)
{
    const bool result = event.param["result"].toBool();
    // The page was told when this donation was given up, and may wait for another one since.
    if (isLate(event)) {
        QA::Log("A donation given up came back, result: " + Value(result).text());
        return;
    }
    // The page learns of both outcomes, while the popup and the log below are for a failure.
    if (m_DonationPage)
        m_DonationPage->ShowResult(result);
    if (result)
        return;
    const QString message = event.param["message"].text();
    ShowErrorPopup(message);
    QA::Log("Donation result: " + Value(result).text() + ", message: " + message);
}

void ClubSystem::OnServerUserUpdate(const GameEvent& event)
{
    const Dict& changes = event.param;
    // The same event tells of the player's own balances after a purchase or a bonus, with no member named.
    if (!m_ClubChatView->ClubVO || !changes.contains("userID"))
        return;
    const QString userId = changes["userID"].text();
    // The member's row is looked up by user id among the rows of the chat view, and the record it
    // holds is changed directly.
    for (const Ref<UIClubMember>& row : m_ClubChatView->ClubMembers()) {
        if (!row || !row->MemberVO || row->MemberVO->user_id != userId)
            continue;
        // Fields that the event does not name keep their values.
        ClubMemberVO& member = *row->MemberVO;
        if (changes.contains("donation"))
            member.donation = qint64(changes["donation"].toDouble());
        // Read as an int, unlike the total donation and the league points. Those two go through a
        // double into 64 bits, so a total of 3,000,000,000, too large for a 32-bit int, still
        // fits.
        if (changes.contains("today_donation"))
            member.today_donation = changes["today_donation"].toInt();
        if (changes.contains("league_points"))
            member.league_points = qint64(changes["league_points"].toDouble());
        row->UpdateDonation();
        row->UpdateLeaguePoints();
        // The first row with this id is the one updated, and the search ends there.
        break;
    }
    // What follows concerns the donations the player has left, which another member's update does
    // not change.
    if (!isOwnUser(userId) || !m_Model->CurrentClub || !m_Model->CurrentClub->Self)
        return;
    // The model is brought up to date first, because the page's number is then copied from it.
    m_Model->UpdateDonationTimes();
    if (m_DonationPage)
        m_DonationPage->m_LeftDonationTimes = m_Model->CurrentClub->Self->LeftDonationTimes;
}

// The leader's settings

void ClubSystem::UpdateClub(const Dict& settings)
{
    m_Server->CallUpdateClub(settings);
}

void ClubSystem::OnUpdateClubEvent(const GameEvent& event)
{
    const Dict& reply = event.param;
    const bool result = reply["result"].toBool();
    // The club takes its values from the reply and not from what was sent, so it stays unchanged
    // until the server agrees. A success that comes late is applied too, since the club has
    // changed by then.
    if (result && m_CurrentClub) {
        m_CurrentClub->des = reply["describe"].text();
        m_CurrentClub->symbol_id = reply["symbol_id"].toInt();
        m_CurrentClub->guard_days = reply["guard_days"].toInt();
        m_CurrentClub->type = reply["join_type"].toInt();
        m_ClubChatView->UpdateInfo();
    } else if (!result) {
        const QString message = reply["message"].text();
        QA::Log("update club info failed: " + message);
        // A late refusal ends in the log, without a popup or a word to the settings page.
        if (isLate(event))
            return;
        ShowErrorPopup(message);
    }
    // An update given up told the page then, which may wait for another one since.
    if (m_ClubSettngPage && !isLate(event))
        m_ClubSettngPage->UpdateInfo(result);
}

void ClubSystem::OnCheckJoinClub(const GameEvent& event)
{
    // The answer is read by way of its text, whatever type the event carried it in.
    m_Server->CheckRequest(event.param["userID"].text(), Value(event.param["isAgree"].text()).toBool());
}

void ClubSystem::OnServerCheckRequest(const GameEvent& event)
{
    const Dict& reply = event.param;
    if (reply["result"].toBool()) {
        const auto member = recordOf<std::shared_ptr<ClubMemberVO>>(event, "memberInfo");
        // The player's own record is not added here, and without a current club there is no member
        // list to extend.
        if (isOwnUser(member->user_id) || !m_Model->CurrentClub)
            return;
        // Model, chat view and close button are updated in the same steps as in OnJoinClub, so a
        // member looks the same whichever way they came in.
        m_Model->AddMemebr(member);
        m_ClubChatView->AddMember(member, m_ClubProfilePage);
        UpdateCloseButton();
        return;
    }
    // One refusal is shown, and just to an admin: the applicant has joined a club in the meantime.
    // Other refusals pass without a popup.
    if (m_Model->IsAdmin() && !isLate(event) && reply["message"].text() == "alreadyJoinedClub")
        ShowErrorPopup(reply["message"].text());
}

void ClubSystem::OnServerConfirmRequest(const GameEvent& event)
{
    if (!event.param["result"].toBool())
        return ShowErrorPopup(event.param["message"].text());
    // Membership is noted after the refusal has been ruled out, so a refused confirmation leaves
    // the flag alone.
    m_IsMember = true;
}

// Icons

void ClubSystem::ClickSettingSymbol(QQuickItem* anchor)
{
    openIconChooser(anchor, false);
}

void ClubSystem::OnRoomClickSettingSymbol(QQuickItem* anchor)
{
    openIconChooser(anchor, true);
}

void ClubSystem::openIconChooser(QQuickItem* anchor, bool isRoom)
{
    // Remembered until a purchase, when OnBuyClubIcon sends it along to tell the room's chooser
    // from the create form's.
    m_IsRoom = isRoom;
    m_UIClubIconList->setActive(true);
    m_UIClubIconList->InitIconSettingData(ClubModel::ClubIconSettingData);
    // The chooser opens 20 units below the control, in the coordinates of its own parent. For a
    // control 40 high, the point (0, 60) is mapped; without a control the chooser goes to (0, 0).
    const QPointF at =
        anchor ? anchor->mapToItem(m_UIClubIconList->item()->parentItem(), QPointF(0, anchor->height() + 20))
               : QPointF();
    m_UIClubIconList->Init(m_ClubIconData->GetClubIconList(), at.x(), at.y(), 0);
}

void ClubSystem::OnSelectClubIcon(const GameEvent& event)
{
    // CreateClub sends this id later. InitView sets it back to the first icon.
    m_SelectClubIconId = event.param["clubIconId"].toInt();
    m_CreateViewClubIcon->setSprite(m_ClubIconData->GetSpriteVoById(m_SelectClubIconId).m_Sprite);
}

void ClubSystem::OnBuyClubIcon(const GameEvent& event)
{
    const IconSettingVo* price = ClubModel::ClubIconSettingData->GetSettingVo(event.param["clubIconId"].toInt());
    // An id without a price setting cannot be bought, and nothing is sent.
    if (!price)
        return;
    if (!isShortOf(*price))
        m_Server->BuyClubIcon(price->IconId, m_IsRoom);
}

bool ClubSystem::isShortOf(const IconSettingVo& price)
{
    // Coins are checked before chips and one shortage is reported at a time. For a price of 100
    // coins and 5 dinero, a player with 50 coins and no chips hears about the coins. A price of 0
    // in a currency skips that check.
    const Storage& storage = Storage::GetInstance();
    // Emotions too are bought under the icons' name.
    if (price.PriceCoins > 0 && storage.Coins() < price.PriceCoins)
        lowBalance("coin", "buy_club_icon");
    else if (price.PriceDinero > 0 && storage.Chips() < price.PriceDinero)
        lowBalance("chip", "buy_club_icon");
    else
        return false;
    return true;
}

void ClubSystem::OnBuyEmotion(const GameEvent& event)
{
    // Follows the path of OnBuyClubIcon with the emotions' own price list, and needs no room flag.
    const IconSettingVo* price = ClubModel::ClubEmotionSettingData->GetSettingVo(event.param["clubEmotionId"].toInt());
    if (price && !isShortOf(*price))
        m_Server->BuyClubEmotion(price->IconId);
}

void ClubSystem::OnBuyClubEmotionSuccess(const GameEvent& event)
{
    ClubModel::ClubEmotionSettingData->BuySuccess(event.param["iconId"].toInt());
}

void ClubSystem::OnBuyClubIconSuccess(const GameEvent& event)
{
    if (!event.param["result"].toBool()) {
        const QString message = event.param["message"].text();
        QA::Log("OnBuyClubIcon: " + message);
        if (!isLate(event))
            ShowErrorPopup(message);
        return;
    }
    // The icon counts as bought from here on, not from the tap. This holds for a late success as
    // well.
    ClubModel::ClubIconSettingData->BuySuccess(event.param["iconId"].toInt());
}
