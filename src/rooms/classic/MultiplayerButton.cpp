/*
 * Shows whether a room is within its daily opening hours and, while it is closed, counts down to
 * the next opening. `Init` looks up the hours by the room's name and starts a tick of one second.
 * Each tick has `UpdateTimer` work out the state and the time left, and goes back to the schedule
 * when the state has changed or the time has run out.
 */
#include "rooms/classic/MultiplayerButton.h"

#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(MultiplayerButton)

namespace {

constexpr int k_DayMs = 86'400'000;

// Keeps only the local time of day and puts it on today's date, so the hours repeat daily whatever
// date the schedule carries.
QDateTime todayAtTimeOf(const QDateTime& instant)
{
    const QTime time = Time::toLocal(instant).time();
    return {Time::localNow().date(), QTime(time.hour(), time.minute(), time.second()), Time::localZone()};
}

} // namespace

void MultiplayerButton::Init(const QString& roomName)
{
    m_RoomName = roomName;
    InitTimer();
    RefreshTimer();
    // Without this, a second `Init` would leave two ticks running.
    cancelCalls();
    callRepeating(1, 1, [this] { RefreshTimer(); });
}

void MultiplayerButton::showFreeCard(bool isShown)
{
    if (m_Free)
        Scene::setActive(m_Free, isShown);
}

void MultiplayerButton::InitTimer()
{
    const auto& schedule = Storage::GetInstance().MultiBingoDatas();
    const auto hours = std::ranges::find(schedule, m_RoomName, &MobileDataVO::MultiBingoData::room_name);
    if (hours == schedule.end())
        return;
    const std::optional<QDateTime> opens = DateText::parseUtc(hours->start_time);
    const std::optional<QDateTime> closes = DateText::parseUtc(hours->end_time);
    if (!opens || !closes)
        return QA::LogError("The opening hours of " + m_RoomName + " cannot be read");

    start = todayAtTimeOf(*opens);
    end = todayAtTimeOf(*closes);
    // Hours of 20:00 to 02:00 cross midnight, so the end moves to tomorrow.
    if (end < start)
        end = end.addDays(1);
    SetState(UpdateTimer());
    QA::Log("star time: " + DateText::invariant(start) + ", end time: " + DateText::invariant(end));
}

MultiplayerButton::State MultiplayerButton::UpdateTimer()
{
    const QDateTime now = Time::localNow();
    const auto until = [&](const QDateTime& target, State state) {
        m_Timer = now.msecsTo(target);
        return state;
    };
    // Yesterday's window may reach past midnight.
    if (const QDateTime lastEnd = end.addDays(-1); now <= lastEnd)
        return until(lastEnd, State::Open);
    if (now < start)
        return until(start, State::NotOpen);
    // With hours of 09:00 to 17:00, 18:00 is past the end and the count runs 15 hours to
    // tomorrow's opening.
    return now > end ? until(start.addDays(1), State::AlreadyClosed) : until(end, State::Open);
}

void MultiplayerButton::RefreshTimer()
{
    // The start stays invalid while no readable hours have been found for the room.
    if (!start.isValid())
        return;
    // The clock may also have passed a change while the app was in the background.
    if (UpdateTimer() != m_State || m_Timer <= 0)
        InitTimer();
    if (m_State != State::Open)
        m_CountDown->setText(QTime::fromMSecsSinceStartOfDay(static_cast<int>(m_Timer % k_DayMs)).toString("HH:mm:ss"));
}

void MultiplayerButton::SetState(State state)
{
    if (std::exchange(m_State, state) == state)
        return;
    Scene::setActive(m_CloseMask, state != State::Open);
    Scene::setActive(m_Open, state == State::Open);
    // Opening does not bring the free card sign back; that takes a call of `showFreeCard`.
    if (state != State::Open)
        showFreeCard(false);
}

#include "moc_MultiplayerButton.cpp"
