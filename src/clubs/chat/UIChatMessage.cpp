/*
 * Fills the lines of a club chat, with one class for each kind of message. The first time a line
 * is enabled, the base binds its buttons and server events; `Init` stores the message in
 * `thisMessageData` before it fills in texts, pictures and buttons, and the handlers read it from
 * there later. A click raises a client event, and the server's answer, matched by message or user
 * ID, settles or reopens the button. Text from players and the server goes in as plain text, while
 * markup is set only where a sprite tag is added to a number or to escaped text.
 */
#include "clubs/chat/UIChatMessage.h"

#include "clubs/chat/UIClubChatView.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIChatUserHead)
REGISTER_QML_TYPE(UIChatMessage)
REGISTER_QML_TYPE(UIChatActivityMessage)
REGISTER_QML_TYPE(UIChatPackageMessage)
REGISTER_QML_TYPE(UIChatGlobalMessage)
REGISTER_QML_TYPE(UIChatSeasonEndMessage)
REGISTER_QML_TYPE(UIChatLevelUpMessage)
REGISTER_QML_TYPE(UIChatCategoryChangeMessage)
REGISTER_QML_TYPE(UIChatRequestMessage)
REGISTER_QML_TYPE(UIChatTextMessage)

namespace {

using EMessageType = ClubChatMessageVO::EMessageType;

// These tags are markup, so a text that contains one has to be set with `setText`; `setPlainText`
// would show the tag itself.
constexpr auto k_CoinTag = "<sprite=\"invite_coins\" index=1>";
constexpr auto k_PeopleTag = "<sprite=\"icon_people\" index=0>";

QString piece(const QStringList& pieces, int index)
{
    // A message with too few pieces gives an empty string. The index must not be negative.
    return index < pieces.size() ? pieces[index] : QString();
}

QString ordinal(const QString& number)
{
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    // Text that is not a number, including an empty one, comes back unchanged.
    return isNumber ? Utils::FormatAddOrdinal(value) : number;
}

} // namespace

// The head

void UIChatUserHead::onCreate()
{
    Events::instance().AddListener<UISetUserImage>(this,
                                                   [this](const UISetUserImage& event) { OnSetUserImage(event); });
}

void UIChatUserHead::onDestroy()
{
    // The listener captures `this`, so it must not outlive the head.
    Events::instance().RemoveListeners(this);
}

void UIChatUserHead::InitStyle(int style)
{
    // The style is a set of flags: `Name | Level` shows both objects, and a flag left out hides
    // its object.
    if (m_UserNameObj)
        Scene::setActive(m_UserNameObj, style & Name);
    if (m_LevelObj)
        Scene::setActive(m_LevelObj, style & Level);
}

void UIChatUserHead::Init(const std::shared_ptr<ClubMemberVO>& member, int style)
{
    // Stored even when null, so that a picture for the member shown before is no longer taken for
    // this head.
    m_MemberVo = member;
    InitStyle(style);
    // Without a member only the style is applied; the name, level and picture stay as they were.
    if (!member)
        return;
    // Names come from other players, so they are shown as they stand.
    if (m_UserName)
        m_UserName->setPlainText(member->name);
    if (m_Level)
        m_Level->setPlainText(QString::number(member->level));
    SetUserAvatarSprite(member->UserAvatar);
}

void UIChatUserHead::Init(const std::shared_ptr<ClubVO>& club, int style)
{
    // Sets no picture, unlike the overload for members; `showClubHead` sets the club's icon
    // separately.
    InitStyle(style);
    if (!club)
        return;
    if (m_UserName)
        m_UserName->setPlainText(club->name);
    if (m_Level)
        m_Level->setPlainText(QString::number(club->level));
}

void UIChatUserHead::SetUserAvatarSprite(const Sprite& sprite)
{
    // The member's and the club's picture exclude each other, so showing one hides the other.
    if (m_ClubAvatar)
        Scene::setActive(m_ClubAvatar, false);
    if (!m_UserAvatar)
        return;
    Scene::setActive(m_UserAvatar, true);
    // An empty sprite leaves the present picture in place. A member's own may still follow through
    // `UISetUserImage`.
    if (sprite)
        m_UserAvatar->setSprite(sprite);
}

void UIChatUserHead::SetClubAvatarSprite(const Sprite& sprite)
{
    if (m_UserAvatar)
        Scene::setActive(m_UserAvatar, false);
    if (!m_ClubAvatar)
        return;
    Scene::setActive(m_ClubAvatar, true);
    if (sprite)
        m_ClubAvatar->setSprite(sprite);
}

void UIChatUserHead::OnSetUserImage(const GameEvent& event)
{
    // Each head hears the event for every user, so it needs a member to compare with. Events that
    // lack either key are ignored.
    if (!m_MemberVo || !event.param.contains("userID") || !event.param.contains("image"))
        return;
    if (event.param["userID"].text() == m_MemberVo->user_id && m_UserAvatar)
        m_UserAvatar->setSprite(event.param["image"].as<Sprite>());
}

// The base: a member's line

void UIChatMessage::onEnable()
{
    // A line can be enabled many times, but a second binding would run each click and each server
    // answer twice.
    if (std::exchange(m_isBound, true))
        return;
    GetRef();
    AddEvent();
}

void UIChatMessage::RemoveEvent()
{
    Events::instance().RemoveListeners(this);
}

// Never returns null. A sender who is not in the club's list, or whose club is not loaded, becomes
// a temporary member with the name and ID from the message; the ID still lets a later picture
// event find the head.
std::shared_ptr<ClubMemberVO> UIChatMessage::senderOf(const UIClubChatView& view, const ClubChatMessageVO& message)
{
    if (view.ClubVO) {
        if (auto member = view.ClubVO->GetClubMemberInfo(message.FromUserId))
            return member;
    }
    auto stranger = std::make_shared<ClubMemberVO>();
    stranger->name = message.FromUserName;
    stranger->user_id = message.FromUserId;
    return stranger;
}

void UIChatMessage::showHead(const UIClubChatView& view)
{
    // `thisMessageData` must be set by now, because the sender is looked up from it.
    if (m_Head)
        m_Head->Init(senderOf(view, *thisMessageData), UIChatUserHead::Name);
}

void UIChatMessage::showClubHead(const UIClubChatView& view)
{
    if (!m_Head || !view.ClubVO)
        return;
    // The icon is set only if the icon data is there; the level and name are hidden by the style
    // either way.
    if (view.m_ClubIconData)
        m_Head->SetClubAvatarSprite(view.m_ClubIconData->GetSpriteVoById(view.ClubVO->symbol_id).m_Sprite);
    m_Head->Init(view.ClubVO, UIChatUserHead::None);
}

void UIChatMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    // Passes null when there is no club or the sender is not a member; the other overload then
    // takes the name and ID from the message.
    Init(view.ClubVO ? view.ClubVO->GetClubMemberInfo(message->FromUserId) : nullptr, message);
}

void UIChatMessage::Init(const std::shared_ptr<ClubMemberVO>& member, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    if (m_Head) {
        std::shared_ptr<ClubMemberVO> head = member;
        if (!head) {
            head = std::make_shared<ClubMemberVO>();
            head->name = message->FromUserName;
            head->user_id = message->FromUserId;
        }
        m_Head->Init(head, UIChatUserHead::Name);
    }
    InitMessage(message->GetMessage());
}

void UIChatMessage::InitMessage(const QString& text)
{
    // Lines come from other players: never read as markup.
    if (m_MsgText)
        m_MsgText->setPlainText(text);
}

void UIChatMessage::SetUserAvatar(const Sprite& sprite)
{
    if (m_Head)
        m_Head->SetUserAvatarSprite(sprite);
}

void UIChatMessage::SetClubAvatar(const Sprite& sprite)
{
    if (m_Head)
        m_Head->SetClubAvatarSprite(sprite);
}

// Rewards

void UIChatRewardMessage::GetRef()
{
    m_CoinsBtn->onClick.add(this, [this] {
        // Disabled before the request goes out, so that a second click cannot send another. Only a
        // refusal from the server enables it again.
        m_CoinsBtn->setInteractable(false);
        // The message is read at the time of the click, so a line that was filled anew collects
        // for its current message.
        Events::instance().Raise(ClientCollectActivityMessage{{"messageId", thisMessageData->Id}});
    });
}

void UIChatRewardMessage::AddEvent()
{
    Events::instance().AddListener<ServerCollectActivityMessage>(
        this, [this](const ServerCollectActivityMessage& event) {
            // Each reward line hears every answer, and the ID picks the right one. Events are
            // bound on enabling, which can come before any message is set.
            if (!thisMessageData || event.param["messageId"].toLong() != thisMessageData->Id)
                return;
            if (event.param["result"].toBool())
                OnCollected();
            else
                m_CoinsBtn->setInteractable(true);
        });
}

void UIChatRewardMessage::OnCollected()
{
    QA::Log("This Message received : " + thisMessageData->GetMessage());
    Scene::setActive(m_CoinsBtn, false);
}

void UIChatRewardMessage::ApplyReward(bool isCollected)
{
    // A reward waits only if it is not yet collected and is above zero; otherwise the button is
    // hidden and its old amount left alone.
    const bool isWaiting = !isCollected && thisMessageData->BonusAmount > 0;
    Scene::setActive(m_CoinsBtn, isWaiting);
    if (!isWaiting)
        return;
    // Undoes the disabling that an earlier click may have left on this button.
    m_CoinsBtn->setInteractable(true);
    m_CoinsRewardText->setPlainText(Utils::FormatLongNumber(thisMessageData->BonusAmount));
}

void UIChatActivityMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    const QStringList pieces = message->GetMessageList();
    // Both club event cases below keep this kind; the other cases replace it.
    EChatActivityType kind = EChatActivityType::ClubEvent;
    QString title = piece(pieces, 0);
    QString body = piece(pieces, 1);
    const QString eventName = Localization::Localize("game_id_" + message->GameId);
    switch (message->ContentType) {
    case EMessageType::WonJackpot:
        kind = EChatActivityType::WonJackpot;
        body.replace(ClubChatConstant::KeyName, message->FromUserName);
        showHead(view);
        break;
    case EMessageType::EventReachGoal:
        title.replace(ClubChatConstant::KeyEventName, eventName);
        // The goal is text: a number gets its ordinal form, and other text is put in as it stands.
        body.replace(ClubChatConstant::KeyGoalNumber, ordinal(message->GoalNumber));
        showClubHead(view);
        break;
    case EMessageType::Donate:
        kind = EChatActivityType::DonateTimer;
        // A donation takes its title from `MessageNow`, not from the pieces. The number is
        // replaced last, so that a number key within the localized title is filled in as well.
        title = QString(message->MessageNow)
                    .replace(ClubChatConstant::KeyDonateTimes, Localization::Localize("ClubMessage_Donate_Title"))
                    .replace(ClubChatConstant::KeyNumber, message->DonateTimes);
        body.clear();
        showHead(view);
        break;
    case EMessageType::EventCompleted:
        title.replace(ClubChatConstant::KeyEventName, eventName);
        showClubHead(view);
        break;
    // Every type without a case of its own is shown as a daily mission with the sender's head.
    default:
        kind = EChatActivityType::DailyMission;
        showHead(view);
        break;
    }
    if (m_TitleListText)
        m_TitleListText->setPlainText(title);
    ApplyReward(message->IsConfirm);
    // The list is indexed by the value of `EChatActivityType`, so its order must follow that enum.
    // Exactly the entry of this kind is active; a kind beyond the end of the list leaves them all
    // hidden.
    for (int index = 0; index < m_BgAndIconList.count(); ++index)
        Scene::setActive(m_BgAndIconList[index], index == int(kind));
    InitMessage(body);
}

void UIChatPackageMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    if (m_Head) {
        const auto member = view.ClubVO ? view.ClubVO->GetClubMemberInfo(message->FromUserId) : nullptr;
        // An unknown sender gets no temporary member here: the name object is shown with whatever
        // it already holds.
        if (member)
            m_Head->Init(member, UIChatUserHead::Name);
        else
            m_Head->InitStyle(UIChatUserHead::Name);
    }
    ApplyReward(message->IsConfirm);
    InitMessage(message->MessageNow);
}

void UIChatGlobalMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    InitMessage(message->MessageNow);
    const auto self = view.ClubVO ? view.ClubVO->Self : nullptr;
    // Whether a global reward was collected is asked for the player's own ID, not read from
    // `IsConfirm`. While the player's own record is missing, it counts as not collected.
    const bool isCollected = self && message->GetIsCollected(self->user_id);
    const bool isWaiting = !isCollected && message->BonusAmount > 0;
    Scene::setActive(m_CoinsBtn, isWaiting);
    if (!isWaiting)
        return;
    m_CoinsBtn->setInteractable(true);
    // Set as markup for the sake of the coin tag; the rest is a formatted number and holds no text
    // from players.
    m_CoinsRewardText->setText(Utils::FormatLongNumber(message->BonusAmount) + k_CoinTag);
}

void UIChatSeasonEndMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    if (view.ClubVO && view.m_ClubIconData && m_ClubIcon)
        m_ClubIcon->setSprite(view.m_ClubIconData->GetSpriteVoById(view.ClubVO->symbol_id).m_Sprite);
    if (view.m_CategoryIconData && m_ClubCategoryIcon)
        m_ClubCategoryIcon->setSprite(view.m_CategoryIconData->GetSpriteVoById(message->OriginalCategoryId).m_Sprite);
    InitMessage(ordinal(message->MemberRank) + " " + Localization::Localize("ClubMessage_SeasonEnd_place"));
    InitUI(*message);
}

void UIChatSeasonEndMessage::InitUI(const ClubChatMessageVO& message)
{
    // Checked before the amount, so a confirmed message shows "collected" on a disabled button
    // even if its amount is zero. An unconfirmed one without a reward hides the button.
    if (message.IsConfirm) {
        Scene::setActive(m_CoinsBtn, true);
        m_CoinsBtn->setInteractable(false);
        m_CoinsRewardText->setKey("collected");
        return;
    }
    if (message.BonusAmount <= 0) {
        Scene::setActive(m_CoinsBtn, false);
        return;
    }
    Scene::setActive(m_CoinsBtn, true);
    m_CoinsBtn->setInteractable(true);
    m_CoinsRewardText->setText(Utils::FormatLongNumber(message.BonusAmount) + k_CoinTag);
}

void UIChatSeasonEndMessage::OnCollected()
{
    // The mark is put on the shared message itself, so filling a line from it again also shows the
    // reward as collected. `InitUI` then takes its first branch.
    thisMessageData->IsConfirm = true;
    InitUI(*thisMessageData);
}

void UIChatLevelUpMessage::Init(UIClubChatView&, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    const QStringList pieces = message->GetMessageList();
    // Only the pieces that are present replace a text: a message of one piece sets the title and
    // leaves the body as it was.
    if (m_TitleText && !pieces.isEmpty())
        m_TitleText->setPlainText(pieces[0]);
    if (pieces.size() > 1)
        InitMessage(pieces[1]);
    if (m_LevelText)
        m_LevelText->setPlainText(message->Level);
    // The people tag needs markup, so the number, which arrives as text, is escaped first.
    if (m_NumberText)
        m_NumberText->setText(message->MaxNumber.toHtmlEscaped() + k_PeopleTag);
}

void UIChatCategoryChangeMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    InitUI(view, *message);
}

void UIChatCategoryChangeMessage::InitUI(const UIClubChatView& view, const ClubChatMessageVO& message)
{
    if (view.ClubVO && view.m_ClubIconData && m_ClubIcon)
        m_ClubIcon->setSprite(view.m_ClubIconData->GetSpriteVoById(view.ClubVO->symbol_id).m_Sprite);
    if (view.m_CategoryIconData && m_ClubCategoryIcon)
        m_ClubCategoryIcon->setSprite(view.m_CategoryIconData->GetSpriteVoById(message.OriginalCategoryId).m_Sprite);
    // Without a rank the main text is left unchanged, while the arrows and the second text are
    // still set.
    if (!message.ClubRank.isEmpty())
        InitMessage(Localization::Localize("ClubMessage_CategoryChange_ClubRankMsg") + " " + ordinal(message.ClubRank));
    // The arrows, the second text and the animator are each optional, and these helpers skip the
    // ones that are not there.
    const auto mark = [](QQuickItem* item, bool shown) {
        if (item)
            Scene::setActive(item, shown);
    };
    const auto second = [this](const char* key) {
        if (m_MsgTextMesh02)
            m_MsgTextMesh02->setKey(key);
    };
    const auto play = [this](const char* state) {
        if (m_Animator)
            m_Animator->play(state);
    };
    // Template 10 is a move up, 11 staying and 12 a move down. Staying plays no animation, and any
    // other ID leaves arrows, highlight and second text as they were.
    switch (message.MessageTemplateId) {
    case 10:
        mark(m_ArrowUP, true), mark(m_ArrowDown, false), mark(m_Highlight, true);
        play("CategoryUp");
        second("ClubMessage_CategoryChange_UpMsg");
        break;
    case 11:
        mark(m_ArrowUP, false), mark(m_ArrowDown, false), mark(m_Highlight, false);
        second("ClubMessage_CategoryChange_KeepMsg");
        break;
    case 12:
        mark(m_ArrowUP, false), mark(m_ArrowDown, true), mark(m_Highlight, false);
        play("CategoryDown");
        second("ClubMessage_CategoryChange_DownMsg");
        break;
    default: break;
    }
}

// Requests

void UIChatRequestMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    const auto self = view.ClubVO ? view.ClubVO->Self : nullptr;
    // Without a record of the player this is false, so `decide` turns the click down although the
    // buttons are not dimmed.
    m_isManager = self && self->Role == ClubMemberVO::ClubRole::Admin;
    if (self && !m_isManager) {
        // Dimmed but still clickable, so that a click can explain that the player has no
        // permission.
        for (Button* button : {m_YesButton, m_NoButton})
            button->setOpacity(0.5);
    }
    requestMumberInfo = message->ClubMemberVo;
    // `decide` sends this member's ID and the server's answer is matched against it, so one is
    // built from the message if none came along. An empty level keeps the default, and one that is
    // not a number becomes 0.
    if (!requestMumberInfo) {
        requestMumberInfo = std::make_shared<ClubMemberVO>();
        requestMumberInfo->name = message->FromUserName;
        requestMumberInfo->user_id = message->FromUserId;
        if (!message->Level.isEmpty())
            requestMumberInfo->level = message->Level.toInt();
    }
    if (m_Head)
        m_Head->Init(requestMumberInfo, UIChatUserHead::Name | UIChatUserHead::Level);
    // Replaces the key in a copy, so the message keeps its template for the next time it is shown.
    InitMessage(QString(message->MessageNow).replace(ClubChatConstant::KeyName, message->FromUserName));

    m_YesButton->onClick.add(this, [this] { decide(true); });
    m_NoButton->onClick.add(this, [this] { decide(false); });
}

void UIChatRequestMessage::decide(bool agree)
{
    // Holds back a second decision while the first is unanswered, and for good once it is carried
    // out.
    if (m_isDecided)
        return;
    // The line stays undecided after the tip, and nothing is sent to the server.
    if (!m_isManager) {
        const char* key = agree ? "club_chatview_tips_nopermission_accept" : "club_chatview_tips_nopermission_reject";
        Events::instance().Raise(ShowScrollTips{{"message", Localization::Localize(key)}});
        return;
    }
    // Comes before the event: if a refusal arrives while the event is being raised, its reopening
    // must not be overwritten.
    setDecided();
    Events::instance().Raise(ClientCheckJoinClubRequest{{"userID", requestMumberInfo->user_id}, {"isAgree", agree}});
}

void UIChatRequestMessage::setDecided()
{
    m_isDecided = true;
    m_YesButton->setInteractable(false);
    m_NoButton->setInteractable(false);
}

void UIChatRequestMessage::setUndecided()
{
    // The flag and the buttons change together; with the flag alone left set, `decide` would
    // ignore the enabled buttons.
    m_isDecided = false;
    m_YesButton->setInteractable(true);
    m_NoButton->setInteractable(true);
}

void UIChatRequestMessage::AddEvent()
{
    Events::instance().AddListener<ServerCheckRequestEvent>(this, [this](const ServerCheckRequestEvent& event) {
        // Answers are matched by the applicant's ID, and there is none to compare with until
        // `Init` has run.
        if (!requestMumberInfo || event.param["userID"].text() != requestMumberInfo->user_id)
            return;
        // A decision carried out stands, also one answered late. One refused, or given up unanswered, may be taken
        // again; a late refusal is no answer of the one taken since.
        if (event.param["result"].toBool())
            return setDecided();
        if (!event.param["late"].toBool())
            setUndecided();
    });
}

// Notices

void UIChatTextMessage::Init(UIClubChatView&, const std::shared_ptr<ClubChatMessageVO>& message)
{
    thisMessageData = message;
    QString text = message->GetMessage();
    const int type = int(message->ContentType);
    // The range relies on the order of the enum: a type added between these two values also gets
    // the name filled in.
    if (type == int(EMessageType::FirstJoinClub) ||
        (type >= int(EMessageType::KickedByAdmin) && type <= int(EMessageType::AlreadyJoinedOtherClub)))
        text.replace(ClubChatConstant::KeyName, message->FromUserName);
    // The refusals' dark blue needs the light background, so both go together.
    const bool isRefusal =
        type == int(EMessageType::RejectJoinCLub) || type == int(EMessageType::AlreadyJoinedOtherClub);
    // Types outside this range keep the colours they have. Within it, the two refusals get dark
    // text and those between them white.
    if (m_Bg && type >= int(EMessageType::RejectJoinCLub) && type <= int(EMessageType::AlreadyJoinedOtherClub)) {
        m_Bg->setColor(Qt::white);
        if (m_MsgText)
            m_MsgText->setColor(isRefusal ? QColor(48, 59, 123) : QColor(Qt::white));
    }
    InitMessage(text);
}

#include "moc_UIChatMessage.cpp"
