#include "clubs/scene/ClubSystem.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "bingo/loading/RoomButtons.h"
#include "clubs/chat/UIClubChatView.h"
#include "clubs/connection/SFSClub.h"
#include "clubs/donation/UIDonationPage.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/icons/UIClubIconList.h"
#include "clubs/join/UIClubBtn.h"
#include "clubs/join/UIJoinClubView.h"
#include "clubs/members/UIClubMember.h"
#include "clubs/members/UIClubProfilePage.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "clubs/scene/ClubChoice.h"
#include "clubs/scene/ClubLoading.h"
#include "clubs/season/UIClubSeasonPage.h"
#include "clubs/settings/UIClubSetting.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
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
#include "progression/tutorial/TutorialManager.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(ClubSystem)

namespace {

constexpr auto k_ClubLoadingEffect = "effect_club_loading";

void lowBalance(const char* type, const char* action)
{
    Events::instance().Raise(UILowBalanceEvent{{"type", type}, {"action", action}, {"game_id", 0}});
}

template <class T> T recordOf(const GameEvent& event, const char* key)
{
    return event.param.get(key).as<T>();
}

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
    if (!m_Model)
        throw Error("The club scene needs a signed-in player");
    m_ClubChatView->setActive(false);
    Scene::setActive(m_JoinOrCreateView, false);
}

template <class Event> void ClubSystem::listen(void (ClubSystem::*handler)(const GameEvent&))
{
    Events::instance().AddListener<Event>(this, [this, handler](const Event& event) { (this->*handler)(event); });
}

void ClubSystem::onStart()
{
    listen<ServerGetClubList>(&ClubSystem::OnGetClubList);
    listen<ServerSearchClubEvent>(&ClubSystem::OnSearchClub);
    listen<ServerGetMembersEvent>(&ClubSystem::OnGetMembers);
    listen<ServerZoneJoinEvent>(&ClubSystem::OnServerJoinZone);
    listen<ServerRoomJoinEvent>(&ClubSystem::OnServerJoinRoom);
    listen<ServerCreateClubEvent>(&ClubSystem::OnServerCreateClub);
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
    Connect();
    for (ClubHomeButton* home : Scene::findAllInChildren<ClubHomeButton>(item(), Scene::Search::WithInactive))
        home->SetServer(m_Server.get());
    // The scene shows its own balances.
    if (const Ref<UIManager> header = UIManager::GetInstance(); header && header->m_CurrentBar) {
        Scene::setActive(header->m_CurrentBar, false);
        Scene::destroy(header->m_CurrentBar);
    }
    EffectManager::getInstance()->removeByName(k_ClubLoadingEffect);
    m_ClubLoading->StartLoad();
}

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
    Events::instance().RemoveListeners(this);
    // Leaving the scene any other way than by its buttons must not leave the line open.
    if (m_Server)
        m_Server->Disconnect();
}

bool ClubSystem::isOwnUser(const QString& userId) const
{
    return userId == Storage::GetInstance().UserID();
}

void ClubSystem::ReturnToLobby()
{
    // Closed but kept until the scene goes: this runs inside the connection's own delivery of a reply.
    if (m_Server)
        m_Server->Disconnect();
    HomeButton::loadLobby();
}

// Without a club

void ClubSystem::OnServerJoinZone(const GameEvent& event)
{
    const Dict& joined = event.param;
    m_IsMember = joined["isMember"].toBool();
    m_CreateCost = joined["createCoins"].toInt();
    if (joined.contains("guardDays"))
        m_GuardDays = recordOf<List<int>>(event, "guardDays");
    ClubModel::ClubLevelVOs = recordOf<List<ClubLevelVO>>(event, "clubLevels");
    if (!m_IsMember) {
        if (!m_Model->ClubVOs.empty()) {
            m_ClubVOs = m_Model->ClubVOs;
            InitView();
        } else {
            m_Server->CallGetClubList();
        }
        m_ClubWelcome->ActiveTutorial();
    }
    if (joined.contains("clubIconPriceSetting"))
        ClubModel::ClubIconSettingData =
            std::make_shared<IconSettingData>(recordOf<smartfox::Array>(event, "clubIconPriceSetting"));
    if (joined.contains("purchasedClubIcon"))
        ClubModel::PurchasedClubIcons = recordOf<List<int>>(event, "purchasedClubIcon");
    if (joined.contains("purchasedSmileIcon"))
        ClubModel::PurchasedClubEmotions = recordOf<List<int>>(event, "purchasedSmileIcon");
    InitIconPurchaseData();
}

void ClubSystem::InitIconPurchaseData()
{
    for (int index = ClubModel::PurchasedClubIcons.count() - 1; index >= 0; --index)
        ClubModel::ClubIconSettingData->BuySuccess(ClubModel::PurchasedClubIcons[index]);
    for (int index = ClubModel::PurchasedClubEmotions.count() - 1; index >= 0; --index)
        ClubModel::ClubEmotionSettingData->BuySuccess(ClubModel::PurchasedClubEmotions[index]);
}

void ClubSystem::OnGetClubList(const GameEvent& event)
{
    m_Model->ClubVOs = recordOf<List<std::shared_ptr<ClubVO>>>(event, "clubList");
    m_ClubVOs = m_Model->ClubVOs;
    InitView();
}

void ClubSystem::InitView()
{
    m_ClubLoading->OnLoaded();
    m_ClubChatView->setActive(false);
    Scene::setActive(m_JoinOrCreateView, true);
    ShowJoinView();
    UpdateClubList();

    QStringList days;
    for (const int guardDays : m_GuardDays)
        days.append(QString::number(guardDays) + " " + Localization::Localize("days"));
    m_GuardDay->setTexts(days);
    m_InviteType->setTexts(
        {GetInviteTypeText(int(ClubVO::InviteType::Join)), GetInviteTypeText(int(ClubVO::InviteType::Invite))});

    const SpriteData::SpriteVo first = m_ClubIconData->GetSpriteVoByIndex(0);
    m_CreateViewClubIcon->setSprite(first.m_Sprite);
    m_SelectClubIconId = first.m_Id;
    m_CreateClubText->setPlainText(
        Localization::Localize("Club_CreateClubBtnText").replace("[number]", Utils::FormatLongNumber(m_CreateCost)));
    m_UIJoinClubView->setActive(false);
}

void ClubSystem::ShowJoinView()
{
    m_JoinTabBtn->setInteractable(false);
    m_CreateTabBtn->setInteractable(true);
    m_JoinTabBtn->setZ(1);
    m_CreateTabBtn->setZ(0);
    Scene::setActive(m_JoinView, true);
    Scene::setActive(m_CreateView, false);
}

void ClubSystem::ShowCreateView()
{
    m_CreateTabBtn->setInteractable(false);
    m_JoinTabBtn->setInteractable(true);
    m_CreateTabBtn->setZ(1);
    m_JoinTabBtn->setZ(0);
    Scene::setActive(m_CreateView, true);
    Scene::setActive(m_JoinView, false);
}

void ClubSystem::UpdateClubList()
{
    for (const Ref<UIClubBtn>& button : m_ClubBtns)
        button->setActive(false);
    for (int index = 0; index < m_ClubVOs.count(); ++index) {
        if (m_ClubBtns.count() <= index) {
            auto* button = m_ClubBtnTemplate.instantiate<UIClubBtn>(m_ClubListParent);
            button->SetClickAction(
                guarded(this, [this](const std::shared_ptr<ClubVO>& club) { ShowClubDetail(club); }));
            m_ClubBtns.push_back(button);
        }
        UIClubBtn& button = *m_ClubBtns[index];
        const ClubVO& club = *m_ClubVOs[index];
        button.setActive(true);
        button.Show(m_ClubVOs[index], m_ClubIconData->GetSpriteVoById(club.symbol_id).m_Sprite,
                    m_CategoryIconData->GetSpriteVoById(club.category_id).m_Sprite);
    }
}

void ClubSystem::ClickToSearch(const QString& text)
{
    if (text.isEmpty() && m_ClubVOs != m_Model->ClubVOs) {
        m_ClubVOs = m_Model->ClubVOs;
        UpdateClubList();
        return;
    }
    if (text.size() < CLUB_NAME_MIN_LENGTH || text.size() > CLUB_NAME_MAX_LENGTH) {
        QA::Log("input string too short or too long!");
        return;
    }
    m_Server->SearchClub({{"name", text}});
    m_ClubLoading->StartLoad();
}

void ClubSystem::OnSearchClub(const GameEvent& event)
{
    m_ClubLoading->OnLoaded();
    m_ClubVOs = recordOf<List<std::shared_ptr<ClubVO>>>(event, "clubList");
    UpdateClubList();
}

void ClubSystem::ShowClubDetail(const std::shared_ptr<ClubVO>& club)
{
    m_ClubLoading->StartLoad();
    m_Server->CallGetMembers(club->id);
    m_UIJoinClubView->SetClubIcon(m_ClubIconData->GetSpriteVoById(club->symbol_id).m_Sprite);
}

void ClubSystem::OnGetMembers(const GameEvent& event)
{
    m_ClubLoading->OnLoaded();
    const qint64 clubId = event.param["club_id"].toLong();
    const auto shown = m_ClubVOs.firstWhere([&](const std::shared_ptr<ClubVO>& club) { return club->id == clubId; });
    if (!shown)
        return;
    const auto members = recordOf<ClubVO::MemberList>(event, "members");
    if (members.empty() || !event.param.contains("club")) {
        removeShownClub(clubId);
        return;
    }
    shown->UpdateData(*recordOf<std::shared_ptr<ClubVO>>(event, "club"));
    shown->SetMembers(members);
    UpdateClubList();
    Scene::setActive(m_JoinOrCreateView, false);
    m_UIJoinClubView->setActive(true);
    m_UIJoinClubView->Show(shown);
}

void ClubSystem::removeShownClub(qint64 clubId)
{
    m_ClubVOs.removeIf([&](const std::shared_ptr<ClubVO>& club) { return club->id == clubId; });
    m_Model->ClubVOs.removeIf([&](const std::shared_ptr<ClubVO>& club) { return club->id == clubId; });
    UpdateClubList();
}

void ClubSystem::JoinClub(const std::shared_ptr<ClubVO>& club)
{
    m_ClubLoading->StartLoad();
    m_Server->JoinClub(*club);
}

void ClubSystem::OnJoinClub(const GameEvent& event)
{
    const Dict& reply = event.param;
    if (!reply["result"].toBool()) {
        m_ClubLoading->OnLoaded();
        if (reply["message"].text() == "clubNotExist")
            removeShownClub(reply["club_id"].toLong());
        ShowErrorPopup(reply["message"].text());
        return;
    }
    if (reply["isRequest"].toBool()) {
        m_ClubLoading->OnLoaded();
        m_UIJoinClubView->OnRequestSent(reply["club_id"].toLong());
        return;
    }
    const auto member = recordOf<std::shared_ptr<ClubMemberVO>>(event, "memberInfo");
    if (!isOwnUser(member->user_id)) {
        if (!m_Model->CurrentClub)
            return;
        m_Model->AddMemebr(member);
        m_ClubChatView->AddMember(member, m_ClubProfilePage);
        UpdateCloseButton();
        return;
    }
    m_IsMember = true;
}

// Creating

void ClubSystem::CreateClub()
{
    if (Storage::GetInstance().Coins() < m_CreateCost)
        return lowBalance("coin", "create_club");
    const QString name = m_ClubName->text();
    if (name.size() < CLUB_NAME_MIN_LENGTH || name.size() > CLUB_NAME_MAX_LENGTH) {
        m_ClubNameIBtn->click();
        return;
    }
    const int page = m_GuardDay->page();
    const int guardDays = page >= 0 && page < m_GuardDays.count() ? m_GuardDays[page] : 0;
    m_Server->CreateClub({{"name", name},
                          {"symbol_id", m_SelectClubIconId},
                          {"describe", m_ClubDesc->text()},
                          {"guard_days", guardDays},
                          {"type", m_InviteType->page() + 1}});
}

void ClubSystem::CheckClubName(const QString& text)
{
    if (text.isEmpty() || text.size() < CLUB_NAME_MIN_LENGTH || text.size() > CLUB_NAME_MAX_LENGTH)
        m_ClubNameIBtn->click();
}

void ClubSystem::OnServerCreateClub(const GameEvent& event)
{
    if (event.param["result"].toBool()) {
        m_IsMember = true;
        Events::instance().Raise(CommonUpdateCoins());
        SocialEngine::instance->server->CallGetClubSeasonData();
        return;
    }
    const QString message = event.param["message"].text();
    ShowErrorPopup(message);
    QA::Log("OnServerCreateClub: " + message);
}

// In a club

void ClubSystem::OnServerJoinRoom(const GameEvent& event)
{
    SocialEngine::instance->server->CallGetClubSeasonData();
    m_CurrentClub = recordOf<std::shared_ptr<ClubVO>>(event, "clubVO");
    m_Model->SetCurrentClub(m_CurrentClub);
    const auto history = event.param.contains("messages")
                             ? recordOf<std::shared_ptr<ClubChatMessageData>>(event, "messages")
                             : std::make_shared<ClubChatMessageData>();
    m_Model->SetChatMessage(history);
    m_DonationPage = Scene::findInChildren<UIDonationPage>(item(), Scene::Search::WithInactive);
    if (m_DonationPage)
        m_DonationPage->Init(guarded(this, [this](int steps) { OnClickDonation(steps); }), m_CurrentClub,
                             guarded(this, [this](int userId) { GetDonationNextTime(userId); }));
    Scene::setActive(m_JoinOrCreateView, false);
    m_ClubProfilePage->Init(guarded(this, [this](const QString& userId) { KickMember(userId); }), m_Model->IsAdmin(),
                            guarded(this, [this](const QString& comment) { ChangeMind(comment); }));

    m_ClubChatView->setActive(true);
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

    const bool isOwner = m_CurrentClub->owner_id == Storage::GetInstance().UserID();
    SetButtonState(m_ClubChatView->m_SettingBtn, isOwner);
    Scene::setActive(m_ExitBtn, !isOwner);
    Scene::setActive(m_CloseBtn, isOwner);
    if (isOwner)
        UpdateCloseButton();
    m_UIJoinClubView->setActive(false);

    if (event.param.contains("smileIconPriceSetting"))
        ClubModel::ClubEmotionSettingData =
            std::make_shared<IconSettingData>(recordOf<smartfox::Array>(event, "smileIconPriceSetting"));
    if (event.param.contains("purchasedClubIcon"))
        ClubModel::PurchasedClubIcons = recordOf<List<int>>(event, "purchasedClubIcon");
    if (event.param.contains("purchasedSmileIcon"))
        ClubModel::PurchasedClubEmotions = recordOf<List<int>>(event, "purchasedSmileIcon");
    InitIconPurchaseData();
}

void ClubSystem::UpdateCloseButton()
{
    if (m_CurrentClub)
        SetButtonState(m_CloseBtn, m_CurrentClub->Members.count() == 1);
}

/// Fresh season data at most every three minutes; within them the page opens with what is at hand.
void ClubSystem::TryUpdateSeasonInfo(const GameEvent&)
{
    if (SocialEngine::instance->server->TryUpdateSeasonInfo())
        m_ClubLoading->StartLoad();
    else
        Events::instance().Raise(OpenSeasonUI());
}

void ClubSystem::OnUpdateSeasonInfo(const GameEvent&)
{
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

void ClubSystem::OnReceiveTimelyChatMessage(const GameEvent& event)
{
    const auto pushed = recordOf<std::shared_ptr<ClubChatMessageData>>(event, "message");
    m_Model->AddChatMessage(*pushed);
    m_ClubChatView->AddMessageList(pushed);
}

void ClubSystem::CollectMessage(const GameEvent& event)
{
    SocialEngine::instance->server->CallCollectMessage(event.param["messageId"].toLong());
}

void ClubSystem::OnCollectMessage(const GameEvent& event)
{
    if (const auto chat = m_Model->GetChatMessage()) {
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

void ClubSystem::OnClickCloseBtn()
{
    ComPopupUtils::AddTextDialoguePopup("are_you_sure", "close_club", "close_club_yes",
                                        guarded(this, [this] { ClickToExitClub(); }), "close_club_no", true, false);
}

void ClubSystem::ClickToExitClub()
{
    if (m_Server)
        m_Server->ExitClub();
}

void ClubSystem::leaveClubForLobby()
{
    m_Model->SetCurrentClub(nullptr);
    m_IsMember = false;
    ReturnToLobby();
}

void ClubSystem::OnExitClub(const GameEvent& event)
{
    if (!event.param["result"].toBool())
        return;
    const QString userId = event.param["userID"].text();
    if (isOwnUser(userId))
        return leaveClubForLobby();
    m_Model->RemoveMember(userId);
    m_ClubChatView->RemoveMember(userId);
    UpdateCloseButton();
}

void ClubSystem::KickMember(const QString& userId)
{
    m_Server->KickMemeber(userId);
    m_ClubLoading->StartLoad();
}

void ClubSystem::OnKickMember(const GameEvent& event)
{
    if (!event.param["result"].toBool()) {
        // Or the bar would wait for ever.
        m_ClubLoading->OnLoaded();
        return;
    }
    const QString userId = event.param["userID"].text();
    if (isOwnUser(userId))
        return leaveClubForLobby();
    if (m_Model->IsAdmin()) {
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

void ClubSystem::OnChangeMind(const GameEvent& event)
{
    if (!event.param["result"].toBool() || !m_CurrentClub)
        return;
    if (const auto member = m_CurrentClub->GetClubMemberInfo(event.param["userID"].text())) {
        member->comment = event.param["comment"].text();
        m_ClubProfilePage->OnCommentChanged(*member);
    }
}

// Donations

void ClubSystem::OnClickDonation(int steps)
{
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
    if (m_Server)
        m_Server->GetDonationNextTime(userId);
}

void ClubSystem::OnServerDonation(const GameEvent& event)
{
    const bool result = event.param["result"].toBool();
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
    for (const Ref<UIClubMember>& row : m_ClubChatView->ClubMembers()) {
        if (!row || !row->MemberVO || row->MemberVO->user_id != userId)
            continue;
        ClubMemberVO& member = *row->MemberVO;
        if (changes.contains("donation"))
            member.donation = qint64(changes["donation"].toDouble());
        if (changes.contains("today_donation"))
            member.today_donation = changes["today_donation"].toInt();
        if (changes.contains("league_points"))
            member.league_points = qint64(changes["league_points"].toDouble());
        row->UpdateDonation();
        row->UpdateLeaguePoints();
        break;
    }
    if (!isOwnUser(userId) || !m_Model->CurrentClub || !m_Model->CurrentClub->Self)
        return;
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
    if (result && m_CurrentClub) {
        m_CurrentClub->des = reply["describe"].text();
        m_CurrentClub->symbol_id = reply["symbol_id"].toInt();
        m_CurrentClub->guard_days = reply["guard_days"].toInt();
        m_CurrentClub->type = reply["join_type"].toInt();
        m_ClubChatView->UpdateInfo();
    } else if (!result) {
        const QString message = reply["message"].text();
        ShowErrorPopup(message);
        QA::Log("update club info failed: " + message);
    }
    if (m_ClubSettngPage)
        m_ClubSettngPage->UpdateInfo(result);
}

void ClubSystem::OnCheckJoinClub(const GameEvent& event)
{
    m_Server->CheckRequest(event.param["userID"].text(), Value(event.param["isAgree"].text()).toBool());
}

void ClubSystem::OnServerCheckRequest(const GameEvent& event)
{
    const Dict& reply = event.param;
    if (reply["result"].toBool()) {
        const auto member = recordOf<std::shared_ptr<ClubMemberVO>>(event, "memberInfo");
        if (isOwnUser(member->user_id) || !m_Model->CurrentClub)
            return;
        m_Model->AddMemebr(member);
        m_ClubChatView->AddMember(member, m_ClubProfilePage);
        UpdateCloseButton();
        return;
    }
    if (m_Model->IsAdmin() && reply["message"].text() == "alreadyJoinedClub")
        ShowErrorPopup(reply["message"].text());
}

void ClubSystem::OnServerConfirmRequest(const GameEvent& event)
{
    if (!event.param["result"].toBool())
        return ShowErrorPopup(event.param["message"].text());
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
    m_IsRoom = isRoom;
    m_UIClubIconList->setActive(true);
    m_UIClubIconList->InitIconSettingData(ClubModel::ClubIconSettingData);
    const QPointF at =
        anchor ? anchor->mapToItem(m_UIClubIconList->item()->parentItem(), QPointF(0, anchor->height() + 20))
               : QPointF();
    m_UIClubIconList->Init(m_ClubIconData->GetClubIconList(), at.x(), at.y(), 0);
}

void ClubSystem::OnSelectClubIcon(const GameEvent& event)
{
    m_SelectClubIconId = event.param["clubIconId"].toInt();
    m_CreateViewClubIcon->setSprite(m_ClubIconData->GetSpriteVoById(m_SelectClubIconId).m_Sprite);
}

void ClubSystem::OnBuyClubIcon(const GameEvent& event)
{
    const IconSettingVo* price = ClubModel::ClubIconSettingData->GetSettingVo(event.param["clubIconId"].toInt());
    if (!price)
        return;
    if (!isShortOf(*price))
        m_Server->BuyClubIcon(price->IconId, m_IsRoom);
}

bool ClubSystem::isShortOf(const IconSettingVo& price)
{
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
        ShowErrorPopup(message);
        QA::Log("OnBuyClubIcon: " + message);
        return;
    }
    ClubModel::ClubIconSettingData->BuySuccess(event.param["iconId"].toInt());
}

// Shared

QString ClubSystem::GetInviteTypeText(int type)
{
    if (type == int(ClubVO::InviteType::Invite))
        return Localization::Localize("Club_JoinClubType_Invite");
    return Localization::Localize("Club_JoinClubType_Join");
}

void ClubSystem::SetButtonState(Button* button, bool interactable)
{
    button->setInteractable(interactable);
}

void ClubSystem::ShowErrorPopup(const QString& message)
{
    ComPopupUtils::AddTextDialoguePopup("ERROR", message, "bonus_link_error_button", true, false);
}

#include "moc_ClubSystem.cpp"
