/*
 * Shows club events as rows of which one is open at a time, with a countdown and two progress bars
 * per row. `UIClubEventPage::Init` gives the rows pointers into the caller's list, so that list
 * must stay in place until the next `Init`. When an event's points change, `UpdateEvent` finds its
 * row by id and has it redrawn. `UIClubEvent::UpdateProgress` measures the points against the
 * goals and ends the countdown once the last goal is reached. The coin multiplier passes from page
 * to row to node, and must be set before `Init`, which writes it into the reward texts.
 */
#include "clubs/events/UIClubEventPage.h"

#include "clubs/help/UIClubTutorial.h"
#include "clubs/scene/FavouriteGames.h"
#include "core/localization/Localization.h"
#include "core/util/DateText.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(UIClubEventNode)
REGISTER_QML_TYPE(UIClubEvent)
REGISTER_QML_TYPE(UIClubEventPage)

namespace {

constexpr auto k_LeaguePointsSprite = "<sprite=\"league_points\" index=0>";
constexpr auto k_CoinSprite = "<sprite=\"po_coin\" index=0>";
constexpr double k_CountdownSeconds = 60;
constexpr float k_OpenedGap = 10;
constexpr float k_SlideSeconds = 0.3f;
constexpr float k_PulseScale = 1.2f;
constexpr float k_PulseHalf = 0.7f;
constexpr double k_PulseEvery = 1.5;
constexpr float k_PulseSettles = 0.15f;

// `index` counts from zero, so 1 gives the second goal's word; 0 and whatever lies outside the
// range give the first's.
QString ordinalOf(int index)
{
    switch (index) {
    case 1: return Localization::Localize("club_chat_view_eventpage_second");
    case 2: return Localization::Localize("club_chat_view_eventpage_third");
    default: return Localization::Localize("club_chat_view_eventpage_first");
    }
}

} // namespace

// A goal

void UIClubEventNode::Init(const ClubEventVO::Goal& goal, int index)
{
    Goal = goal;
    // The conversion drops the fraction: a multiplier of 1.5 on 1001 coins shows 1501.
    const auto coins = qint64(m_LevelCoinsMulti * goal.user_reward_coins);
    m_RewardCoins->setText(QString(k_CoinSprite) + " " + Utils::FormatLongNumber(double(coins)));
    m_RewardLeaguePoints->setText(QString(k_LeaguePointsSprite) + " " +
                                  Utils::FormatLongNumber(double(goal.club_reward_league_points)));
    // The word for a goal is the language's own, around its ordinal.
    m_Target->setText(Localization::Localize("club_chat_view_eventpage_goal").replace("[number]", ordinalOf(index)) +
                      "\n" + k_LeaguePointsSprite + " " + Utils::FormatLongNumber(double(goal.value)));
}

void UIClubEventNode::SetFinished()
{
    if (IsFinish)
        return;
    IsFinish = true;
    m_Mark->setSource(m_FinishedSprite);
}

// A row

void UIClubEvent::onCreate()
{
    // The template's heights are measured here once, while the row is still closed. `ToShrink` and
    // `ToExpand` set absolute heights from them, so repeated opening does not add up.
    Hight = float(item()->height());
    m_DetailHeight = float(m_Detail->height());
    Scene::setActive(m_Detail, false);
    ToShrink();
}

// Can run again on the same row for another event: the game button, the node list and the
// countdown are all set anew. It keeps a pointer to `event`, not a copy.
void UIClubEvent::Init(const ClubEventVO& event)
{
    EventVO = &event;
    BindGameButton();
    m_Description->setText(Localization::Localize("Club_Event_Title")
                               .replace("[number]", QString::number(event.target_league_points))
                               .replace("[icon]", k_LeaguePointsSprite)
                               .replace("[game_name]", Utils::FormatGameIdToName(QString::number(event.game_id))));
    // An end time that cannot be parsed becomes an invalid date, which `SetTime` treats as already
    // expired.
    m_EventEndTime = DateText::parseUtc(event.end_time).value_or(QDateTime());

    m_UIClubEventNodes.clear();
    const List<UIClubEventNode*> nodes = Scene::findAllInChildren<UIClubEventNode>(item(), Scene::Search::WithInactive);
    // Pairs nodes with goals by position and stops at the shorter list. With three nodes and two
    // goals, the third node keeps its look and takes no part in the progress.
    for (int index = 0; index < nodes.count() && index < event.goals.count(); ++index) {
        nodes[index]->m_LevelCoinsMulti = m_LevelCoinsMulti;
        nodes[index]->Init(event.goals[index], index);
        m_UIClubEventNodes.push_back(nodes[index]);
    }
    m_ProcessBarLength = float(m_ProcessBar->width());

    // Reset before `SetTime`, which would otherwise go on showing the previous event as completed.
    m_IsCompleted = false;
    m_Countdown.cancel();
    SetTime();
    m_Countdown = callRepeating(k_CountdownSeconds, k_CountdownSeconds, [this] { SetTime(); });
    // Must follow the start of the countdown: if all goals are already reached, this cancels the
    // timer, and a timer started afterwards would keep running.
    UpdateProgress();
    // Shown whether it still runs or not: an ended event reads "Ended" rather than leaving a gap.
    Scene::setActive(item(), true);
}

void UIClubEvent::BindGameButton()
{
    // An event in a game that the lobby does not offer keeps the button as the template has it, without an action.
    m_GameBtn->onClick.clear();
    if (const std::shared_ptr<LobbyButtonVO> game = FavouriteGames::find(EventVO->game_id))
        FavouriteGames::bind(*m_GameBtn, *m_GameImage, game, this);
}

// The null pointer is what makes `onEnable`, `UpdateProgress` and the page's `UpdateEvent` pass
// this row over. The labels and bars stay as they were.
void UIClubEvent::Forget()
{
    EventVO = nullptr;
    m_Countdown.cancel();
}

void UIClubEvent::onEnable()
{
    // Brings the text up to date at once, as the next tick may be up to a minute away. Without an
    // event there is no end time, and the row would read as expired.
    if (EventVO)
        SetTime();
}

void UIClubEvent::SetTime()
{
    // Once every goal is reached the event is over, however long it still runs.
    if (m_IsCompleted) {
        m_EndTime->setPlainText(Localization::Localize("club_chat_view_eventpage_completed"));
        return;
    }
    // Milliseconds to seconds, with the fraction kept; an invalid end time counts as nothing left.
    const double remaining = m_EventEndTime.isValid() ? double(Time::utcNow().msecsTo(m_EventEndTime)) / 1000 : 0;
    if (remaining > 0) {
        m_EndTime->setPlainText(Localization::Localize("club_chat_view_eventpage_endin") + " " +
                                TimeUtils::FormatTimeKeepTwo(remaining));
        return;
    }
    m_EndTime->setPlainText(Localization::Localize("club_chat_view_eventpage_expired"));
    m_Countdown.cancel();
}

float UIClubEvent::positionOf(const UIClubEventNode& node) const
{
    // Maps the middle of the node's top edge into the bar's own coordinates, so the node need not
    // be a direct child of the bar. Only x matters.
    const QQuickItem* at = node.item();
    return float(at->mapToItem(m_ProcessBar, QPointF(at->width() / 2, 0)).x());
}

// Walks the goals in order and stops at the first one above the points, so they must come in
// ascending value. With goals of 100, 300 and 600 and 200 points, the first is marked, the second
// is the target and the first is also `previous`. Without nodes, the goal bar and the completed
// state stay untouched.
void UIClubEvent::UpdateProgress()
{
    if (!EventVO)
        return;
    const qint64 points = EventVO->current_league_points;
    UIClubEventNode* target = nullptr;
    UIClubEventNode* previous = nullptr;
    for (const Ref<UIClubEventNode>& node : m_UIClubEventNodes) {
        if (node->Goal.value > points) {
            target = node.get();
            break;
        }
        node->SetFinished();
        previous = node.get();
    }
    if (!target && !m_UIClubEventNodes.empty()) {
        m_ProcessBar->setFillAmount(1);
        // Set before `SetTime`, which reads it to write the completed text instead of the time
        // left.
        m_IsCompleted = true;
        m_Countdown.cancel();
        SetTime();
    } else if (target) {
        // The bar's full end is taken to lie at the last node's centre, so its zero lies one bar
        // length before that.
        const float start = positionOf(*m_UIClubEventNodes.back()) - m_ProcessBarLength;
        const float from = previous ? positionOf(*previous) : start;
        const qint64 fromValue = previous ? previous->Goal.value : 0;
        const qint64 span = target->Goal.value - fromValue;
        const float along = span > 0 ? float(points - fromValue) / float(span) : 0;
        // Goals are spaced by the layout, not by value, so the fill runs evenly between two
        // neighbouring nodes. Take a bar of 300 with nodes at 100, 200 and 300, goals of 100, 300
        // and 600, and 200 points: `start` is 0, `along` is 100 / 200 = 0.5, and the fill is (100
        // + 100 * 0.5) / 300 = 0.5.
        const float fill =
            m_ProcessBarLength > 0 ? (from - start + (positionOf(*target) - from) * along) / m_ProcessBarLength : 0;
        m_ProcessBar->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    // A target of nothing has no share to show.
    const qint64 whole = EventVO->target_league_points;
    // Points beyond the target keep the bar full: 250 of 1000 gives 0.25, 1200 of 1000 gives 1.
    m_OverviewProcessBar->setFillAmount(whole > 0 ? std::clamp(float(points) / float(whole), 0.0f, 1.0f) : 0.0f);
}

void UIClubEvent::ToShrink()
{
    Expand = false;
    Scene::setActive(m_Detail, false);
    Scene::setActive(m_OverviewReward, true);
    Scene::setActive(m_OverviewProcess, true);
    item()->setHeight(Hight);
}

void UIClubEvent::ToExpand()
{
    Expand = true;
    Scene::setActive(m_Detail, true);
    Scene::setActive(m_OverviewReward, false);
    Scene::setActive(m_OverviewProcess, false);
    // A row of 120 with a detail of 200 opens to 120 + 200 + 10 = 330.
    item()->setHeight(Hight + m_DetailHeight + k_OpenedGap);
}

// The page

void UIClubEventPage::Init(const List<ClubEventVO>& events)
{
    m_ClubEvents.clear();
    for (UIClubEvent* row : Scene::findAllInChildren<UIClubEvent>(item(), Scene::Search::WithInactive))
        m_ClubEvents.push_back(row);
    // The page makes no rows of its own: events beyond the rows found in the scene are not shown.
    for (int index = 0; index < events.count() && index < m_ClubEvents.count(); ++index) {
        UIClubEvent* row = m_ClubEvents[index].get();
        row->m_LevelCoinsMulti = m_LevelCoinsMulti;
        row->Init(events[index]);
        // Cleared first, since a second handler from a repeated `Init` would open the row and
        // close it again on one tap.
        row->m_InfoBtn->onClick.clear();
        row->m_InfoBtn->onClick.add(this, [this, row] { ClickOpenItem(row); });
    }
    // A row left over from an earlier list keeps its look, not a record that is gone.
    for (int index = int(events.count()); index < m_ClubEvents.count(); ++index)
        m_ClubEvents[index]->Forget();
}

void UIClubEventPage::UpdateEvent(int eventId)
{
    for (const Ref<UIClubEvent>& row : m_ClubEvents) {
        // Forgotten rows have no event, hence the null check before the id is read.
        if (row->EventVO && row->EventVO->id == eventId)
            return row->UpdateProgress();
    }
}

// A tap on the open row only closes it, without scrolling. Otherwise the other rows close before
// this one opens, and the scroll target below relies on that.
void UIClubEventPage::ClickOpenItem(UIClubEvent* row)
{
    if (row->Expand) {
        row->ToShrink();
        return;
    }
    for (const Ref<UIClubEvent>& other : m_ClubEvents) {
        if (other.get() != row && other->Expand)
            other->ToShrink();
    }
    row->ToExpand();
    if (m_TutorialDetail->ActiveTutorial()) {
        m_TutorialDetail->SetTargets({row->m_Detail, row->m_GameBtn});
        // Ends the pulse of a row opened earlier, so that one button at most is being pulsed.
        m_Pulse.stop();
        m_Pulse = startTask(pulse(row->m_GameBtn));
    }
    // The opened row comes to the top of the list.
    const auto index =
        std::ranges::find_if(m_ClubEvents, [&](const Ref<UIClubEvent>& each) { return each.get() == row; }) -
        m_ClubEvents.begin();
    // Counts each row above as closed and as high as this one: with a height of 120, the row at
    // index 2 scrolls to 240.
    const double to = double(row->Hight) * double(index);
    const double from = m_RowsScroll->offset().y();
    // An earlier slide still under way would fight over the same offset.
    m_Slide.kill();
    m_Slide = Tween::value(this, from, to, k_SlideSeconds,
                           [this](double y) { m_RowsScroll->setOffset(QPointF(m_RowsScroll->offset().x(), y)); });
}

/// Draws the eye to the game button until the player has read the guide.
Task UIClubEventPage::pulse(Button* button)
{
    // The reference turns null if the button is destroyed during a wait, so it is checked again
    // after each one.
    const Ref<QQuickItem> target(button);
    const auto isOver = [&] { return !target || m_TutorialDetail->IsFinished(); };
    while (!isOver()) {
        Tween::scale(target.get(), k_PulseScale, k_PulseHalf);
        co_await Wait::seconds(k_PulseHalf);
        if (isOver())
            break;
        Tween::scale(target.get(), 1, k_PulseHalf);
        // Shrinking takes 0.7 of these 0.8 seconds, which leaves 0.1 at normal size and makes a
        // full beat 1.5 seconds.
        co_await Wait::seconds(k_PulseEvery - k_PulseHalf);
    }
    if (!target)
        co_return;
    // The loop can end in the middle of a beat, so running tweens are dropped before the button
    // settles at its normal size.
    Tween::killAll(target.get());
    Tween::scale(target.get(), 1, k_PulseSettles);
}

void UIClubEventPage::onEnable()
{
    m_Tutorial->ActiveTutorial();
}

#include "moc_UIClubEventPage.cpp"
