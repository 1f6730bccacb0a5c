/*
 * Fills the season page from a season record and runs the room's button that leads to it. A tap on
 * the button does not open the page directly: it raises a request for fresh season data, and the
 * page opens when the OpenSeasonUI event follows. The page then builds its categories, clubs and
 * rewards, starts its countdown, and last of all highlights the player's club, which needs the
 * rows to exist. Page and button count down separately, both against the server's clock.
 */
#include "clubs/season/UIClubSeasonPage.h"

#include "clubs/help/UIClubTutorial.h"
#include "clubs/icons/SpriteData.h"
#include "clubs/join/UIClubBtn.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubSeasonVO.h"
#include "clubs/model/ClubVO.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(UIClubSeasonCategory)
REGISTER_QML_TYPE(ClubSeasonRankRewardInfo)
REGISTER_QML_TYPE(UIClubSeasonRewardInfoTips)
REGISTER_QML_TYPE(UIClubSeasonPage)
REGISTER_QML_TYPE(UIClubSeasonEntry)

namespace {

/// The selected category breathes between these scales, a second each way.
constexpr float k_PulseFrom = 0.9f;
constexpr float k_PulseTo = 0.8f;
constexpr float k_PulseSeconds = 1;
/// Between the reward tips and the middle of their button.
constexpr double k_RewardTipsAbove = 50;
/// Once the player's club has lit up, its tip shows for five seconds.
constexpr double k_TipSeconds = 5;
/// Where the tip stands from the middle of the player's row, y up: as far left as the screen allows, and just above
/// the middle.
constexpr double k_TipX = -800;
constexpr double k_TipY = 50;

/// Seconds left of the season; none when there is no end.
double secondsUntil(const QDateTime& end)
{
    // The result is negative once the end has passed, so callers compare it with 0 or clamp it.
    // 1500 milliseconds give 1.5.
    return end.isValid() ? double(Storage::GetInstance().ServerDateTime().msecsTo(end)) / 1000 : 0;
}

/// An end that cannot be read is no end, and stops the countdown.
QDateTime endOf(const QString& text)
{
    return DateText::parseUtc(text).value_or(QDateTime());
}

} // namespace

// A category

void UIClubSeasonCategory::onCreate()
{
    Scene::setActive(m_LightBG, Selected);
}

void UIClubSeasonCategory::Init(const CategoryVO& category, const Sprite& icon)
{
    m_Text->setPlainText(
        Localization::Localize("ClubSeasonCategoryClubs").replace(ClubChatConstant::KeyNumber, category.ClubCount));
    m_Icon->setSprite(icon);
    // An entry that showCategories hid for a shorter list comes back here.
    setActive(true);
}

void UIClubSeasonCategory::OnSelected()
{
    Scene::setActive(m_LightBG, true);
    Selected = true;
}

void UIClubSeasonCategory::CancelSelected()
{
    Scene::setActive(m_LightBG, false);
    Selected = false;
    // The pulse repeats forever and has to be stopped by hand. The scale is reset afterwards, as
    // the pulse can stop anywhere between its two ends and a running one would overwrite the
    // reset.
    Tween::killAll(item());
    item()->setScale(1);
}

// A reward row and the reward tips

void ClubSeasonRankRewardInfo::Init(const RankVO& rank)
{
    m_RankText->setPlainText(rank.RankOrdinalStr);
    m_RewardText->setPlainText(Utils::FormatLongNumber(double(rank.Reward)));
}

void UIClubSeasonRewardInfoTips::showTexts(const List<Ref<Label>>& fields, const QStringList& texts)
{
    // Labels and texts are paired by index. With five labels and three texts the last two labels
    // are hidden; with two labels the third text is not shown. A missing label uses up its index,
    // so its text does not move to the next one.
    for (int index = 0; index < fields.count(); ++index) {
        Label* field = fields[index].get();
        if (!field)
            continue;
        const bool isShown = index < texts.size();
        Scene::setActive(field, isShown);
        if (isShown)
            field->setPlainText(texts[index]);
    }
}

// The page

void UIClubSeasonPage::onCreate()
{
    // Hidden entries are searched too, so that they can be shown for a longer list. The order in
    // which they are found is the order in which they are matched with the season's categories.
    for (UIClubSeasonCategory* category :
         Scene::findAllInChildren<UIClubSeasonCategory>(item(), Scene::Search::WithInactive))
        m_Categories.push_back(category);
    m_SeasonRewardInfoTips->SetText01(Localization::Localize("Club_SeasonPage_RewardInfo"));
    m_RewardInfoBtn->onClick.add(this, [this] {
        // Above the rewards, which stand at the foot of the page.
        m_SeasonRewardInfoTips->setActive(true);
        m_SeasonRewardInfoTips->SetPosition(m_RewardInfoBtn, 0,
                                            m_SeasonRewardInfoTips->m_Content->height() + k_RewardTipsAbove, 0);
    });
}

void UIClubSeasonPage::onDestroy()
{
    // Both timers call back into this page, so neither may outlive it.
    m_Countdown.cancel();
    m_TipClosing.cancel();
}

void UIClubSeasonPage::Init(const std::shared_ptr<ClubSeasonVO>& season)
{
    ClubSeasonVo = season;
    // Without a season the page keeps the contents it had.
    if (!season)
        return;
    showCategories();
    showClubs();
    showRewards();
    if (!season->SeasonEndTime.isEmpty())
        m_SeasonEndDateTime = endOf(season->SeasonEndTime);
    // One countdown, whichever opening started it.
    m_Countdown.cancel();
    // Called once directly, because the repeating call waits a second before its first run.
    UpdateTimer();
    if (secondsUntil(m_SeasonEndDateTime) > 0)
        m_Countdown = callRepeating(1, 1, [this] { UpdateTimer(); });
    // Must come after showClubs, whose rows it searches and lights up.
    HighLightMyClub();
}

void UIClubSeasonPage::showCategories()
{
    const List<CategoryVO>& categories = ClubSeasonVo->CategoryList;
    // Entries are laid out in advance, so the loop stops at the shorter of the two lists and
    // categories beyond the entries are not shown.
    for (int index = 0; index < std::min(m_Categories.count(), categories.count()); ++index) {
        UIClubSeasonCategory& entry = *m_Categories[index];
        const CategoryVO& category = categories[index];
        if (category.IsCurrentCategory) {
            m_CategoryIndex = index;
            // The previous selection is cleared even when it is this same entry. That removes its
            // old pulse before a new one starts.
            if (m_CurrentCategory)
                m_CurrentCategory->CancelSelected();
            m_CurrentCategory = &entry;
            entry.OnSelected();
            entry.item()->setScale(k_PulseFrom);
            Tween::scale(entry.item(), k_PulseTo, k_PulseSeconds).loops(Tween::k_Forever, Tween::Loop::Yoyo);
        }
        entry.Init(category,
                   m_CategoryIconData ? m_CategoryIconData->GetSpriteVoById(category.ID.toInt()).m_Sprite : Sprite());
    }
    // Entries without a category are hidden and stay available for a later season.
    for (int index = int(categories.count()); index < m_Categories.count(); ++index)
        m_Categories[index]->setActive(false);
    // A category on the first page needs no scrolling.
    if (m_CategoryIndex >= ONE_PAGE_CateGory_AMOUNT) {
        const double entries = m_Categories.count();
        // The position falls from 1 towards 0 as the index grows. If a page held 5 of 12 entries,
        // index 5 would give 1 - 4/7, about 0.43. The divisor is at least 1, because an index
        // beyond the first page means that there are more entries than a page holds.
        m_CategoryScroll->setHorizontalPosition(
            float(std::max(0.0, 1 - (m_CategoryIndex + 1 - 2) / (entries - ONE_PAGE_CateGory_AMOUNT))));
    }
}

void UIClubSeasonPage::showClubs()
{
    const auto& clubs = ClubSeasonVo->ClubList;
    // Rows are added when the list is longer than before and are never removed. Surplus rows are
    // hidden in the loop below.
    while (m_ClubBtns.count() < clubs.count())
        m_ClubBtns.push_back(m_ClubObj.instantiate<UIClubBtn>(m_ClubParent));
    for (int index = 0; index < m_ClubBtns.count(); ++index) {
        UIClubBtn& row = *m_ClubBtns[index];
        if (index >= clubs.count()) {
            row.HideButton();
            continue;
        }
        const auto& club = clubs[index];
        row.ShowButton(club);
        if (m_ClubIconData)
            row.SetClubIcon(m_ClubIconData->GetSpriteVoById(club->symbol_id).m_Sprite);
        if (m_CategoryIconData)
            row.SetClubCategoryIcon(m_CategoryIconData->GetSpriteVoById(club->category_id).m_Sprite);
    }
}

void UIClubSeasonPage::showRewards()
{
    const List<RankVO>& ranks = ClubSeasonVo->RankList;
    while (m_SeasonRankInfos.count() < ranks.count())
        m_SeasonRankInfos.push_back(m_RankRewardObj.instantiate<ClubSeasonRankRewardInfo>(m_RankInfoParent));
    QStringList ranges;
    QStringList rewards;
    // The rows and the two columns of the tips are filled in one pass, so a rank and its reward
    // have the same index in both places.
    for (int index = 0; index < m_SeasonRankInfos.count(); ++index) {
        ClubSeasonRankRewardInfo& row = *m_SeasonRankInfos[index];
        // Rows made for a longer list earlier show nothing of it.
        row.setActive(index < ranks.count());
        if (index >= ranks.count())
            continue;
        row.Init(ranks[index]);
        ranges << ranks[index].RankOrdinalStr;
        rewards << Utils::FormatLongNumber(double(ranks[index].Reward));
    }
    m_SeasonRewardInfoTips->SetTextList01(ranges);
    m_SeasonRewardInfoTips->SetTextList02(rewards);
}

void UIClubSeasonPage::UpdateTimer()
{
    const double remaining = secondsUntil(m_SeasonEndDateTime);
    // An ended season, or one without an end, has no time left.
    m_TimerText->setPlainText(TimeUtils::FormatTimeKeepTwo(std::max(0.0, remaining)));
    // The countdown stops itself here at the end of the season.
    if (remaining <= 0)
        m_Countdown.cancel();
}

void UIClubSeasonPage::HighLightMyClub()
{
    // Cleared first, so that a list without the player's club leaves no row of an earlier list
    // behind for showSeasonTip.
    m_MyClubBtn = nullptr;
    const auto& clubs = ClubSeasonVo->ClubList;
    int mine = -1;
    for (int index = 0; index < std::min(m_ClubBtns.count(), clubs.count()); ++index) {
        // The flag is compared as text, and the first club that carries it is taken.
        if (clubs[index]->current_club == "1") {
            mine = index;
            break;
        }
    }
    if (mine < 0)
        return;
    m_MyClubBtn = m_ClubBtns[mine];
    // A club further down than one page is scrolled into view before it is highlighted.
    if (mine >= ONE_PAGE_MEMBER_AMOUNT) {
        const double count = clubs.count();
        // Works like the position of the categories. If a page held 6 of 20 clubs, the club at
        // index 9 would give 1 - 8.5/14, about 0.39. Here too the count exceeds the page size, so
        // the divisor is not 0.
        m_ClubScrollPosition = float(std::max(0.0, 1 - (mine + 1 - 1.5) / (count - ONE_PAGE_MEMBER_AMOUNT)));
        m_ClubScroll->setVerticalPosition(*m_ClubScrollPosition);
        // New rows take their places in the list only at the next layout.
        Timer::nextFrame(this, [this] { m_ClubScroll->setVerticalPosition(*m_ClubScrollPosition); });
    }
    // Either the tutorial runs or the row lights up by itself and is followed by its tip. When the
    // tutorial is active, it is given the current category, the rewards and the row to highlight.
    if (!m_Tutorial->ActiveTutorial()) {
        m_MyClubBtn->HightLight(guarded(this, [this] { showSeasonTip(); }));
        return;
    }
    List<QQuickItem*> shown;
    if (m_CurrentCategory)
        shown.push_back(m_CurrentCategory->item());
    shown.push_back(m_Reward);
    shown.push_back(m_MyClubBtn->item());
    m_Tutorial->HighLightObjs(shown);
}

void UIClubSeasonPage::showSeasonTip()
{
    // The highlight calls back later, and a new Init may have left the page without a row for the
    // player by then.
    if (!m_MyClubBtn)
        return;
    // A positive value shows the winning text, 0 the keeping text and a negative value the losing
    // text.
    const int upOrDown = m_MyClubBtn->club()->UpOrDown;
    m_SeasonBtnInfoTips->setActive(true);
    m_SeasonBtnInfoTips->SetText01(Localization::Localize(upOrDown > 0    ? "Club_SeasonPage_ClubBtnWinningTips"
                                                          : upOrDown == 0 ? "Club_SeasonPage_ClubBtnKeepTips"
                                                                          : "Club_SeasonPage_ClubBtnLosingTips"));
    m_SeasonBtnInfoTips->SetPosition(m_MyClubBtn->item(), k_TipX, k_TipY, 0);
    // A tip shown again gets its full five seconds. Without this the earlier timer would close it
    // too soon.
    m_TipClosing.cancel();
    m_TipClosing = callLater(k_TipSeconds, [this] { m_SeasonBtnInfoTips->setActive(false); });
}

// The room's season button

void UIClubSeasonEntry::onCreate()
{
    // The page is opened from this event and not from the button's own click.
    Events::instance().AddListener<OpenSeasonUI>(this, [this](const OpenSeasonUI& event) { OnOpenSeasonUI(event); });
    m_SeasonBtn->onClick.add(this, &UIClubSeasonEntry::OnClickSeason);
    m_SeasonEndBtn->onClick.add(this, [] {
        Events::instance().Raise(
            ShowScrollTips{{"message", Localization::Localize("club_chatview_tips_season_notactive")}});
    });
    m_SeasonReturnBtn->onClick.add(this, [this] { m_SeasonPage->setActive(false); });
    m_SeasonIBtn->onClick.add(this, &UIClubSeasonEntry::showSeasonTips);
    // The entry starts out as if no season were running, until setSeason decides.
    Scene::setActive(m_SeasonBtn, false);
    Scene::setActive(m_SeasonEndBtn, true);
}

void UIClubSeasonEntry::onDestroy()
{
    Events::instance().RemoveListeners(this);
    m_Countdown.cancel();
}

void UIClubSeasonEntry::InitSeason(const std::shared_ptr<ClubSeasonVO>& season, const std::shared_ptr<ClubVO>& club,
                                   SpriteData* clubIcons, SpriteData* categoryIcons)
{
    m_Club = club;
    m_ClubIconData = clubIcons;
    m_CategoryIconData = categoryIcons;
    // Has to run before the tutorial, whose target is chosen by m_HaveSeason.
    setSeason(season);
    // The room's own season tour comes after the one of the league points.
    if (m_TutorialSeason &&
        TutorialManager::GetInstance().IsLocalTutorialFinished(TutorialManager::ClubTutorial::club_league_point) &&
        m_TutorialSeason->ActiveTutorial())
        m_TutorialSeason->SetTargets({m_HaveSeason ? m_SeasonBtn : m_SeasonEndBtn});
}

void UIClubSeasonEntry::UpdateSeason(const std::shared_ptr<ClubSeasonVO>& season)
{
    // The club and the icon sets stay those of InitSeason.
    setSeason(season);
}

void UIClubSeasonEntry::setSeason(const std::shared_ptr<ClubSeasonVO>& season)
{
    ClubSeasonVo = season;
    // The old countdown ends before the new season is looked at, so two never run side by side,
    // and none runs when the season is null.
    m_Countdown.cancel();
    if (!season) {
        m_HaveSeason = false;
        Scene::setActive(m_SeasonBtn, false);
        Scene::setActive(m_SeasonEndBtn, true);
        return;
    }
    if (!season->SeasonEndTime.isEmpty()) {
        m_SeasonEndDateTime = endOf(season->SeasonEndTime);
        m_HaveSeason = secondsUntil(m_SeasonEndDateTime) > 0;
    }
    Scene::setActive(m_SeasonBtn, m_HaveSeason);
    Scene::setActive(m_SeasonEndBtn, !m_HaveSeason);
    if (!m_HaveSeason)
        return;
    // Shows the time at once instead of a second later.
    Tick();
    // Checked again because the season can run out between the first look and Tick, which then
    // clears the flag. No countdown may start after that.
    if (m_HaveSeason)
        m_Countdown = callRepeating(1, 1, [this] { Tick(); });
}

void UIClubSeasonEntry::Tick()
{
    const double remaining = secondsUntil(m_SeasonEndDateTime);
    if (remaining <= 0) {
        // The season ends while the player watches, so the two buttons change places without
        // waiting for new data.
        m_Countdown.cancel();
        m_HaveSeason = false;
        Scene::setActive(m_SeasonBtn, false);
        Scene::setActive(m_SeasonEndBtn, true);
        return;
    }
    m_SeasonTimer->setPlainText(TimeUtils::FormatTimeKeepTwo(remaining));
}

void UIClubSeasonEntry::OnClickSeason()
{
    // Set before the event is raised, so that the flag is in place even if the answer arrives
    // during the call.
    m_tryOpenSeasonUI = true;
    Events::instance().Raise(ClientUpdateSeasonInfo());
}

void UIClubSeasonEntry::OnOpenSeasonUI(const GameEvent&)
{
    // An OpenSeasonUI that no tap here asked for is ignored. Taking the flag back means that one
    // tap opens the page once.
    if (!std::exchange(m_tryOpenSeasonUI, false))
        return;
    m_SeasonPage->setActive(true);
    // The icon sets go in before Init, which reads them while filling the categories and clubs.
    m_SeasonPage->m_ClubIconData = m_ClubIconData;
    m_SeasonPage->m_CategoryIconData = m_CategoryIconData;
    // Uses the season held at this moment, so an update that came between the tap and this event
    // is what the page shows.
    m_SeasonPage->Init(ClubSeasonVo);
}

void UIClubSeasonEntry::showSeasonTips()
{
    // The tip shows the icon of the club's category, so there is nothing to show before InitSeason
    // has given a club.
    if (!m_Club)
        return;
    m_SeasonInfoTips->setActive(true);
    m_SeasonInfoTips->SetPosition(m_SeasonIBtn, 0, 0, 0);
    m_SeasonInfoTips->SetText01(Localization::Localize("Club_ChatView_SeasonInfoTips_01"));
    if (m_CategoryIconData)
        m_SeasonInfoTips->SetImage01(m_CategoryIconData->GetSpriteVoById(m_Club->category_id).m_Sprite);
    m_SeasonInfoTips->SetText02(Localization::Localize("Club_ChatView_SeasonInfoTips_02"));
}

#include "moc_UIClubSeasonPage.cpp"
