// What the local store keeps in the preferences.
#include "core/storage/Storage.h"

#include "core/diagnostics/QA.h"
#include "core/storage/PreferenceCodecs.h"
#include "engine/base/Math.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "progression/tournaments/TournamentReminder.h"

using namespace PreferenceCodecs;

namespace {

// The stored values live under these names, so renaming one makes what a device already holds
// under the old name unreachable.
constexpr auto k_LoginMethod = "LoginMethod";
constexpr auto k_ConnectReminder = "connect_reminder";
constexpr auto k_InstallDate = "install_date";
constexpr auto k_RecentMachines = "recent_played_machines";
constexpr auto k_RequestedClubs = "requseted_clubs";
// The three reminder arrays are parallel: one index gives one reminder's name, game and time. They
// have to be written, read and deleted together.
constexpr auto k_ReminderNames = "tournament_reminder_name";
constexpr auto k_ReminderGames = "tournament_reminder_game_id";
constexpr auto k_ReminderTimes = "tournament_reminder_time";

constexpr int k_MostRecentMachines = 4;
constexpr double k_LeastReminderNotice = 300;

// Each game has a preference of its own: game 7 uses "game_7_max_jackpot_ratio". The getter and
// the setter both build the key here, so they cannot drift apart.
QString jackpotRateKey(int gameID)
{
    return "game_" + QString::number(gameID) + "_max_jackpot_ratio";
}

} // namespace

// A line to a preference reads best here.
// clang-format off
void Storage::SetVar(const QString& var, bool value) { Preferences::setInt(var, value ? 1 : 0); }
void Storage::SetVar(const QString& var, int value) { Preferences::setInt(var, value); }
void Storage::SetVar(const QString& var, const QString& value) { Preferences::setString(var, value); }
// The preferences hold a flag as a number, and 1 alone reads as true: a stored 2 gives false, as 0
// does.
bool Storage::GetVar(const QString& var, bool defaultValue) { return GetVar(var, defaultValue ? 1 : 0) == 1; }
int Storage::GetVar(const QString& var, int defaultValue) { return Preferences::getInt(var, defaultValue); }
bool Storage::ContainsKey(const QString& key) { return Preferences::has(key); }
void Storage::DeleteKey(const QString& key) { Preferences::remove(key); }
void Storage::save() { Preferences::save(); }
void Storage::CleanStorage() { Preferences::clear(); }

void Storage::setTotalPlayTime(float seconds) { Preferences::setFloat("total_Play_Time", seconds); }
QDateTime Storage::LastTimeReminderShowed() { return getDate(k_ConnectReminder); }
void Storage::setLastTimeReminderShowed(const QDateTime& time) { setDate(k_ConnectReminder, time); }
float Storage::GetJackpotRate(int gameID) { return Preferences::getFloat(jackpotRateKey(gameID)); }
void Storage::SetJackpotRate(int gameID, float rate) { Preferences::setFloat(jackpotRateKey(gameID), rate); }
List<int> Storage::RecentPlayedMachines() { return getIntArray(k_RecentMachines); }
List<int> Storage::RecentRequestJoinClubs() { return getIntArray(k_RequestedClubs); }
void Storage::setRecentRequestJoinClubs(const List<int>& clubs) { setIntArray(k_RequestedClubs, clubs); }
// clang-format on

QString Storage::GetVar(const QString& var, const QString& defaultValue)
{
    return Preferences::getString(var, defaultValue);
}

eSocialEnvType Storage::PrefferedLoginMethod()
{
    // The method is stored by its number, so renumbering eSocialEnvType would change the meaning
    // of what devices already hold. With nothing stored, the method is the one numbered 0.
    const auto method = static_cast<eSocialEnvType>(GetVar(k_LoginMethod, 0));
    QA::Log("Prefered login method is: " + nameOf(method));
    return method;
}

void Storage::setPrefferedLoginMethod(eSocialEnvType method)
{
    QA::Log("Set preffered login method to: " + nameOf(method));
    SetVar(k_LoginMethod, static_cast<int>(method));
}

int Storage::DayCountSinceInstall()
{
    // One reading of the clock serves as both the stored date and the end of the interval, so the
    // first call gives 0 days.
    const QDateTime now = Time::localNow();
    if (getLong(k_InstallDate) == 0)
        setDate(k_InstallDate, now);
    // Only whole days count: 1.9 days after the installation the answer is still 1.
    const int days = Math::truncate<int>(Utils::TimeDifferenceInDays(getDate(k_InstallDate), now));
    QA::LogFormat("Day count since install: {0}", {days});
    return days;
}

void Storage::AddToRecentPlayedMachines(int gameID)
{
    List<int> games = RecentPlayedMachines();
    // A game that is already listed keeps its place and is not moved to the end. With 1, 2, 3, 4
    // stored, playing 2 changes nothing, while playing 5 leaves 2, 3, 4, 5.
    if (!games.contains(gameID))
        games.push_back(gameID);
    // A loop rather than a single removal, so a stored list that is longer than the limit is also
    // cut down to it.
    while (games.count() > k_MostRecentMachines)
        games.removeAt(0);
    setIntArray(k_RecentMachines, games);
}

// A reminder counts from the start of the app. In the store it counts on the calendar, which outlasts the run.
void Storage::SaveTournamentReminders(const List<TournamentReminder>& reminders)
{
    List<QString> names;
    List<int> games;
    List<float> times;
    for (const TournamentReminder& reminder : reminders) {
        names.push_back(reminder.Name);
        games.push_back(reminder.GameID);
        // The first two terms give the seconds still to go, and the calendar's seconds are added
        // to them. With a start at 1000 and an app clock of 400, the stored time lies about 600
        // seconds after the present.
        times.push_back(static_cast<float>(reminder.StartTimestamp - Time::realNow() + Utils::TotalSeconds()));
    }
    // The arrays replace those of an earlier save, so the caller must pass the full set of
    // reminders. An empty list clears the stored ones.
    setStringArray(k_ReminderNames, names);
    setIntArray(k_ReminderGames, games);
    setFloatArray(k_ReminderTimes, times);
}

List<TournamentReminder> Storage::LoadTournamentReminders()
{
    const List<QString> names = getStringArray(k_ReminderNames);
    const List<int> games = getIntArray(k_ReminderGames);
    const List<float> times = getFloatArray(k_ReminderTimes);
    // The keys go only after all three arrays are read. A second load without a save in between
    // therefore finds nothing, and the reminders skipped below are gone as well.
    for (const char* key : {k_ReminderNames, k_ReminderGames, k_ReminderTimes})
        DeleteKey(key);

    const double now = Utils::TotalSeconds();
    List<TournamentReminder> reminders;
    // Arrays of unequal length are read up to the shortest, so no index runs past an end.
    for (int i = 0; i < std::min({names.count(), games.count(), times.count()}); ++i) {
        // The difference is negative for a tournament that has already begun, so that one is
        // dropped too. Exactly 300 seconds of notice is still enough.
        if (times[i] - now < k_LeastReminderNotice)
            continue;
        TournamentReminder& reminder = reminders.emplace_back();
        reminder.Name = names[i];
        reminder.GameID = games[i];
        // The reverse of the step in SaveTournamentReminders: the calendar's seconds are taken off
        // and this run's clock is added.
        reminder.StartTimestamp = static_cast<float>(Time::realNow() + times[i] - std::trunc(now));
    }
    return reminders;
}
