/*
 * Reads chat messages from the club server's objects and keeps them in lists. A message's
 * constructor copies the wire fields first and then derives the sender's shown name, the notice in
 * the current language and the typed kind from them. Lists hold shared pointers, so a message
 * added to a second list is the same object in both.
 */
#include "clubs/model/ClubChatMessageVO.h"

#include "clubs/model/ClubFields.h"
#include "clubs/model/ClubMemberVO.h"
#include "core/localization/Localization.h"

ClubChatMessageVO::ClubChatMessageVO(const smartfox::Object& data)
{
    const ClubFields fields(data);
    fields.read("id", Id);
    fields.read("from_user_id", FromUserId);
    fields.read("from_user_name", FromUserName);
    fields.read("to_user_id", ToUserId);
    fields.read("content_type", SContentType);
    fields.read("message", Message);
    fields.read("en_message", MessageEn);
    fields.read("pt_message", MessagePt);
    fields.read("es_message", MessageEs);
    fields.read("ph_message", MessagePh);
    fields.read("is_confirm", IsConfirm);
    fields.read("chips_price", ChipsPrice);
    fields.read("bonus_amount", BonusAmount);
    fields.read("time", Time);
    fields.read("event_id", EventId);
    fields.read("game_id", GameId);
    fields.read("goal_number", GoalNumber);
    fields.read("max_members", MaxNumber);
    fields.read("donate_times", DonateTimes);
    fields.read("level", Level);
    fields.read("member_rank", MemberRank);
    fields.read("club_rank", ClubRank);
    fields.read("club_category", ClubCategory);
    fields.read("message_template_id", MessageTemplateId);
    fields.read("original_category_id", OriginalCategoryId);
    for (const Value& userId : fields.list("already_collected_bonus_users"))
        AlreadyCollectedBonusUsers.append(userId.text());

    // The server may send the word "null" for a message without an addressee; it is cleared so
    // that an empty id has one form.
    if (ToUserId == "null")
        ToUserId.clear();
    // Needs both the name and the id already read, since a nameless sender is shown by the end of
    // the id.
    FromUserName = ClubMemberVO::displayName(FromUserName, FromUserId);
    const QString notice = noticeInCurrentLanguage();
    // A missing translation falls back to English. The choice is made once, so a later change of
    // language does not alter this message.
    MessageNow = notice.isEmpty() ? MessageEn : notice;
    // The number is cast unchecked. 6 is Normal, for which GetMessage returns the typed text;
    // another number, or the 0 of a missing key, makes it return MessageNow.
    ContentType = static_cast<EMessageType>(SContentType);
}

// For text typed by a player: the kind stays Normal and the id stays 0, so GetMessage returns the
// text given here.
ClubChatMessageVO::ClubChatMessageVO(QString formUserId, QString message)
    : FromUserId(std::move(formUserId)), Message(std::move(message))
{
}

QString ClubChatMessageVO::noticeInCurrentLanguage() const
{
    switch (Localization::instance().CurrentLanguage) {
    case eLocalizationLanguages::Portuguese:
    case eLocalizationLanguages::PortuguesePT: return MessagePt;
    case eLocalizationLanguages::Spanish: return MessageEs;
    case eLocalizationLanguages::Filipino: return MessagePh;
    default: return MessageEn;
    }
}

ClubChatMessageData::ClubChatMessageData(const smartfox::Array& messages)
{
    for (const smartfox::Data& message : messages)
        MessageList.push_back(std::make_shared<ClubChatMessageVO>(message.asObject()));
}

void ClubChatMessageData::SetClubMemberVO(const std::shared_ptr<ClubMemberVO>& member)
{
    // Null clears the list's own record only; the messages keep the member they had. Messages
    // added later do not receive the member by themselves.
    ClubMemberVo = member;
    if (!member)
        return;
    for (const auto& message : MessageList)
        message->ClubMemberVo = member;
}

void ClubChatMessageData::Add(const ClubChatMessageData& more)
{
    MessageList.append(more.MessageList);
}

void ClubChatMessageData::Remove(qint64 id)
{
    // Looks the message up by id first, because the list removes by pointer.
    MessageList.removeOne(GetMessageForId(id));
}

std::shared_ptr<ClubChatMessageVO> ClubChatMessageData::GetMessageForId(qint64 id) const
{
    return MessageList.firstWhere([id](const auto& message) { return message->Id == id; });
}
