#pragma once

#include "engine/Engine.h"

class Button;
class ClubChoice;
class ClubLoading;
class ClubModel;
class ClubVO;
class InputField;
class Label;
class Image;
class SFSClub;
class SpriteData;
class UIClubChatInfoTips;
class UIClubChatView;
class UIClubIconList;
class UIClubProfilePage;
class UIJoinClubView;
class UIClubBtn;
class UIClubTutorial;
class UIDonationPage;
class UIClubSetting;
class UIClubSeasonEntry;
class GameEvent;
struct IconSettingVo;

/// The controller of the club scene. It opens the club connection of this visit, shows the join-or-create screen to a
/// player without a club and the club's room to a member, turns the pages' actions into club requests, and applies
/// every reply to the club model and the pages.
class ClubSystem : public Behaviour {
    Q_OBJECT

public:
    static constexpr int CLUB_NAME_MIN_LENGTH = 2;
    static constexpr int CLUB_NAME_MAX_LENGTH = 15;

    WIRED(QQuickItem*, m_JoinOrCreateView) = nullptr;
    WIRED(Button*, m_JoinTabBtn) = nullptr;
    WIRED(Button*, m_CreateTabBtn) = nullptr;
    WIRED(QQuickItem*, m_JoinView) = nullptr;
    WIRED(QQuickItem*, m_CreateView) = nullptr;
    WIRED(InputField*, m_SearchClub) = nullptr;
    WIRED(QQuickItem*, m_ClubListParent) = nullptr;
    WIRED(Template, m_ClubBtnTemplate);
    WIRED(InputField*, m_ClubName) = nullptr;
    WIRED(Button*, m_ClubNameIBtn) = nullptr;
    WIRED(InputField*, m_ClubDesc) = nullptr;
    WIRED(Image*, m_CreateViewClubIcon) = nullptr;
    WIRED(ClubChoice*, m_GuardDay) = nullptr;
    WIRED(ClubChoice*, m_InviteType) = nullptr;
    WIRED(Button*, m_CreateClubBtn) = nullptr;
    WIRED(Label*, m_CreateClubText) = nullptr;
    WIRED(UIClubChatView*, m_ClubChatView) = nullptr;
    WIRED(UIJoinClubView*, m_UIJoinClubView) = nullptr;
    WIRED(UIClubProfilePage*, m_ClubProfilePage) = nullptr;
    WIRED(UIClubTutorial*, m_ClubWelcome) = nullptr;
    WIRED(UIClubIconList*, m_UIClubIconList) = nullptr;
    WIRED(SpriteData*, m_ClubIconData) = nullptr;
    WIRED(SpriteData*, m_CategoryIconData) = nullptr;
    WIRED(Button*, m_CloseBtn) = nullptr;
    WIRED(Button*, m_ExitBtn) = nullptr;
    WIRED(ClubLoading*, m_ClubLoading) = nullptr;
    /// The small tip panel that a control of the scene puts under itself.
    WIRED_OPTIONAL(UIClubChatInfoTips*, m_InfoTips) = nullptr;

    Q_INVOKABLE void ShowJoinView();
    Q_INVOKABLE void ShowCreateView();
    Q_INVOKABLE void CreateClub();
    Q_INVOKABLE void ClickToSearch(const QString& text);
    Q_INVOKABLE void CheckClubName(const QString& text);
    Q_INVOKABLE void OnClickExitBtn();
    Q_INVOKABLE void OnClickCloseBtn();
    /// Opens the icon chooser for the create form.
    Q_INVOKABLE void ClickSettingSymbol(QQuickItem* anchor);
    /// Opens it for the club's settings.
    Q_INVOKABLE void OnRoomClickSettingSymbol(QQuickItem* anchor);

    void ShowClubDetail(const std::shared_ptr<ClubVO>& club);
    void JoinClub(const std::shared_ptr<ClubVO>& club);
    void KickMember(const QString& userId);
    void ChangeMind(const QString& comment);
    void ClickToExitClub();
    void OnClickDonation(int steps);
    void GetDonationNextTime(int userId);
    void UpdateClub(const Dict& settings);

    static QString GetInviteTypeText(int type);
    /// Puts the text of the key into the tip panel.
    Q_INVOKABLE void InitTips(const QString& key);
    /// Puts the tip panel under the control and shows it. Declared after the key's, so that a script handing over an
    /// item reaches this one.
    Q_INVOKABLE void InitTips(QQuickItem* anchor);
    static void SetButtonState(Button* button, bool interactable);
    static void ShowErrorPopup(const QString& message);

    SFSClub* server() const { return m_Server.get(); }
    bool isMember() const { return m_IsMember; }
    const List<std::shared_ptr<ClubVO>>& shownClubs() const { return m_ClubVOs; }

private:
    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;
    void onDestroy() override;

    template <class Event> void listen(void (ClubSystem::*handler)(const GameEvent&));
    void Connect();
    void ReturnToLobby();
    /// Closes the pages that still have something to send, before the line closes.
    void ClosePages();
    void InitView();
    void UpdateClubList();
    void UpdateCloseButton();
    void InitIconPurchaseData();
    void removeShownClub(qint64 clubId);
    bool isOwnUser(const QString& userId) const;

    void OnGetClubList(const GameEvent& event);
    void OnSearchClub(const GameEvent& event);
    void OnGetMembers(const GameEvent& event);
    void OnServerJoinZone(const GameEvent& event);
    void OnServerJoinRoom(const GameEvent& event);
    void OnServerCreateClub(const GameEvent& event);
    /// The line was lost: a create still out frees its button.
    void OnCreateUnanswered(const GameEvent& event);
    void OnSendChatMessage(const GameEvent& event);
    void OnJoinClub(const GameEvent& event);
    void OnExitClub(const GameEvent& event);
    void OnKickMember(const GameEvent& event);
    void OnServerCheckRequest(const GameEvent& event);
    void OnServerConfirmRequest(const GameEvent& event);
    void OnReceiveTimelyChatMessage(const GameEvent& event);
    void CollectMessage(const GameEvent& event);
    void OnCollectMessage(const GameEvent& event);
    void OnCheckJoinClub(const GameEvent& event);
    void OnUpdateSeasonInfo(const GameEvent& event);
    void TryUpdateSeasonInfo(const GameEvent& event);
    void OnSelectClubIcon(const GameEvent& event);
    void OnBuyClubIcon(const GameEvent& event);
    void OnBuyClubIconSuccess(const GameEvent& event);
    void OnBuyEmotion(const GameEvent& event);
    void OnBuyClubEmotionSuccess(const GameEvent& event);
    /// Raises the low-balance event when the player has too few coins or chips for the price.
    static bool isShortOf(const IconSettingVo& price);
    void OnUserEnterRoom(const GameEvent& event);
    void OnUserExitRoom(const GameEvent& event);
    void markPresence(const QString& userId, bool isOnline);
    void OnChangeMind(const GameEvent& event);
    void OnServerDonation(const GameEvent& event);
    void OnServerUserUpdate(const GameEvent& event);
    void OnUpdateClubEvent(const GameEvent& event);
    void openIconChooser(QQuickItem* anchor, bool isRoom);
    void leaveClubForLobby();

    std::unique_ptr<SFSClub> m_Server;
    std::shared_ptr<ClubModel> m_Model;
    bool m_IsMember = false;
    /// The number of the create that is out and unanswered, whose button waits for it; 0 when none is.
    int m_Creating = 0;
    std::shared_ptr<ClubVO> m_CurrentClub;
    List<std::shared_ptr<ClubVO>> m_ClubVOs;
    List<Ref<UIClubBtn>> m_ClubBtns;
    int m_CreateCost = 0;
    List<int> m_GuardDays;
    int m_SelectClubIconId = 0;
    bool m_IsRoom = false;
    Ref<UIDonationPage> m_DonationPage;
    Ref<UIClubSetting> m_ClubSettngPage;
    Ref<UIClubSeasonEntry> m_SeasonEntry;
};
