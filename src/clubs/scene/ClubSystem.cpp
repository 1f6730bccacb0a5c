/*
 * Steers the club scene between the club connection, the signed-in player's model and the scene's
 * pages. onCreate wires the controls, onStart subscribes to the events and then connects, and
 * onFixedStep steps the connection for as long as the scene lives. Requests go out through
 * m_Server or the backend, and their answers return as events whose handlers bring the model,
 * m_CurrentClub and the views up to date. OnServerJoinRoom is the turning point: it stores the
 * club and sets up the chat, donation, season and settings pages from it. Leaving clears the
 * model's club, closes the line and loads the lobby.
 */
#include "clubs/scene/ClubSystem.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "clubs/chat/UIClubChatView.h"
#include "clubs/connection/SFSClub.h"
#include "clubs/donation/UIDonationPage.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/icons/UIClubIconList.h"
#include "clubs/join/UIJoinClubView.h"
#include "clubs/members/UIClubProfilePage.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "clubs/scene/ClubChoice.h"
#include "clubs/scene/ClubLoading.h"
#include "clubs/scene/ClubSceneEvents.h"
#include "clubs/season/UIClubSeasonPage.h"
#include "clubs/settings/UIClubSetting.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(ClubSystem)

using ClubScene::isLate;
using ClubScene::recordOf;

namespace {

constexpr auto k_ClubLoadingEffect = "effect_club_loading";
/// The tip panel hangs from a point just under its control's middle (offsets are y-up).
constexpr double k_TipsOffset = -60;

} // namespace

void ClubSystem::onCreate()
{
    m_JoinTabBtn->onClick.add(this, &ClubSystem::ShowJoinView);
    m_CreateTabBtn->onClick.add(this, &ClubSystem::ShowCreateView);
    m_CreateClubBtn->onClick.add(this, &ClubSystem::CreateClub);
    m_ExitBtn->onClick.add(this, &ClubSystem::OnClickExitBtn);
    m_CloseBtn->onClick.add(this, &ClubSystem::OnClickCloseBtn);
    m_SearchClub->onEndEdit.add(this, &ClubSystem::ClickToSearch);
    m_ClubName->onEndEdit.add(this, &ClubSystem::CheckClubName);

    m_UIJoinClubView->Init(guarded(this, [this](const std::shared_ptr<ClubVO>& club) { JoinClub(club); }),
                           guarded(this, [this] {
                               Scene::setActive(m_JoinOrCreateView, true);
                               m_UIJoinClubView->setActive(false);
                           }));
    m_Model = SocialEngine::instance->server->ClubModel;
    // The handlers below use m_Model without a check, so the scene must stop here when there is
    // none.
    if (!m_Model)
        throw Error("The club scene needs a signed-in player");
    // Both views start hidden; what the connection answers decides which one the player sees, and
    // OnServerJoinRoom is what brings up the chat.
    m_ClubChatView->setActive(false);
    Scene::setActive(m_JoinOrCreateView, false);
}

// Lets handlers share one signature that takes the base event, whatever the type of event they are
// bound to. The listeners are registered under `this`, which is how onDestroy can drop them all
// with one call.
template <class Event> void ClubSystem::listen(void (ClubSystem::*handler)(const GameEvent&))
{
    Events::instance().AddListener<Event>(this, [this, handler](const Event& event) { (this->*handler)(event); });
}

void ClubSystem::onStart()
{
    // The subscriptions stand before Connect() below, so that an answer of the new connection
    // cannot arrive while nobody listens.
    listen<ServerGetClubList>(&ClubSystem::OnGetClubList);
    listen<ServerSearchClubEvent>(&ClubSystem::OnSearchClub);
    listen<ServerGetMembersEvent>(&ClubSystem::OnGetMembers);
    listen<ServerZoneJoinEvent>(&ClubSystem::OnServerJoinZone);
    listen<ServerRoomJoinEvent>(&ClubSystem::OnServerJoinRoom);
    listen<ServerCreateClubEvent>(&ClubSystem::OnServerCreateClub);
    listen<ServerConnectionLostEvent>(&ClubSystem::OnCreateUnanswered);
    listen<SendChatMessage>(&ClubSystem::OnSendChatMessage);
    listen<ServerJoinClubEvent>(&ClubSystem::OnJoinClub);
    listen<ServerExitClubEvent>(&ClubSystem::OnExitClub);
    listen<ServerKickMemberEvent>(&ClubSystem::OnKickMember);
    listen<ServerCheckRequestEvent>(&ClubSystem::OnServerCheckRequest);
    listen<ServerConfirmRequestEvent>(&ClubSystem::OnServerConfirmRequest);
    listen<ServerClubTimelyChatMessage>(&ClubSystem::OnReceiveTimelyChatMessage);
    listen<ClientCollectActivityMessage>(&ClubSystem::CollectMessage);
    listen<ServerCollectActivityMessage>(&ClubSystem::OnCollectMessage);
    listen<ClientCheckJoinClubRequest>(&ClubSystem::OnCheckJoinClub);
    listen<ServerUpdateSeasonInfo>(&ClubSystem::OnUpdateSeasonInfo);
    listen<ClientUpdateSeasonInfo>(&ClubSystem::TryUpdateSeasonInfo);
    listen<UISelectClubIcon>(&ClubSystem::OnSelectClubIcon);
    listen<UIBuyClubIcon>(&ClubSystem::OnBuyClubIcon);
    // The leading :: names the event type. Inside this class the plain name would find the member
    // function that is called the same.
    listen<::OnBuyClubIconSuccess>(&ClubSystem::OnBuyClubIconSuccess);
    listen<UIBuyClubEmotion>(&ClubSystem::OnBuyEmotion);
    listen<::OnBuyClubEmotionSuccess>(&ClubSystem::OnBuyClubEmotionSuccess);
    listen<UserEnterRoom>(&ClubSystem::OnUserEnterRoom);
    listen<UserExitRoom>(&ClubSystem::OnUserExitRoom);
    listen<ServerChangeMindEvent>(&ClubSystem::OnChangeMind);
    listen<ServerDonationEvent>(&ClubSystem::OnServerDonation);
    listen<ServerUserUpdateEvent>(&ClubSystem::OnServerUserUpdate);
    listen<ServerUpdateClubEvent>(&ClubSystem::OnUpdateClubEvent);

    // The last visit's chat: a batch pushed before this visit's history must wait for it, not join the old one.
    m_Model->ChatMessageData.reset();
    // Has to come before the loop below, which hands the new connection to the home buttons.
    Connect();
    // The buttons borrow a plain pointer while m_Server keeps the ownership. When home is tapped,
    // the button runs ClosePages() first and disconnects second, so a comment still being edited
    // goes out over the open line. Hidden buttons are included, as they may be shown later.
    for (ClubHomeButton* home : Scene::findAllInChildren<ClubHomeButton>(item(), Scene::Search::WithInactive))
        home->SetServer(m_Server.get(), guarded(this, [this] { ClosePages(); }));
    // The scene shows its own balances.
    if (const Ref<UIManager> header = UIManager::GetInstance(); header && header->m_CurrentBar) {
        Scene::setActive(header->m_CurrentBar, false);
        Scene::destroy(header->m_CurrentBar);
    }
    EffectManager::getInstance()->removeByName(k_ClubLoadingEffect);
    // The bar creeps until a handler calls OnLoaded(). Calling StartLoad() again while it runs
    // changes nothing.
    m_ClubLoading->StartLoad();
}

// Creates the connection, gives it the player's id and opens it at the address in the backend's
// settings. A further call would destroy the object that the home buttons point to, so SetServer()
// would have to be repeated after it.
void ClubSystem::Connect()
{
    m_Server = std::make_unique<SFSClub>();
    m_Server->Init({{"UserID", Storage::GetInstance().UserID()}});
    const SettingsVO settings = SocialEngine::instance->server->getSettingsVO();
    m_Server->Connect({{"ip", settings.SFSClubAdress()}, {"port", settings.SFSClubPort()}});
}

void ClubSystem::onFixedStep()
{
    if (m_Server)
        m_Server->FixedUpdate();
}

void ClubSystem::onDestroy()
{
    // The listeners go first, so that an event raised by the disconnect below finds no handler in
    // a scene that is being torn down. After ReturnToLobby() or a tap on home, that disconnect is
    // the second one on the same object, so Disconnect() has to bear being repeated.
    Events::instance().RemoveListeners(this);
    // Leaving the scene any other way than by its buttons must not leave the line open.
    if (m_Server)
        m_Server->Disconnect();
}

bool ClubSystem::isOwnUser(const QString& userId) const
{
    return userId == Storage::GetInstance().UserID();
}

void ClubSystem::ClosePages()
{
    // The player's edited comment is sent as the profile closes.
    if (m_ClubProfilePage && m_ClubProfilePage->isActive())
        m_ClubProfilePage->Close();
}

void ClubSystem::ReturnToLobby()
{
    // Closed but kept until the scene goes: this runs inside the connection's own delivery of a reply.
    if (m_Server)
        m_Server->Disconnect();
    HomeButton::loadLobby();
}

// In a club

void ClubSystem::OnServerJoinRoom(const GameEvent& event)
{
    // Nothing here waits for this request: the season entry below is set up with the season data
    // that the model holds at that moment.
    SocialEngine::instance->server->CallGetClubSeasonData();
    m_CurrentClub = recordOf<std::shared_ptr<ClubVO>>(event, "clubVO");
    // The model gets the club and the history before the pages are set up, because the lines below
    // read back from it through IsAdmin() and GetChatMessage().
    m_Model->SetCurrentClub(m_CurrentClub);
    // A reply without messages gives an empty history, not a null one. Null is what onStart sets
    // to say that this visit's history has not come yet, so the two must stay distinct.
    const auto history = event.param.contains("messages")
                             ? recordOf<std::shared_ptr<ClubChatMessageData>>(event, "messages")
                             : std::make_shared<ClubChatMessageData>();
    m_Model->SetChatMessage(history);
    // Hidden objects are searched too, since the page may be closed at this point. The donation
    // page, the season entry and the settings page are optional in the scene, hence the null
    // checks.
    m_DonationPage = Scene::findInChildren<UIDonationPage>(item(), Scene::Search::WithInactive);
    // The last callback lets the page ask whether a donation is still on its way; without a
    // connection the answer is no.
    if (m_DonationPage)
        m_DonationPage->Init(guarded(this, [this](int steps) { OnClickDonation(steps); }), m_CurrentClub,
                             guarded(this, [this](int userId) { GetDonationNextTime(userId); }),
                             [this] { return m_Server && m_Server->isDonating(); });
    Scene::setActive(m_JoinOrCreateView, false);
    m_ClubProfilePage->Init(guarded(this, [this](const QString& userId) { KickMember(userId); }), m_Model->IsAdmin(),
                            guarded(this, [this](const QString& comment) { ChangeMind(comment); }));

    m_ClubChatView->setActive(true);
    // Icon data and rates are handed over ahead of Show(), so that they are in place when the view
    // fills itself.
    m_ClubChatView->m_CategoryIconData = m_CategoryIconData;
    m_ClubChatView->m_ClubIconData = m_ClubIconData;
    m_ClubChatView->setCoinsToPointsRate(event.param["coinsToPointsRate"].toDouble());
    m_ClubChatView->setLevelCoinsMulti(event.param["level_coins_multi"].toDouble());
    m_ClubChatView->Show(m_CurrentClub, m_ClubProfilePage, recordOf<List<ClubEventVO>>(event, "clubEvents"),
                         m_Model->GetChatMessage());
    m_ClubChatView->SetLevelsInfo();
    m_SeasonEntry = Scene::findInChildren<UIClubSeasonEntry>(item(), Scene::Search::WithInactive);
    if (m_SeasonEntry)
        m_SeasonEntry->InitSeason(m_Model->ClubSeasonData, m_CurrentClub, m_ClubIconData, m_CategoryIconData);

    m_ClubSettngPage = Scene::findInChildren<UIClubSetting>(item(), Scene::Search::WithInactive);
    if (m_ClubSettngPage) {
        m_ClubSettngPage->m_ClubIconData = m_ClubIconData;
        m_ClubSettngPage->Init(m_CurrentClub, guarded(this, [this](const Dict& settings) { UpdateClub(settings); }),
                               m_GuardDays);
    }

    // The owner closes the club and other members leave it, so just one of the two buttons is
    // shown. The settings button is not hidden from the others; it merely cannot be pressed.
    const bool isOwner = m_CurrentClub->owner_id == Storage::GetInstance().UserID();
    SetButtonState(m_ClubChatView->m_SettingBtn, isOwner);
    Scene::setActive(m_ExitBtn, !isOwner);
    Scene::setActive(m_CloseBtn, isOwner);
    if (isOwner)
        UpdateCloseButton();
    m_UIJoinClubView->setActive(false);

    // These three are static in ClubModel and outlast the scene. A key that the reply lacks
    // therefore leaves the earlier value standing instead of emptying it.
    if (event.param.contains("smileIconPriceSetting"))
        ClubModel::ClubEmotionSettingData =
            std::make_shared<IconSettingData>(recordOf<smartfox::Array>(event, "smileIconPriceSetting"));
    if (event.param.contains("purchasedClubIcon"))
        ClubModel::PurchasedClubIcons = recordOf<List<int>>(event, "purchasedClubIcon");
    if (event.param.contains("purchasedSmileIcon"))
        ClubModel::PurchasedClubEmotions = recordOf<List<int>>(event, "purchasedSmileIcon");
    // Stands after the assignments above, so that this reply's purchases are already stored when
    // it runs.
    InitIconPurchaseData();
}

// An owner can close the club only when alone in it: with 1 member the button works, with 2 it
// does not. It is called again after a member has gone, since that can bring the count down to 1.
// For other members it touches a button that OnServerJoinRoom has hidden.
void ClubSystem::UpdateCloseButton()
{
    if (m_CurrentClub)
        SetButtonState(m_CloseBtn, m_CurrentClub->Members.count() == 1);
}

/// Fresh season data at most every three minutes; within them the page opens with what is at hand.
void ClubSystem::TryUpdateSeasonInfo(const GameEvent&)
{
    // On true the page is not opened yet: OnUpdateSeasonInfo ends the bar and raises OpenSeasonUI
    // when the data is there.
    if (SocialEngine::instance->server->TryUpdateSeasonInfo())
        m_ClubLoading->StartLoad();
    else
        Events::instance().Raise(OpenSeasonUI());
}

void ClubSystem::OnUpdateSeasonInfo(const GameEvent&)
{
    // The new data goes in before OpenSeasonUI is raised, or the page could open on old figures.
    if (m_SeasonEntry)
        m_SeasonEntry->UpdateSeason(m_Model->ClubSeasonData);
    m_ClubLoading->OnLoaded();
    Events::instance().Raise(OpenSeasonUI());
}

void ClubSystem::OnSendChatMessage(const GameEvent& event)
{
    if (m_Server)
        m_Server->SendMessage(event.param["message"].text());
}

// The model takes the batch into its history, while the view is given just the new messages and
// not the whole history again.
void ClubSystem::OnReceiveTimelyChatMessage(const GameEvent& event)
{
    const auto pushed = recordOf<std::shared_ptr<ClubChatMessageData>>(event, "message");
    m_Model->AddChatMessage(*pushed);
    m_ClubChatView->AddMessageList(pushed);
}

// This only asks. The message is marked in OnCollectMessage after a confirmed result, so a refusal
// leaves it uncollected.
void ClubSystem::CollectMessage(const GameEvent& event)
{
    SocialEngine::instance->server->CallCollectMessage(event.param["messageId"].toLong());
}

void ClubSystem::OnCollectMessage(const GameEvent& event)
{
    if (!event.param["result"].toBool())
        return;
    if (const auto chat = m_Model->GetChatMessage()) {
        // An id that the history does not hold is passed over.
        if (const auto message = chat->GetMessageForId(event.param["messageId"].toLong()))
            message->IsCollected = true;
    }
}

void ClubSystem::OnUserEnterRoom(const GameEvent& event)
{
    markPresence(event.param["userID"].text(), true);
}

void ClubSystem::OnUserExitRoom(const GameEvent& event)
{
    markPresence(event.param["userID"].text(), false);
}

// Serves both entering and leaving the room. A report that comes before the club is known, or for
// a user who is not in its member list, is dropped. The flag is set before the view is told,
// because the view is given the id alone and not the new state.
void ClubSystem::markPresence(const QString& userId, bool isOnline)
{
    if (!m_CurrentClub)
        return;
    if (const auto member = m_CurrentClub->GetClubMemberInfo(userId)) {
        member->IsOnline = isOnline;
        m_ClubChatView->OnUpdateMemberOnlineState(member->user_id);
    }
}

// Leaving, and the owner's decisions

void ClubSystem::OnClickExitBtn()
{
    ComPopupUtils::AddTextDialoguePopup("are_you_sure", "exit_club", "exit_club_yes",
                                        guarded(this, [this] { ClickToExitClub(); }), "exit_club_no", true, false);
}

// Closing sends the same request as leaving; the two dialogues differ in their texts, not in what
// a yes does.
void ClubSystem::OnClickCloseBtn()
{
    ComPopupUtils::AddTextDialoguePopup("are_you_sure", "close_club", "close_club_yes",
                                        guarded(this, [this] { ClickToExitClub(); }), "close_club_no", true, false);
}

// Nothing changes on this side until OnExitClub brings a positive result.
void ClubSystem::ClickToExitClub()
{
    if (m_Server)
        m_Server->ExitClub();
}

// The model belongs to the backend object and outlives the scene, so its club has to be cleared
// here, or the lobby would still find the old one there.
void ClubSystem::leaveClubForLobby()
{
    m_Model->SetCurrentClub(nullptr);
    m_IsMember = false;
    ReturnToLobby();
}

void ClubSystem::OnExitClub(const GameEvent& event)
{
    // A refusal needs no tidying up, as ClickToExitClub started no bar and changed no data.
    if (!event.param["result"].toBool())
        return;
    const QString userId = event.param["userID"].text();
    // The event also tells of other members who leave. The player's own id ends the visit, while
    // another's just takes that member off the lists.
    if (isOwnUser(userId))
        return leaveClubForLobby();
    m_Model->RemoveMember(userId);
    m_ClubChatView->RemoveMember(userId);
    // Comes last because it goes by the number of members that are left.
    UpdateCloseButton();
}

// The bar started here is ended by OnKickMember, whether the removal succeeds or is refused.
void ClubSystem::KickMember(const QString& userId)
{
    m_Server->KickMemeber(userId);
    m_ClubLoading->StartLoad();
}

void ClubSystem::OnKickMember(const GameEvent& event)
{
    // A removal given up ended its bar then; carried out late, the member goes all the same.
    if (!event.param["result"].toBool()) {
        // Or the bar would wait for ever.
        if (!isLate(event))
            m_ClubLoading->OnLoaded();
        return;
    }
    const QString userId = event.param["userID"].text();
    // Here the player is the one removed, which ends the visit just like leaving of one's own
    // accord.
    if (isOwnUser(userId))
        return leaveClubForLobby();
    // The bar and the open profile belong to an admin waiting for the answer; for an ordinary
    // member there is neither to end. A late answer leaves both alone too, since by then they may
    // serve another request or show another member.
    if (m_Model->IsAdmin() && !isLate(event)) {
        m_ClubLoading->OnLoaded();
        m_ClubProfilePage->setActive(false);
    }
    m_Model->RemoveMember(userId);
    m_ClubChatView->RemoveMember(userId);
    UpdateCloseButton();
}

void ClubSystem::ChangeMind(const QString& comment)
{
    m_Server->CallChangeMind(comment);
}

// The text shown is the one in the answer, not the one that was typed, so an edit takes effect
// only once it is accepted. The id decides whose comment changes, and a user who is not in the
// member list is skipped.
void ClubSystem::OnChangeMind(const GameEvent& event)
{
    if (!event.param["result"].toBool() || !m_CurrentClub)
        return;
    if (const auto member = m_CurrentClub->GetClubMemberInfo(event.param["userID"].text())) {
        member->comment = event.param["comment"].text();
        m_ClubProfilePage->OnCommentChanged(*member);
    }
}

// Shared

void ClubSystem::InitTips(QQuickItem* anchor)
{
    if (!m_InfoTips || !anchor)
        return;
    m_InfoTips->SetPosition(anchor, 0, k_TipsOffset, 0);
    m_InfoTips->setActive(true);
}

void ClubSystem::InitTips(const QString& key)
{
    if (m_InfoTips)
        m_InfoTips->SetText01(Localization::Localize(key));
}

QString ClubSystem::GetInviteTypeText(int type)
{
    // Whatever is not Invite (2) reads as Join, so ClubVO's default type of 0 gets the Join text
    // as well.
    if (type == int(ClubVO::InviteType::Invite))
        return Localization::Localize("Club_JoinClubType_Invite");
    return Localization::Localize("Club_JoinClubType_Join");
}

// Changes whether the button can be pressed, not whether it is seen; hiding is done with
// Scene::setActive.
void ClubSystem::SetButtonState(Button* button, bool interactable)
{
    button->setInteractable(interactable);
}

void ClubSystem::ShowErrorPopup(const QString& message)
{
    ComPopupUtils::AddTextDialoguePopup("ERROR", message, "bonus_link_error_button", true, false);
}

#include "moc_ClubSystem.cpp"
