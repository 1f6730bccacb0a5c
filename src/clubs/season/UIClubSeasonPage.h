// The club season: the button and countdown in the club's room, and the season's page with its categories, its
// ranking of the clubs in the player's category and its rewards by rank.
#pragma once

#include "clubs/chat/UIClubChatView.h"

class Button;
class CategoryVO;
class ClubSeasonVO;
class ClubSeasonRankRewardInfo;
class Image;
class Label;
class RankVO;
class ScrollView;
class SpriteData;
class UIClubBtn;
class UIClubTutorial;
class UIClubTutorialSeasonPage;

/// One category of the season's strip: its picture and its number of clubs, lit while it is the player's.
class UIClubSeasonCategory : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Icon) = nullptr;
    WIRED(Label*, m_Text) = nullptr;
    WIRED(QQuickItem*, m_LightBG) = nullptr;

    void Init(const CategoryVO& category, const Sprite& icon);
    void OnSelected();
    void CancelSelected();
    bool Selected = false;

private:
    void onCreate() override;
};

/// One range of ranks and its reward.
class ClubSeasonRankRewardInfo : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_RankText) = nullptr;
    WIRED(Label*, m_RewardText) = nullptr;

    void Init(const RankVO& rank);
};

/// The tip box of the season's rewards: every range beside its reward.
class UIClubSeasonRewardInfoTips : public UIClubChatInfoTips {
    Q_OBJECT

public:
    WIRED(List<Label*>, m_TextList01);
    WIRED(List<Label*>, m_TextList02);

    void SetTextList01(const QStringList& texts) { showTexts(m_TextList01, texts); }
    void SetTextList02(const QStringList& texts) { showTexts(m_TextList02, texts); }

private:
    static void showTexts(const List<Ref<Label>>& fields, const QStringList& texts);
};

/// The season's page: the categories, the time left, the clubs of the player's category by rank with the player's
/// own lit up, and the rewards.
class UIClubSeasonPage : public Behaviour {
    Q_OBJECT

public:
    static constexpr int ONE_PAGE_CateGory_AMOUNT = 4;
    static constexpr int ONE_PAGE_MEMBER_AMOUNT = 3;

    WIRED(ScrollView*, m_CategoryScroll) = nullptr;
    WIRED(Label*, m_TimerText) = nullptr;
    WIRED(Template, m_ClubObj);
    WIRED(QQuickItem*, m_ClubParent) = nullptr;
    WIRED(Template, m_RankRewardObj);
    WIRED(QQuickItem*, m_RankInfoParent) = nullptr;
    WIRED(ScrollView*, m_ClubScroll) = nullptr;
    WIRED(UIClubChatInfoTips*, m_SeasonBtnInfoTips) = nullptr;
    WIRED(UIClubSeasonRewardInfoTips*, m_SeasonRewardInfoTips) = nullptr;
    WIRED(UIClubTutorialSeasonPage*, m_Tutorial) = nullptr;
    WIRED(QQuickItem*, m_Reward) = nullptr;
    /// Opens the reward tips.
    WIRED(Button*, m_RewardInfoBtn) = nullptr;

    /// Fills the page from the season; called at every opening, after both icon tables are given.
    void Init(const std::shared_ptr<ClubSeasonVO>& season);

    std::shared_ptr<ClubSeasonVO> ClubSeasonVo;
    SpriteData* m_ClubIconData = nullptr;
    SpriteData* m_CategoryIconData = nullptr;
    int categoryIndex() const { return m_CategoryIndex; }
    const List<Ref<UIClubBtn>>& clubRows() const { return m_ClubBtns; }
    const List<Ref<ClubSeasonRankRewardInfo>>& rewardRows() const { return m_SeasonRankInfos; }
    UIClubBtn* myClubRow() const { return m_MyClubBtn.get(); }

private:
    void onCreate() override;
    void onDestroy() override;
    void showCategories();
    void showClubs();
    void showRewards();
    void UpdateTimer();
    void HighLightMyClub();
    void showSeasonTip();

    List<Ref<UIClubSeasonCategory>> m_Categories;
    List<Ref<UIClubBtn>> m_ClubBtns;
    List<Ref<ClubSeasonRankRewardInfo>> m_SeasonRankInfos;
    Ref<UIClubSeasonCategory> m_CurrentCategory;
    int m_CategoryIndex = 0;
    QDateTime m_SeasonEndDateTime;
    Ref<UIClubBtn> m_MyClubBtn;
    std::optional<float> m_ClubScrollPosition;
    Timer m_Countdown;
    Timer m_TipClosing;
};

/// The season's corner of the club's room: the season button with the time left, or, with no season running, a
/// button that says so; the season's information tip; and the page, which the button opens once fresh data is at
/// hand.
class UIClubSeasonEntry : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_SeasonBtn) = nullptr;
    WIRED(Button*, m_SeasonEndBtn) = nullptr;
    WIRED(Label*, m_SeasonTimer) = nullptr;
    WIRED(UIClubSeasonPage*, m_SeasonPage) = nullptr;
    WIRED(Button*, m_SeasonReturnBtn) = nullptr;
    WIRED(Button*, m_SeasonIBtn) = nullptr;
    WIRED(UIClubChatInfoTips*, m_SeasonInfoTips) = nullptr;
    WIRED_OPTIONAL(UIClubTutorial*, m_TutorialSeason) = nullptr;

    /// On entering the club's room; it may also show the room's season tutorial.
    void InitSeason(const std::shared_ptr<ClubSeasonVO>& season, const std::shared_ptr<ClubVO>& club,
                    SpriteData* clubIcons, SpriteData* categoryIcons);
    /// After fresh season data.
    void UpdateSeason(const std::shared_ptr<ClubSeasonVO>& season);
    bool hasSeason() const { return m_HaveSeason; }

private:
    void onCreate() override;
    void onDestroy() override;
    void setSeason(const std::shared_ptr<ClubSeasonVO>& season);
    void Tick();
    void OnClickSeason();
    void OnOpenSeasonUI(const GameEvent& event);
    void showSeasonTips();

    std::shared_ptr<ClubSeasonVO> ClubSeasonVo;
    std::shared_ptr<::ClubVO> m_Club;
    SpriteData* m_ClubIconData = nullptr;
    SpriteData* m_CategoryIconData = nullptr;
    QDateTime m_SeasonEndDateTime;
    bool m_HaveSeason = false;
    bool m_tryOpenSeasonUI = false;
    Timer m_Countdown;
};
