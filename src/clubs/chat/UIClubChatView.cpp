/*
 * Fills the club room's header, member rows and events, and turns chat messages into views. Show
 * must come first: it sets ClubVO, and most of the other paths return early or log an error while
 * that is null. History and pushed batches go through one queue, from which build() makes one view
 * a frame, while a line received live is made at once. m_ChatMessagePos marks how far back the
 * history has been shown, and LoadOlderPage moves it towards zero. Room updates change ClubVO and
 * the event list in place, and the header is then redrawn from them.
 */
#include "clubs/chat/UIClubChatView.h"

#include "backend/SocialImpl.h"
#include "clubs/chat/UIChatMessage.h"
#include "clubs/emotions/UIChatEmotion.h"
#include "clubs/events/UIClubEventPage.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/members/UIClubMember.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/scene/ClubSystem.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/pictures/SocialUserPictureQueue.h"

#include <QMap>

REGISTER_QML_TYPE(UIClubChatView)
REGISTER_QML_TYPE(UIClubChatInfoTips)

namespace {

using EMessageType = ClubChatMessageVO::EMessageType;

constexpr double k_OpenNoticeDelay = 0.5;
// A fragment of a key, not a whole one: SendPresetMessage gathers the localization keys that
// contain it and picks one at random.
constexpr auto k_GreetingsKeys = "club_chat_preset_msg_greetings";
constexpr auto k_CongratsKeys = "club_chat_preset_msg_congrats";
constexpr double k_FoldAgain = 0.3;
constexpr double k_ChatAgain = 1;
// Negative because game offsets are y-up; SetPosition flips the sign, so the panel's top edge
// lands 52 units below the button's centre.
constexpr double k_TipsBelow = -52;

// Without a placeholder `value` is ignored. A text with a second placeholder needs another replace
// on the result, as the callers do for the maximum number.
QString localized(const char* key, const char* placeholder = nullptr, const QString& value = {})
{
    QString text = Localization::Localize(key);
    return placeholder ? text.replace(placeholder, value) : text;
}

} // namespace

void UIClubChatView::onCreate()
{
    auto& bus = Events::instance();
    bus.AddListener<ReceiveChatMessage>(this, [this](const ReceiveChatMessage& event) { OnReceiveChatMessage(event); });
    bus.AddListener<ServerRoomUpdateEvent>(this, [this](const ServerRoomUpdateEvent& event) { OnRoomUpdate(event); });
    m_ChatInputField->onSubmit.add(this, &UIClubChatView::OnEndEdit);
    m_GreetingsBtn->onClick.add(this, [this] { SendPresetMessage(int(EPresetMsgType::Greetings)); });
    m_CongratsBtn->onClick.add(this, [this] { SendPresetMessage(int(EPresetMsgType::Congrats)); });
    m_MessageScroll->onScroll.add(this, [this](Vec2) { OnScroll(); });
    m_FoldBtn->onClick.add(this, &UIClubChatView::OnClickFold);
    m_ChatBtn->onClick.add(this, &UIClubChatView::OnClickChat);
    m_ClubInfoIBtn->onClick.add(this, &UIClubChatView::showClubTips);
    m_DonationIBtn->onClick.add(this, &UIClubChatView::showDonationTips);
    m_LeagueIBtn->onClick.add(this, &UIClubChatView::showLeagueTips);
    // Searched for among inactive children too, and before any row is made, since showMember hands
    // this queue to each row.
    m_PictureQueue = findInChildren<SocialUserPictureQueue>(Scene::Search::WithInactive);
    m_SettingBtn->onClick.add(this, [this] { Scene::setActive(m_SettingPopup, !Scene::isActiveSelf(m_SettingPopup)); });
    // The settings form starts closed, so that the first press of the toggle above opens it.
    Scene::setActive(m_SettingPopup, false);
    m_EmotionBtn->onClick.add(this, [this] { m_EmtionsListView->setActive(!m_EmtionsListView->isActiveSelf()); });
}

void UIClubChatView::onDestroy()
{
    // The listeners above capture `this`, so they must not stay on the bus after the view is gone.
    Events::instance().RemoveListeners(this);
}

// The order matters: ClubVO first, since UpdateInfo and CreateMessage need it; the rows before
// highlightOwnRow, which searches them; the events before openRequestedPage, which opens their
// page.
void UIClubChatView::Show(const std::shared_ptr<::ClubVO>& club, UIClubProfilePage* profilePage,
                          const List<ClubEventVO>& events, const std::shared_ptr<ClubChatMessageData>& history)
{
    if (SoundManager::Instance)
        SoundManager::Instance->StopMusic();
    ClubVO = club;
    UpdateInfo();

    // Rows that exist are refilled by index and new ones are made only for the members beyond
    // them.
    for (int index = 0; index < club->Members.count(); ++index) {
        if (m_ClubMembers.count() <= index)
            m_ClubMembers.push_back(m_MemberTemplate.instantiate<UIClubMember>(m_MembersParent));
        showMember(*m_ClubMembers[index], club->Members[index], profilePage);
    }
    showEvents(events);
    highlightOwnRow();
    m_OpenEventButton->setInteractable(!m_EventVOs.empty());
    callLater(k_OpenNoticeDelay, [] { Events::instance().Raise(UIOnOpenClubChatView()); });

    if (history) {
        // History is older than anything already listed, so it goes in front. With 30 messages of
        // history and 2 listed, the list becomes 32 long and the two move to indexes 30 and 31.
        List<std::shared_ptr<ClubChatMessageVO>> all = history->MessageList;
        all.append(m_ChatMessages);
        m_ChatMessages = all;
    }
    // The position is one past the newest message not yet queued, so at the end of the list
    // nothing counts as shown. It has to be set after the merge, which shifts the indexes.
    m_ChatMessagePos = m_ChatMessages.count();
    LoadOlderPage();
    openRequestedPage();
}

// Events

void UIClubChatView::showEvents(const List<ClubEventVO>& events)
{
    m_EventVOs = events;
    m_ClubEventPage = findInChildren<UIClubEventPage>(Scene::Search::WithInactive);
    if (!m_ClubEventPage)
        return;
    // The page gets the multiplier before Init, and only here, so setLevelCoinsMulti has to be
    // called before Show to have an effect.
    m_ClubEventPage->m_LevelCoinsMulti = m_LevelCoinsMulti;
    m_ClubEventPage->Init(m_EventVOs);
}

void UIClubChatView::OpenEventPage()
{
    // The page is looked up by showEvents; until then, or if the view has none, this does nothing.
    if (m_ClubEventPage)
        Scene::setActive(m_ClubEventPage->item(), true);
}

void UIClubChatView::openRequestedPage()
{
    const std::shared_ptr<ClubModel>& model = SocialEngine::instance->server->ClubModel;
    if (!model)
        return;
    const TutorialManager& tutorials = TutorialManager::GetInstance();
    // Taking the request also clears it, so it is served at most once. It is cleared before the
    // guides are checked: a request that meets an unfinished guide is dropped, not kept for a
    // later Show.
    const QString page = std::exchange(model->m_DirectOpenPage, QString());
    if (!tutorials.IsLocalTutorialFinished(TutorialManager::ClubTutorial::club_league_point) ||
        !tutorials.IsLocalTutorialFinished(TutorialManager::ClubTutorial::club_season))
        return;
    if (page == "EventPage" && !m_EventVOs.empty())
        OpenEventPage();
}

void UIClubChatView::showMember(UIClubMember& row, const std::shared_ptr<ClubMemberVO>& member, UIClubProfilePage* page)
{
    row.ShowMember(member);
    row.QueuePicture(m_PictureQueue.get());
    row.SetProfilePage(page);
}

// A linear search that passes over empty references and rows without a member. Null means that the
// user has no row here, which callers must expect, for instance for the sender of an old message
// who has left.
UIClubMember* UIClubChatView::rowOf(const QString& userId) const
{
    for (const Ref<UIClubMember>& row : m_ClubMembers) {
        if (row && row->MemberVO && row->MemberVO->user_id == userId)
            return row.get();
    }
    return nullptr;
}

void UIClubChatView::highlightOwnRow()
{
    // Handles the first row that carries the player's own id and then stops; without such a row
    // nothing scrolls or lights up.
    const QString self = Storage::GetInstance().UserID();
    for (int index = 0; index < m_ClubMembers.count(); ++index) {
        if (!m_ClubMembers[index]->MemberVO || m_ClubMembers[index]->MemberVO->user_id != self)
            continue;
        const int rows = m_ClubMembers.count();
        // The first eight rows fit on a page and need no scrolling; the second test also keeps the
        // divisor below above zero.
        if (index >= ONE_PAGE_MEMBER_AMOUNT && rows > ONE_PAGE_MEMBER_AMOUNT) {
            // A position of 1 is the top and 0 the bottom. For index 9 of 20 rows it is 1 - 6/12 =
            // 0.5; for index 19 it is 1 - 16/12, below zero, which the next line raises to 0.
            const float position = 1 - float(index + 1 - 4) / float(rows - ONE_PAGE_MEMBER_AMOUNT);
            m_MembersScroll->setVerticalPosition(std::max(0.0f, position));
        }
        // The first times, the league points' guide points at the row instead.
        if (m_TutorialLeaguePoint->ActiveTutorial())
            return m_TutorialLeaguePoint->FocusMember(m_ClubMembers[index].get());
        // OnClickFold is a toggle, so the callback checks the state first; otherwise it would
        // unfold a header that the player has already folded.
        m_ClubMembers[index]->HightLight(guarded(this, [this] {
            if (!viewIsFold)
                OnClickFold();
        }));
        return;
    }
}

// The header

void UIClubChatView::SetLevelsInfo()
{
    if (!ClubVO)
        return;
    const std::optional<ClubLevelVO> next = ClubVO->NextLevelVO();
    // The bar shows donations against the next level's threshold: 300 of 1200 fills 0.25. At the
    // top level, or with a threshold of zero, it is full, which also avoids dividing by zero. The
    // casts keep the division from being an integer one.
    m_LevelBar->setFillAmount(next && next->donation > 0 ? float(ClubVO->donation) / float(next->donation) : 1.0f);
    m_OpenDonationButton->setInteractable(next.has_value());
}

void UIClubChatView::UpdateInfo()
{
    if (!ClubVO)
        return;
    m_ClubLevel->setPlainText(Localization::Localize("club_chat_view_level") + QString::number(ClubVO->level));
    m_ClubName->setPlainText(ClubVO->name);
    m_TextDonateCoins->setPlainText(Utils::FormatLongNumber(double(ClubVO->donation)));
    m_InviteType->setPlainText(ClubSystem::GetInviteTypeText(ClubVO->type));
    m_TextLeaguePoints->setPlainText(Utils::FormatLongNumber(double(ClubVO->league_points)));
    // The icon tables are set from outside and may be null; the icon then keeps the sprite it has.
    if (m_ClubIconData)
        m_ClubIcon->setSprite(m_ClubIconData->GetSpriteVoById(ClubVO->symbol_id).m_Sprite);
    if (m_CategoryIconData)
        m_ClubCategoryIcon->setSprite(m_CategoryIconData->GetSpriteVoById(ClubVO->category_id).m_Sprite);
    SetLevelsInfo();
}

void UIClubChatView::OnRoomUpdate(const GameEvent& event)
{
    if (!ClubVO)
        return;
    // An update is partial: a field that is not in it keeps its value. Amounts arrive as doubles,
    // which hold whole numbers exactly up to 2^53.
    const Dict& changes = event.param;
    if (changes.contains("donation"))
        ClubVO->donation = qint64(changes["donation"].toDouble());
    if (changes.contains("league_points"))
        ClubVO->league_points = qint64(changes["league_points"].toDouble());
    if (changes.contains("level"))
        ClubVO->level = changes["level"].toInt();
    if (changes.contains("max_members"))
        ClubVO->max_members = changes["max_members"].toInt();
    if (changes.contains("events")) {
        // Maps event ids to their new league points. Ids that are not in the shown list are
        // ignored, and events that the map leaves out keep their points.
        const auto points = changes.get("events").as<QMap<int, qint64>>();
        for (ClubEventVO& clubEvent : m_EventVOs) {
            if (!points.contains(clubEvent.id))
                continue;
            clubEvent.current_league_points = points.value(clubEvent.id);
            if (m_ClubEventPage)
                m_ClubEventPage->UpdateEvent(clubEvent.id);
        }
    }
    UpdateInfo();
}

// Members

void UIClubChatView::AddMember(const std::shared_ptr<ClubMemberVO>& member, UIClubProfilePage* profilePage)
{
    // Callers must not add someone who already has a row: there is no check here, and rowOf would
    // find only the first of the two.
    auto* row = m_MemberTemplate.instantiate<UIClubMember>(m_MembersParent);
    showMember(*row, member, profilePage);
    m_ClubMembers.push_back(row);
}

void UIClubChatView::RemoveMember(const QString& userId)
{
    if (UIClubMember* row = rowOf(userId)) {
        // The row leaves the list before it is destroyed, so neither the loop below nor a later
        // rowOf can reach it. ClubVO->Members is not changed here.
        m_ClubMembers.removeIf([&](const Ref<UIClubMember>& each) { return each.get() == row; });
        row->destroyObject();
    }
    // One removal can shift the places of others, so every remaining row refreshes its rank.
    for (const Ref<UIClubMember>& row : m_ClubMembers)
        row->UpdateRank();
}

void UIClubChatView::OnUpdateMemberOnlineState(const QString& userId)
{
    if (UIClubMember* row = rowOf(userId))
        row->SetOnlineState();
}

// Messages

void UIClubChatView::OnScroll()
{
    // Pulled past the top: the next older page goes above.
    if (m_MessageScroll->verticalPosition() > 1.0f && m_Queue.empty())
        LoadOlderPage();
}

// With 120 messages and pages of 50, the calls queue 119 to 70, then 69 to 20, then 19 to 0, after
// which the position is 0 and nothing more happens. OnScroll waits for an empty queue, so one long
// pull does not queue page after page.
void UIClubChatView::LoadOlderPage()
{
    if (m_ChatMessagePos <= 0)
        return;
    const int start = std::max(0, m_ChatMessagePos - m_OnceLoadMessagesAmount);
    std::vector<Job> page;
    // Newest first, each put above those already shown.
    for (int index = m_ChatMessagePos - 1; index >= start; --index)
        page.push_back({m_ChatMessages[index], true});
    // Moved when the page is queued, not when its views are built, so another call would take the
    // next range and not repeat this one.
    m_ChatMessagePos = start;
    enqueue(std::move(page));
}

void UIClubChatView::AddMessageList(const std::shared_ptr<ClubChatMessageData>& pushed)
{
    // Before the room is shown the model keeps the batch behind the history, which comes with it: once.
    if (!ClubVO)
        return;
    // Appending leaves the indexes below m_ChatMessagePos as they are, so paging back is not
    // disturbed. The new messages get their views from the batch queued here, at the bottom.
    m_ChatMessages.append(pushed->MessageList);
    std::vector<Job> batch;
    for (const auto& message : pushed->MessageList)
        batch.push_back({message, false});
    enqueue(std::move(batch));
}

void UIClubChatView::enqueue(std::vector<Job> jobs)
{
    m_Queue.insert(m_Queue.end(), jobs.begin(), jobs.end());
    // One builder at a time keeps the views in queue order. A running builder picks up the new
    // jobs itself, because it tests the queue again after each frame.
    if (!m_Builder.isRunning())
        m_Builder = startTask(build());
}

/// One view a frame, pages and batches in the order they came.
Task UIClubChatView::build()
{
    while (!m_Queue.empty()) {
        // Copied, because the pop destroys the element at the front. Popping before the view is
        // made also means that the queue is already empty while the last job's frame is awaited.
        const Job job = m_Queue.front();
        m_Queue.pop_front();
        CreateMessage(job.message, job.atTop);
        co_await Wait::endOfFrame();
    }
}

// An empty template means that the message gets no view: a request to join that is already
// confirmed, or a type not listed here.
Template UIClubChatView::templateFor(const ClubChatMessageVO& message) const
{
    switch (message.ContentType) {
    case EMessageType::RequestJoinClub: return message.IsConfirm ? Template() : m_RequestMessagePrefab;
    case EMessageType::Purchase: return m_PackageMessagePrefab;
    case EMessageType::WonJackpot:
    case EMessageType::EventReachGoal:
    case EMessageType::Donate:
    case EMessageType::EventCompleted:
    case EMessageType::FinishedDailyMission: return m_ActivityMessagePrefab;
    case EMessageType::SeasonEnded: return m_SeansonEndMessagePrefab;
    case EMessageType::Normal: {
        // An emotion travels as a normal message and is told apart by its text. Either way the
        // player's own go on the right and the others' on the left.
        const bool isOwn = message.FromUserId == Storage::GetInstance().UserID();
        if (ClubChatEmotionVO::isEmotion(message.Message))
            return isOwn ? m_RightEmotionMessagePrefab : m_LeftEmotionMessagePrefab;
        return isOwn ? m_RightMessagePrefab : m_LeftMessagePrefab;
    }
    case EMessageType::ClubLevelUp: return m_LevelUpMessagePrefab;
    case EMessageType::ClubCategoryChanged: return m_CategoryChangedMessagePrefab;
    case EMessageType::GlobalMSG: return m_GlobalMessagePrefab;
    case EMessageType::FirstJoinClub:
    case EMessageType::KickedByAdmin:
    case EMessageType::ExitClub:
    case EMessageType::RejectJoinCLub:
    case EMessageType::AgreedJoinClub:
    case EMessageType::AlreadyJoinedOtherClub:
    case EMessageType::GeneralMSG: return m_TextMessagePrefab;
    default: return {};
    }
}

// Null is a normal result for a message without a template, and also follows the two logged
// errors. When a description is made as well, the notice is still what is returned.
QQuickItem* UIClubChatView::CreateMessage(const std::shared_ptr<ClubChatMessageVO>& message, bool atTop)
{
    if (!message) {
        QA::LogError("this message is Null");
        return nullptr;
    }
    if (!ClubVO) {
        QA::LogError("ClubVO == NULL: ");
        return nullptr;
    }
    const Template chosen = templateFor(*message);
    if (!chosen)
        return nullptr;
    const UIClubMember* senderRow = rowOf(message->FromUserId);
    const auto place = [&](QQuickItem* entry) {
        if (atTop)
            Scene::setSiblingIndex(entry, 0);
    };

    // The player's own join notice is followed by the club's description, in both directions.
    QQuickItem* description = nullptr;
    if (message->ContentType == EMessageType::FirstJoinClub && ClubVO->Self &&
        message->FromUserId == ClubVO->Self->user_id) {
        // Placed at the top before the notice is, so that the notice, put at index 0 afterwards,
        // pushes it down to directly below.
        description = m_DescriptionMessagePrefab.instantiate(m_MessageParent);
        auto about = std::make_shared<ClubChatMessageVO>(
            message->FromUserId,
            ClubVO->des.isEmpty() ? Localization::Localize("club_chat_view_message_empty") : ClubVO->des);
        Scene::require<UIChatMessage>(description)->Init(ClubVO->Self, about);
        place(description);
    }
    QQuickItem* entry = chosen.instantiate(m_MessageParent);
    UIChatMessage* view = Scene::require<UIChatMessage>(entry);
    view->Init(*this, message);
    // A picture already held by the sender's member row is set last, after Init has filled the
    // view.
    if (senderRow && senderRow->MemberVO && senderRow->MemberVO->UserAvatar)
        view->SetUserAvatar(senderRow->MemberVO->UserAvatar);
    if (atTop) {
        place(entry);
    } else if (description) {
        // At the bottom the description was made first and so stands above the notice. After ten
        // older views they are at 10 and 11; the description moves to 11 and the notice to 10.
        Scene::setSiblingIndex(description, Scene::siblingIndex(entry));
        Scene::setSiblingIndex(entry, Scene::siblingIndex(description) - 1);
    }
    return entry;
}

void UIClubChatView::OnReceiveChatMessage(const GameEvent& event)
{
    if (!ClubVO || !event.param.contains("message"))
        return;
    // Bypasses the queue and is not added to m_ChatMessages, so neither messageCount nor the
    // paging counts it.
    CreateMessage(std::make_shared<ClubChatMessageVO>(event.param["userID"].text(), event.param["message"].text()),
                  false);
}

// Sending

void UIClubChatView::OnEndEdit(const QString& text)
{
    // Only an empty text is stopped; one made of spaces is sent.
    if (!text.isEmpty())
        send(text);
}

void UIClubChatView::send(const QString& text)
{
    // Untrimmed: what the player wrote is what goes.
    Events::instance().Raise(SendChatMessage{{"message", text}});
    // Clears the field at once, without waiting for the message to come back from the server.
    m_ChatInputField->setText({});
}

// `type` is a plain number, as this is called from QML too; one other than the two handled kinds
// is logged and nothing is sent.
void UIClubChatView::SendPresetMessage(int type)
{
    QStringList* keys = nullptr;
    const char* part = nullptr;
    if (type == int(EPresetMsgType::Greetings))
        keys = &m_PresetMsgGreetingsKey, part = k_GreetingsKeys;
    else if (type == int(EPresetMsgType::Congrats))
        keys = &m_PresetMsgCongratsKey, part = k_CongratsKeys;
    // The keys are gathered on the first press and kept. If none are found the list stays empty,
    // and the next press searches again.
    if (keys && keys->isEmpty()) {
        for (const QString& key : Localization::GetContainsKeys(part))
            keys->append(key);
    }
    if (!keys || keys->isEmpty()) {
        QA::LogError("SendPresetMessage not find type " + QString::number(type));
        return;
    }
    Events::instance().Raise(
        SendChatMessage{{"message", Localization::Localize((*keys)[Random::range(0, int(keys->size()))])}});
}

// Folding the header away, and opening the chat over the members

void UIClubChatView::OnClickFold()
{
    // Locked for 0.3 seconds, so that quick presses do not flip the state while the animation has
    // just begun.
    m_FoldBtn->setInteractable(false);
    // An open chat implies a folded header, and both click handlers keep to that. Unfolding
    // therefore closes the chat first.
    if (viewIsFold && chatIsOpen) {
        m_ImageMainAnimator->play("closeChat");
        chatIsOpen = false;
    }
    m_ImageMainAnimator->play(viewIsFold ? "noFold" : "fold");
    viewIsFold = !viewIsFold;
    callLater(k_FoldAgain, [this] { m_FoldBtn->setInteractable(true); });
}

void UIClubChatView::OnClickChat()
{
    m_ChatBtn->setInteractable(false);
    // Opening the chat folds the header first. From the initial state this plays "fold" and
    // "openChat" and sets both flags; closing the chat later leaves the header folded.
    if (!chatIsOpen && !viewIsFold) {
        m_ImageMainAnimator->play("fold");
        viewIsFold = true;
    }
    m_ImageMainAnimator->play(chatIsOpen ? "closeChat" : "openChat");
    chatIsOpen = !chatIsOpen;
    callLater(k_ChatAgain, [this] { m_ChatBtn->setInteractable(true); });
}

// Tips

void UIClubChatView::openTips(UIClubChatInfoTips& tips, Button& button)
{
    tips.setActive(true);
    tips.SetPosition(&button, 0, k_TipsBelow, 0);
}

void UIClubChatView::showClubTips()
{
    if (!ClubVO)
        return;
    openTips(*m_ClubInfoTips, *m_ClubInfoIBtn);
    const std::optional<ClubLevelVO> current = ClubVO->CurrentLevelVO();
    const std::optional<ClubLevelVO> next = ClubVO->NextLevelVO();
    // The places the next level adds: from 25 members to 30 it shows 5. Without a next level, or a
    // record of the current one, the maximum level text stands instead.
    m_ClubInfoTips->SetText01(next && current ? localized("Club_ChatView_ClubInfoTips_01", "[number]",
                                                          QString::number(next->max_members - current->max_members))
                                              : localized("Club_ChatView_MAXLEVEL"));
    m_ClubInfoTips->SetText02(
        localized("Club_ChatView_ClubInfoTips_02", "[number]", QString::number(ClubVO->Members.count()))
            .replace(ClubChatConstant::KeyMaxNumber, QString::number(ClubVO->max_members)));
    m_ClubInfoTips->SetText03(
        localized("Club_ChatView_ClubInfoTips_03", "[day_number]", Utils::FormatDays(ClubVO->guard_days)));
}

void UIClubChatView::showDonationTips()
{
    if (!ClubVO)
        return;
    openTips(*m_DonationInfoTips, *m_DonationIBtn);
    const std::optional<ClubLevelVO> next = ClubVO->NextLevelVO();
    // Without a member record of the player's own, no donations are shown as left.
    const int left = ClubVO->Self ? ClubVO->Self->LeftDonationTimes : 0;
    m_DonationInfoTips->SetText01(localized("Club_ChatView_DonationInfoTips_01"));
    m_DonationInfoTips->SetText02(localized("Club_ChatView_DonationInfoTips_02", "[number]", QString::number(left)));
    // What is still missing for the next level: 1200 needed and 300 given shows 900.
    m_DonationInfoTips->SetText03(next ? localized("Club_ChatView_DonationInfoTips_03", "[number]",
                                                   Utils::FormatBalance(double(next->donation - ClubVO->donation)))
                                       : localized("Club_ChatView_MAXLEVEL"));
}

void UIClubChatView::showLeagueTips()
{
    // Needs no club, only the rate from setCoinsToPointsRate, which is 0 until set. The text pairs
    // that many coins with a fixed 1.
    openTips(*m_LeagueInfoTips, *m_LeagueIBtn);
    m_LeagueInfoTips->SetText01(localized("Club_ChatView_LeagueInfoTips_01"));
    m_LeagueInfoTips->SetText02(
        localized("Club_ChatView_LeagueInfoTips_02", "[coins_number]", Value(m_coinsToPointsRate).text())
            .replace(ClubChatConstant::KeyLeagueNumber, "1"));
}

void UIClubChatInfoTips::SetPosition(QQuickItem* target, double x, double y, double)
{
    // Game offsets are y-up.
    QQuickItem* holder = m_Content->parentItem();
    // The button's centre in the coordinates of the panel's parent, so that it can be compared
    // with the panel's own position. Qt's y grows downwards, hence the minus.
    const QPointF at = target->mapToItem(holder, QPointF(target->width() / 2, target->height() / 2)) + QPointF(x, -y);
    // Centred under the button, and kept on the screen.
    const qreal most = std::max(0.0, holder->width() - m_Content->width());
    // In a parent 1000 wide, a panel of 400 under a button centred at 900 would start at 700 and
    // is held at 600. A panel wider than its parent starts at 0. Only the horizontal position is
    // limited.
    const qreal left = std::clamp(at.x() - m_Content->width() / 2, 0.0, most);
    m_Content->setPosition({left, at.y()});
    // Moved aside to stay on the screen, the panel still points at the button.
    constexpr qreal k_TailInset = 48;
    // In that example the tail is at 900 - 600 = 300. It stays 48 from either end, so a button at
    // 980 gives 352, not 380. The inner max keeps the upper bound from falling below the lower,
    // which std::clamp requires, even for a panel narrower than 96.
    m_Content->setProperty(
        "tailX", std::clamp(at.x() - left, k_TailInset, std::max(k_TailInset, m_Content->width() - k_TailInset)));
}

void UIClubChatInfoTips::SetText01(const QString& text)
{
    if (m_Text01)
        m_Text01->setPlainText(text);
}

void UIClubChatInfoTips::SetText02(const QString& text)
{
    if (m_Text02)
        m_Text02->setPlainText(text);
}

void UIClubChatInfoTips::SetText03(const QString& text)
{
    if (m_Text03)
        m_Text03->setPlainText(text);
}

void UIClubChatInfoTips::SetImage01(const Sprite& sprite)
{
    // An empty sprite is ignored, so the panel keeps the image it had.
    if (m_Image01 && sprite)
        m_Image01->setSprite(sprite);
}

#include "moc_UIClubChatView.cpp"
