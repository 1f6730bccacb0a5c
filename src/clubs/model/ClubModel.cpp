/*
 * Holds one sign-in's club state: season times, the current club with the player's own record, and
 * the chat history. SetCurrentClub ties the player to the club, and the donation and admin checks
 * rely on that link. Pushed messages pass through a waiting list that is emptied into the history
 * as soon as there is one. Price lists and level rows are static and survive the model.
 */
#include "clubs/model/ClubModel.h"

#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/IconSettingData.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"

List<ClubLevelVO> ClubModel::ClubLevelVOs;
std::shared_ptr<IconSettingData> ClubModel::ClubIconSettingData = std::make_shared<IconSettingData>();
std::shared_ptr<IconSettingData> ClubModel::ClubEmotionSettingData = std::make_shared<IconSettingData>();
List<int> ClubModel::PurchasedClubIcons;
List<int> ClubModel::PurchasedClubEmotions;

ClubModel::ClubModel(const Dict& loginReply)
{
    const auto timeOf = [&](const char* key) {
        // A time that is absent or cannot be parsed becomes an invalid QDateTime, and IsSeason is
        // decided by the validity of the end time alone.
        return DateText::parseUtc(loginReply.get(key).text()).value_or(QDateTime());
    };
    SeasonNextEndTime = timeOf("next_club_season_end_time");
    SeasonNextStartTime = timeOf("next_club_season_start_time");
    SeasonStartTime = timeOf("club_season_start_time");
    SeasonEndTime = timeOf("club_season_end_time");
    IsSeason = SeasonEndTime.isValid();
    JoinClubLevelLimit = loginReply.get("join_club_level_limit").tryInt().value_or(0);
    IsBlock = loginReply.get("is_block_enter_club").tryBool().value_or(false);

    PurchasedClubIcons.clear();
    PurchasedClubEmotions.clear();
    // The price lists outlive the account, so the purchase marks of the previous player must be
    // taken off one by one.
    for (const auto& prices : {ClubIconSettingData, ClubEmotionSettingData}) {
        for (IconSettingVo& price : prices->IconSettingList)
            price.IsPurchased = false;
    }
}

void ClubModel::SetCurrentClub(std::shared_ptr<ClubVO> club)
{
    CurrentClub = std::move(club);
    if (!CurrentClub)
        return;
    // Comes first: the step's value and the donations left are both worked out from Self. With a
    // multiplier of 2 and a base of 1000 coins, one step costs 2000.
    CurrentClub->Self = CurrentClub->GetClubMemberInfo(Storage::GetInstance().UserID());
    if (CurrentClub->Self)
        CurrentClub->SelfDoantionValue = CurrentClub->Self->multiplier * CurrentClub->donation_base_coins;
    UpdateDonationTimes();
}

void ClubModel::UpdateDonationTimes()
{
    // Call again whenever today_donation changes, since the result is stored. A limit of 5 with 2
    // steps made leaves 3.
    if (CurrentClub && CurrentClub->Self)
        CurrentClub->Self->LeftDonationTimes =
            CurrentClub->max_donation_times_24_hours - CurrentClub->Self->today_donation;
}

bool ClubModel::LowBalance(int donationSteps) const
{
    // At 2000 coins a step, three steps need 6000: a balance of 5999 is low, exactly 6000 is not.
    // Without a club the answer is false.
    return CurrentClub && Storage::GetInstance().Coins() < CurrentClub->SelfDoantionValue * donationSteps;
}

bool ClubModel::IsAdmin() const
{
    // Compares the ids directly and does not consult the member's Role.
    return CurrentClub && CurrentClub->Self && CurrentClub->owner_id == CurrentClub->Self->user_id;
}

void ClubModel::AddMemebr(const std::shared_ptr<ClubMemberVO>& member)
{
    if (CurrentClub)
        CurrentClub->AddMemebr(member);
}

void ClubModel::RemoveMember(const QString& userID)
{
    if (CurrentClub)
        CurrentClub->RemoveMember(userID);
}

void ClubModel::SetChatMessage(std::shared_ptr<ClubChatMessageData> history)
{
    ChatMessageData = std::move(history);
    storeEarlyMessages();
}

void ClubModel::AddChatMessage(const ClubChatMessageData& pushed)
{
    // New messages go through the waiting list even when the history is there, so one path keeps
    // them in order of arrival.
    AddChatMessageData.append(pushed.MessageList);
    storeEarlyMessages();
}

void ClubModel::storeEarlyMessages()
{
    // The exchange empties the waiting list in the same step, so no message is appended twice.
    // Without a history the messages stay and wait.
    if (ChatMessageData)
        ChatMessageData->MessageList.append(std::exchange(AddChatMessageData, {}));
}

void ClubModel::RemoveChatMessage(qint64 id)
{
    if (ChatMessageData)
        ChatMessageData->Remove(id);
}

double ClubModel::GetLeftTime() const
{
    // Measured against the server's clock, not the phone's. 90500 ms gives 90.5, and a season
    // already over gives a negative number. With an invalid end time msecsTo returns 0, so
    // IsOutdate is then true.
    return static_cast<double>(Storage::GetInstance().ServerDateTime().msecsTo(SeasonEndTime)) / 1000;
}
