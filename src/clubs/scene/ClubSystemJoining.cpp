// The club scene without a club: the list of clubs, a search, a club's details, joining and founding one.
#include "clubs/scene/ClubSystem.h"

#include "backend/SocialImpl.h"
#include "clubs/chat/UIClubChatView.h"
#include "clubs/connection/SFSClub.h"
#include "clubs/help/UIClubTutorial.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/icons/UIClubIconList.h"
#include "clubs/join/UIClubBtn.h"
#include "clubs/join/UIJoinClubView.h"
#include "clubs/members/UIClubProfilePage.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "clubs/scene/ClubChoice.h"
#include "clubs/scene/ClubLoading.h"
#include "clubs/scene/ClubSceneEvents.h"
#include "clubs/season/UIClubSeasonPage.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

using ClubScene::isLate;
using ClubScene::isListRefused;
using ClubScene::lowBalance;
using ClubScene::recordOf;

// Without a club

void ClubSystem::OnServerJoinZone(const GameEvent& event)
{
    // This reply decides what the scene shows next. A player without a club gets the list screen,
    // while for a member only the shared data is stored here. The create price and guard days are
    // read first because InitView prints both.
    const Dict& joined = event.param;
    m_IsMember = joined["isMember"].toBool();
    m_CreateCost = joined["createCoins"].toInt();
    // A reply without this key keeps the guard days known before. The icon settings and purchases
    // further down are treated the same way.
    if (joined.contains("guardDays"))
        m_GuardDays = recordOf<List<int>>(event, "guardDays");
    ClubModel::ClubLevelVOs = recordOf<List<ClubLevelVO>>(event, "clubLevels");
    if (!m_IsMember) {
        // A list already held by the model opens the screen at once. Otherwise the screen waits
        // for the request, and OnGetClubList opens it.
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
    // Comes last because it replays the purchased ids on the setting objects. A price setting that
    // has just been replaced would otherwise not be told of the icons already owned.
    InitIconPurchaseData();
}

void ClubSystem::InitIconPurchaseData()
{
    // Each owned id goes through the same BuySuccess call as a purchase made during the visit.
    // With an empty list the index starts at -1 and the setting object is not touched.
    for (int index = ClubModel::PurchasedClubIcons.count() - 1; index >= 0; --index)
        ClubModel::ClubIconSettingData->BuySuccess(ClubModel::PurchasedClubIcons[index]);
    for (int index = ClubModel::PurchasedClubEmotions.count() - 1; index >= 0; --index)
        ClubModel::ClubEmotionSettingData->BuySuccess(ClubModel::PurchasedClubEmotions[index]);
}

void ClubSystem::OnGetClubList(const GameEvent& event)
{
    // Four cases are told apart here. A late refusal is logged, a refusal in time opens the screen
    // and shows a popup, a late list refreshes the buttons, and a list in time opens the screen.
    if (isListRefused(event) && isLate(event)) {
        // Told already when it was given up; the screen has gone on since.
        QA::Log("A club list given up was refused: " + event.param["message"].text());
        return;
    }
    if (isListRefused(event)) {
        // The screen still opens, with the clubs kept from before, if any.
        m_ClubVOs = m_Model->ClubVOs;
        InitView();
        return ShowErrorPopup(event.param["message"].text());
    }
    // The model keeps the full list apart from m_ClubVOs, which holds what is shown. That lets
    // ClickToSearch return from a search result without asking the server again.
    m_Model->ClubVOs = recordOf<List<std::shared_ptr<ClubVO>>>(event, "clubList");
    if (isLate(event)) {
        // The screen stands already: it takes the clubs, whatever the player is doing on it.
        if (!m_IsMember) {
            // InitView is not called here, as it would switch back to the join tab, reset the
            // chosen icon and hide an open club page.
            m_ClubVOs = m_Model->ClubVOs;
            UpdateClubList();
        }
        return;
    }
    m_ClubVOs = m_Model->ClubVOs;
    InitView();
}

void ClubSystem::InitView()
{
    // Puts the whole screen into its starting state, so whatever was chosen on the create form
    // before is replaced.
    m_ClubLoading->OnLoaded();
    m_ClubChatView->setActive(false);
    Scene::setActive(m_JoinOrCreateView, true);
    ShowJoinView();
    UpdateClubList();

    QStringList days;
    for (const int guardDays : m_GuardDays)
        days.append(Utils::FormatDays(guardDays));
    // The choices stand in the order of m_GuardDays, because CreateClub uses the chosen page as an
    // index into that list.
    m_GuardDay->setTexts(days);
    // This order matters to CreateClub, which sends the page plus one: the first choice goes out
    // as 1 and the second as 2.
    m_InviteType->setTexts(
        {GetInviteTypeText(int(ClubVO::InviteType::Join)), GetInviteTypeText(int(ClubVO::InviteType::Invite))});

    // The form's picture and the id that will be sent come from the same sprite, so a club can be
    // founded without opening the icon chooser.
    const SpriteData::SpriteVo first = m_ClubIconData->GetSpriteVoByIndex(0);
    m_CreateViewClubIcon->setSprite(first.m_Sprite);
    m_SelectClubIconId = first.m_Id;
    m_CreateClubText->setPlainText(
        Localization::Localize("Club_CreateClubBtnText").replace("[number]", Utils::FormatLongNumber(m_CreateCost)));
    m_UIJoinClubView->setActive(false);
}

void ClubSystem::ShowJoinView()
{
    // The tab on show takes no taps and lies above the other one.
    m_JoinTabBtn->setInteractable(false);
    m_CreateTabBtn->setInteractable(true);
    m_JoinTabBtn->setZ(1);
    m_CreateTabBtn->setZ(0);
    Scene::setActive(m_JoinView, true);
    Scene::setActive(m_CreateView, false);
}

void ClubSystem::ShowCreateView()
{
    // Sets the same six properties as ShowJoinView with the values swapped, so either method can
    // be called from any state.
    m_CreateTabBtn->setInteractable(false);
    m_JoinTabBtn->setInteractable(true);
    m_CreateTabBtn->setZ(1);
    m_JoinTabBtn->setZ(0);
    Scene::setActive(m_CreateView, true);
    Scene::setActive(m_JoinView, false);
}

void ClubSystem::UpdateClubList()
{
    // Buttons are kept and reused. With ten buttons and three clubs, all ten are hidden first and
    // then the first three are filled and shown again.
    for (const Ref<UIClubBtn>& button : m_ClubBtns)
        button->setActive(false);
    for (int index = 0; index < m_ClubVOs.count(); ++index) {
        // The list grows by one button at a time, so the new button always lands at this index.
        if (m_ClubBtns.count() <= index) {
            auto* button = m_ClubBtnTemplate.instantiate<UIClubBtn>(m_ClubListParent);
            // The action is set once, when the button is made, and receives the club as an
            // argument. Reusing the button for another club needs no new action.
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
    // Clearing the field brings the full list back without a request. If that list is shown
    // already, the empty text falls through to the length check and is merely logged.
    if (text.isEmpty() && m_ClubVOs != m_Model->ClubVOs) {
        m_ClubVOs = m_Model->ClubVOs;
        UpdateClubList();
        return;
    }
    // Lengths 2 and 15 are still searched for, 1 and 16 are not.
    if (text.size() < CLUB_NAME_MIN_LENGTH || text.size() > CLUB_NAME_MAX_LENGTH) {
        QA::Log("input string too short or too long!");
        return;
    }
    m_Server->SearchClub({{"name", text}});
    m_ClubLoading->StartLoad();
}

void ClubSystem::OnSearchClub(const GameEvent& event)
{
    // A search given up was told as such, and a later one may be out.
    if (isLate(event))
        return;
    // Ends the loading started by ClickToSearch, for a refusal as well as for a result.
    m_ClubLoading->OnLoaded();
    if (isListRefused(event))
        return ShowErrorPopup(event.param["message"].text());
    // The result replaces the shown list and leaves the model's list alone.
    m_ClubVOs = recordOf<List<std::shared_ptr<ClubVO>>>(event, "clubList");
    UpdateClubList();
}

void ClubSystem::ShowClubDetail(const std::shared_ptr<ClubVO>& club)
{
    // The club's page does not open yet. OnGetMembers opens it once the members have come.
    m_ClubLoading->StartLoad();
    m_Server->CallGetMembers(club->id);
    // The icon is handed over now, while the club is at hand, because OnGetMembers passes no
    // sprite to the page.
    m_UIJoinClubView->SetClubIcon(m_ClubIconData->GetSpriteVoById(club->symbol_id).m_Sprite);
}

void ClubSystem::OnGetMembers(const GameEvent& event)
{
    if (isLate(event))
        return;
    m_ClubLoading->OnLoaded();
    if (isListRefused(event))
        return ShowErrorPopup(event.param["message"].text());
    const qint64 clubId = event.param["club_id"].toLong();
    // The list may have changed since the request, for instance through a search. A club that is
    // no longer shown opens no page.
    const auto shown = m_ClubVOs.firstWhere([&](const std::shared_ptr<ClubVO>& club) { return club->id == clubId; });
    if (!shown)
        return;
    const auto members = recordOf<ClubVO::MemberList>(event, "members");
    // An answer without members or without the club's record is taken to mean that the club is
    // gone, and its button is removed.
    if (members.empty() || !event.param.contains("club")) {
        removeShownClub(clubId);
        return;
    }
    // The record is updated in place. When the shown list came from the model, both lists hold
    // this same object and both see the change.
    shown->UpdateData(*recordOf<std::shared_ptr<ClubVO>>(event, "club"));
    shown->SetMembers(members);
    UpdateClubList();
    Scene::setActive(m_JoinOrCreateView, false);
    m_UIJoinClubView->setActive(true);
    m_UIJoinClubView->Show(shown);
}

void ClubSystem::removeShownClub(qint64 clubId)
{
    // Both lists must lose the club. If the model's list kept it, clearing a search would bring it
    // back.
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
    // Only refusals are dropped for being late. A late success still goes on below, because the
    // player has joined all the same.
    if (!reply["result"].toBool() && isLate(event)) {
        QA::Log("A join given up was refused: " + reply["message"].text());
        return;
    }
    if (!reply["result"].toBool()) {
        m_ClubLoading->OnLoaded();
        // The club has vanished since the list was fetched, so its button goes as well.
        if (reply["message"].text() == "clubNotExist")
            removeShownClub(reply["club_id"].toLong());
        ShowErrorPopup(reply["message"].text());
        return;
    }
    // The club has been asked but the player is not in it yet, so m_IsMember stays as it is. When
    // the answer is late, the loading is left alone, since it may belong to a newer request.
    if (reply["isRequest"].toBool()) {
        if (!isLate(event))
            m_ClubLoading->OnLoaded();
        m_UIJoinClubView->OnRequestSent(reply["club_id"].toLong());
        return;
    }
    const auto member = recordOf<std::shared_ptr<ClubMemberVO>>(event, "memberInfo");
    // The event also tells of other players joining the player's own club. They are added to the
    // model and the chat view, which needs a current club.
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
    // One create at a time: a second would find the player already in the first one's club.
    if (m_Creating)
        return;
    // The checks on coins and name come before m_Creating is set, so a create that fails here
    // leaves the button usable.
    if (Storage::GetInstance().Coins() < m_CreateCost)
        return lowBalance("coin", "create_club");
    const QString name = m_ClubName->text();
    if (name.size() < CLUB_NAME_MIN_LENGTH || name.size() > CLUB_NAME_MAX_LENGTH) {
        m_ClubNameIBtn->click();
        return;
    }
    const int page = m_GuardDay->page();
    // A page outside the list sends 0. With guard days of 7 and 14, page 1 sends 14, while page 2
    // or -1 sends 0.
    const int guardDays = page >= 0 && page < m_GuardDays.count() ? m_GuardDays[page] : 0;
    // The number is kept to recognise the answer: OnServerCreateClub compares it with the reply's
    // "create".
    m_Creating = m_Server->CreateClub({{"name", name},
                                       {"symbol_id", m_SelectClubIconId},
                                       {"describe", m_ClubDesc->text()},
                                       {"guard_days", guardDays},
                                       {"type", m_InviteType->page() + 1}});
    m_CreateClubBtn->setInteractable(false);
}

void ClubSystem::OnCreateUnanswered(const GameEvent&)
{
    // A lost line answers nothing more; a create that is not out has nothing to free. One that is merely late keeps
    // its button until its answer or its time-out.
    if (!std::exchange(m_Creating, 0))
        return;
    // The exchange has already set m_Creating to 0, so CreateClub accepts a new try as soon as the
    // button works again.
    m_CreateClubBtn->setInteractable(true);
}

void ClubSystem::CheckClubName(const QString& text)
{
    // Applies the same limits as CreateClub but holds nothing back, since CreateClub checks the
    // name again itself.
    if (text.isEmpty() || text.size() < CLUB_NAME_MIN_LENGTH || text.size() > CLUB_NAME_MAX_LENGTH)
        m_ClubNameIBtn->click();
}

void ClubSystem::OnServerCreateClub(const GameEvent& event)
{
    const bool isMade = event.param["result"].toBool();
    // Only the create that the button waits for frees it, or a club made by any of them. A create given up at its
    // time-out and answered late is that create's outcome all the same: made, its club is joined; refused, its refusal
    // is about a name that may no longer be in the field, and is not shown.
    const bool isGivenUp = isLate(event);
    // With create 5 out, a refusal of 5 frees the button and a refusal of 4 does not, while a club
    // made by either one does.
    if (isMade || (!isGivenUp && event.param["create"].toInt() == m_Creating)) {
        m_Creating = 0;
        m_CreateClubBtn->setInteractable(true);
    }
    if (isMade) {
        m_IsMember = true;
        // Founding a club has a price in coins, so the displays of the balance are told.
        Events::instance().Raise(CommonUpdateCoins());
        SocialEngine::instance->server->CallGetClubSeasonData();
        return;
    }
    const QString message = event.param["message"].text();
    QA::Log("OnServerCreateClub: " + message);
    // A create carried out late finds the player in the club that another create made.
    if (isGivenUp || m_IsMember)
        return;
    ShowErrorPopup(message);
}
