#pragma once

#include "clubs/model/ClubVO.h"
#include "engine/Engine.h"

#include <deque>

class Animator;
class Button;
class ClubChatEmotions;
class ClubChatMessageData;
class ClubChatMessageVO;
class ClubMemberVO;
class ClubVO;
class GameEvent;
class Image;
class InputField;
class Label;
class ScrollView;
class SocialUserPictureQueue;
class SpriteData;
class UIChatEmotionsListView;
class UIClubEventPage;
class UIClubMember;
class UIClubProfilePage;
class UIClubTutorialLeaguePoint;

/// A small panel of tips, put beside the button that asked for it.
class UIClubChatInfoTips : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Content) = nullptr;
    WIRED_OPTIONAL(Label*, m_Text01) = nullptr;
    WIRED_OPTIONAL(Label*, m_Text02) = nullptr;
    WIRED_OPTIONAL(Label*, m_Text03) = nullptr;

    WIRED_OPTIONAL(Image*, m_Image01) = nullptr;

    void SetPosition(QQuickItem* target, double x, double y, double z);
    void SetText01(const QString& text);
    void SetText02(const QString& text);
    void SetText03(const QString& text);
    void SetImage01(const Sprite& sprite);
    Q_INVOKABLE void Close() { setActive(false); }
};

/// The club's room: the header with its level, name, icon, category, join type, donations and league points; the
/// members; and the chat, whose history is shown a page at a time as the player pulls it down past its top.
class UIClubChatView : public Behaviour {
    Q_OBJECT

public:
    enum class EPresetMsgType { Congrats = 1, Greetings, Other1, Other2, Other3, Other4, Other5 };

    static constexpr int ONE_PAGE_MEMBER_AMOUNT = 8;

    WIRED(Label*, m_ClubLevel) = nullptr;
    WIRED(Image*, m_LevelBar) = nullptr;
    WIRED(Image*, m_ClubIcon) = nullptr;
    WIRED(Image*, m_ClubCategoryIcon) = nullptr;
    WIRED(Label*, m_ClubName) = nullptr;
    WIRED(Label*, m_InviteType) = nullptr;
    WIRED(Label*, m_TextDonateCoins) = nullptr;
    WIRED(Label*, m_TextLeaguePoints) = nullptr;
    WIRED(ScrollView*, m_MembersScroll) = nullptr;
    WIRED(QQuickItem*, m_MembersParent) = nullptr;
    WIRED(Template, m_MemberTemplate);
    WIRED(QQuickItem*, m_MessageParent) = nullptr;
    WIRED(ScrollView*, m_MessageScroll) = nullptr;
    WIRED(InputField*, m_ChatInputField) = nullptr;
    WIRED(Button*, m_GreetingsBtn) = nullptr;
    WIRED(Button*, m_CongratsBtn) = nullptr;
    WIRED(Template, m_ActivityMessagePrefab);
    WIRED(Template, m_SeansonEndMessagePrefab);
    WIRED(Template, m_CategoryChangedMessagePrefab);
    WIRED(Template, m_PackageMessagePrefab);
    WIRED(Template, m_LevelUpMessagePrefab);
    WIRED(Template, m_LeftMessagePrefab);
    WIRED(Template, m_RightMessagePrefab);
    WIRED(Template, m_TextMessagePrefab);
    WIRED(Template, m_DescriptionMessagePrefab);
    WIRED(Template, m_GlobalMessagePrefab);
    WIRED(Template, m_RequestMessagePrefab);
    WIRED(int, m_OnceLoadMessagesAmount) = 50;
    WIRED(Button*, m_ChatBtn) = nullptr;
    WIRED(Button*, m_FoldBtn) = nullptr;
    /// "fold", "noFold", "openChat" and "closeChat"; none of them hides the message list.
    WIRED(Animator*, m_ImageMainAnimator) = nullptr;
    WIRED(Button*, m_ClubInfoIBtn) = nullptr;
    WIRED(Button*, m_DonationIBtn) = nullptr;
    WIRED(Button*, m_LeagueIBtn) = nullptr;
    WIRED(UIClubChatInfoTips*, m_ClubInfoTips) = nullptr;
    WIRED(UIClubChatInfoTips*, m_DonationInfoTips) = nullptr;
    WIRED(UIClubChatInfoTips*, m_LeagueInfoTips) = nullptr;
    /// Usable only while the club has a level above its own; the template binds it to the donation page.
    WIRED(Button*, m_OpenDonationButton) = nullptr;
    /// The leader's; it shows and hides the settings form.
    WIRED(Button*, m_SettingBtn) = nullptr;
    WIRED(QQuickItem*, m_SettingPopup) = nullptr;
    WIRED(Template, m_LeftEmotionMessagePrefab);
    WIRED(Template, m_RightEmotionMessagePrefab);
    /// The emotions this phone knows, and the list to send them from, which the emotion button shows and hides.
    WIRED(ClubChatEmotions*, m_EmotionData) = nullptr;
    WIRED(UIChatEmotionsListView*, m_EmtionsListView) = nullptr;
    WIRED(Button*, m_EmotionBtn) = nullptr;
    /// Not usable while the club has no events; the events page is found under the view.
    WIRED(Button*, m_OpenEventButton) = nullptr;
    /// Points at the player's own row the first times the room is seen.
    WIRED(UIClubTutorialLeaguePoint*, m_TutorialLeaguePoint) = nullptr;

    void Show(const std::shared_ptr<ClubVO>& club, UIClubProfilePage* profilePage, const List<ClubEventVO>& events,
              const std::shared_ptr<ClubChatMessageData>& history);
    void SetLevelsInfo();
    void UpdateInfo();
    void AddMessageList(const std::shared_ptr<ClubChatMessageData>& pushed);
    void AddMember(const std::shared_ptr<ClubMemberVO>& member, UIClubProfilePage* profilePage);
    void RemoveMember(const QString& userId);
    void OnUpdateMemberOnlineState(const QString& userId);
    /// Makes the view of one message, at the bottom or at the top; gives the message's own view, if any.
    QQuickItem* CreateMessage(const std::shared_ptr<ClubChatMessageVO>& message, bool atTop);
    /// Builds the next older page, if there is one.
    void LoadOlderPage();
    Q_INVOKABLE void SendPresetMessage(int type);
    Q_INVOKABLE void OnClickFold();
    Q_INVOKABLE void OnClickChat();
    Q_INVOKABLE void OpenEventPage();
    bool isFolded() const { return viewIsFold; }
    bool isChatOpen() const { return chatIsOpen; }

    std::shared_ptr<::ClubVO> ClubVO;
    SpriteData* m_ClubIconData = nullptr;
    SpriteData* m_CategoryIconData = nullptr;
    const List<Ref<UIClubMember>>& ClubMembers() const { return m_ClubMembers; }
    int messagePosition() const { return m_ChatMessagePos; }
    int messageCount() const { return m_ChatMessages.count(); }
    /// Whether views are still waiting to be made.
    bool isBuilding() const { return !m_Queue.empty(); }
    const List<ClubEventVO>& events() const { return m_EventVOs; }

private:
    struct Job {
        std::shared_ptr<ClubChatMessageVO> message;
        bool atTop;
    };

    void onCreate() override;
    void onDestroy() override;
    void OnEndEdit(const QString& text);
    void OnReceiveChatMessage(const GameEvent& event);
    void OnRoomUpdate(const GameEvent& event);
    void OnScroll();
    void showMember(UIClubMember& row, const std::shared_ptr<ClubMemberVO>& member, UIClubProfilePage* page);
    UIClubMember* rowOf(const QString& userId) const;
    void highlightOwnRow();
    void enqueue(std::vector<Job> jobs);
    Task build();
    Template templateFor(const ClubChatMessageVO& message) const;
    void send(const QString& text);
    void showClubTips();
    void showDonationTips();
    void showLeagueTips();
    void openTips(UIClubChatInfoTips& tips, Button& button);
    void showEvents(const List<ClubEventVO>& events);
    /// The page that the scene was opened for, once the room's own guides have been read.
    void openRequestedPage();

    List<Ref<UIClubMember>> m_ClubMembers;
    List<std::shared_ptr<ClubChatMessageVO>> m_ChatMessages;
    int m_ChatMessagePos = 0;
    std::deque<Job> m_Queue;
    TaskHandle m_Builder;
    QStringList m_PresetMsgCongratsKey;
    QStringList m_PresetMsgGreetingsKey;
    Ref<SocialUserPictureQueue> m_PictureQueue;
    bool viewIsFold = false;
    bool chatIsOpen = false;
    double m_coinsToPointsRate = 0;
    List<ClubEventVO> m_EventVOs;
    UIClubEventPage* m_ClubEventPage = nullptr;
    double m_LevelCoinsMulti = 1;

public:
    void setCoinsToPointsRate(double rate) { m_coinsToPointsRate = rate; }
    void setLevelCoinsMulti(double multiplier) { m_LevelCoinsMulti = multiplier; }
};
