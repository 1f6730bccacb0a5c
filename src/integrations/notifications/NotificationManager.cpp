/*
 * Sets up Pushwoosh, follows the player's push setting after a sign-in, and schedules local
 * reminders when a signed-in player leaves the app. build() gathers them from the bonus record,
 * the tournament reminders and the club's season; the result is cached in m_LocalNotificationList
 * and handed over one by one. Coming back or signing in clears the scheduled reminders and the
 * cache together, so the next pause counts its durations afresh. A push that carries a bonus id
 * takes another path: it is raised as an event, which DeepLinkManager listens to.
 */
#include "integrations/notifications/NotificationManager.h"

#include "backend/SocialImpl.h"
#include "backend/records/GameVO.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "clubs/model/ClubModel.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"
#include "engine/time/Time.h"
#include "platform/Pushwoosh.h"
#include "progression/tournaments/TournamentManager.h"

#include <QTimeZone>

REGISTER_QML_TYPE(NotificationManager)

namespace {

using LocalNotification = NotificationManager::LocalNotification;
using Type = NotificationManager::eNotificationType;

/// Reminders fire this long before their tournament starts.
constexpr double k_TournamentLeadSeconds = 300;
// Added before the cut to whole seconds: 599.9996 would become 599, but with this it becomes 600.
constexpr double k_StartNoise = 0.001;
/// A season that ends sooner than this is not worth a reminder.
constexpr qint64 k_SeasonEndMinimumSeconds = 12 * 60 * 60;

Pushwoosh& pushwoosh()
{
    return Platform::get<Pushwoosh>();
}

/// Enough of a token to tell two apart in a log, and too little to send anything to it.
QString maskedToken(const QString& token)
{
    constexpr int k_Shown = 4;
    // Up to eight characters turn into stars altogether, since four from each end would show them
    // all. The nine of "abcdefghi" give "abcd...fghi".
    return token.size() <= 2 * k_Shown ? QString(token.size(), '*')
                                       : token.left(k_Shown) + "..." + token.right(k_Shown);
}

/// Today at that hour while it is not past, else tomorrow.
QDateTime TimeTillNextGivenHour(int hour)
{
    const QDateTime now = Time::localNow();
    QDateTime target(now.date(), QTime(hour, 0), now.timeZone());
    // For hour 9, a pause at 08:00 gives today and one second past 09:00 gives tomorrow; exactly
    // 09:00 still counts as today and fires at once. Tomorrow is built from the date and not by
    // adding 24 hours, so the hour holds when the clocks change.
    if (now > target)
        target = QDateTime(now.date().addDays(1), QTime(hour, 0), now.timeZone());
    return target;
}

int secondsUntilHour(int hour)
{
    // About a day at most, so the cast to int cannot overflow.
    return int(Time::localNow().secsTo(TimeTillNextGivenHour(hour)));
}

bool isNewPlayer(const Dict& loginReply)
{
    // The mark counts by its mere presence, whatever its value. "is_new" has to read "true",
    // though case and surrounding blanks do not matter.
    return loginReply.contains(NotificationManager::k_NewCheck) ||
           loginReply.get("is_new").text().trimmed().compare("true", Qt::CaseInsensitive) == 0;
}

void addTournaments(List<LocalNotification>& list)
{
    const Tournament::TournamentManager* tournaments = Tournament::TournamentManager::Instance();
    if (!tournaments || !tournaments->Reminders())
        return;
    // A start 1000 seconds away gives a reminder in 1000 - 300 = 700 seconds. One only 200 seconds
    // away gives -100, which is raised to 0, so that the reminder fires at once instead of being
    // dropped.
    for (const TournamentReminder& reminder : *tournaments->Reminders()) {
        // The start is kept as a 32-bit real, whose last digits are noise; they must not cost a whole second.
        const double seconds =
            std::max(double(reminder.StartTimestamp) - Time::realNow() - k_TournamentLeadSeconds + k_StartNoise, 0.0);
        list.push_back(
            {.Desc =
                 Localization::Localize(NotificationManager::k_NotificationTournament).replace("{0}", reminder.Name),
             .Type = Type::Tournament,
             .Duration = int(seconds),
             .SessionCampaign = NotificationManager::k_NotificationMegaMorningSessionCampaign});
    }
}

void addClubSeason(List<LocalNotification>& list, const ClubModel& club)
{
    // One reading serves both reminders. A season that ends in 13 hours is 46800 seconds away,
    // more than the 43200 required, and gets its reminder; one that ends in exactly 12 hours does
    // not.
    const QDateTime now = Storage::GetInstance().ServerDateTime();
    // The reminder of the end fires at the end itself, when the season can no longer be played for.
    if (club.SeasonEndTime.isValid() && now.secsTo(club.SeasonEndTime) > k_SeasonEndMinimumSeconds)
        list.push_back({.Desc = Localization::Localize(NotificationManager::k_NotificationSeasonAboutToEnd),
                        .Type = Type::SeasonAboutToEnd,
                        .Duration = int(now.secsTo(club.SeasonEndTime)),
                        .SessionCampaign = NotificationManager::k_NotificationMegaMorningSessionCampaign});
    if (!club.SeasonNextStartTime.isValid())
        return;
    // A start that has already passed is skipped, not raised to zero as for a tournament.
    if (const qint64 seconds = now.secsTo(club.SeasonNextStartTime); seconds >= 0)
        list.push_back({.Desc = Localization::Localize(NotificationManager::k_NotificationSeasonStarted),
                        .Type = Type::SeasonStarted,
                        .Duration = int(seconds),
                        .SessionCampaign = NotificationManager::k_NotificationMegaMorningSessionCampaign});
}

// Needs a backend with its game record, and the user data. onPause checks for a signed-in player
// first; another caller of LocalNotificationList has to make sure of the same.
List<LocalNotification> build()
{
    SocialImpl& backend = SocialEngine::backend();
    GameVO& bonus = *backend.GameVO();
    List<LocalNotification> list;
    if (isNewPlayer(Storage::GetInstance().UserData()))
        list.push_back({.Desc = Localization::Localize(NotificationManager::k_NotificationWelcome),
                        .Type = Type::FirstTimeHourlyBonusNotification,
                        .Duration = int(std::max(bonus.TimeTillHourlyCollect(), 0.0)),
                        .SessionCampaign = NotificationManager::k_NotificationWelcomeSessionCampaign});

    // Added without a condition, so the list holds at least this reminder.
    list.push_back({.Desc = Localization::Localize(NotificationManager::k_NotificationDaily),
                    .Type = Type::DailyBonusNotification,
                    .Duration = secondsUntilHour(NotificationManager::k_NotificationDailyTime),
                    .SessionCampaign = NotificationManager::k_NotificationDailySessionCampaign});

    // The wheel waits once every collect of the cycle is made.
    if (bonus.BonusCountMax() == bonus.BonusCount()) {
        const QString name = backend.user().FirstName();
        // The hour picks the next occurrence for each text separately: at 15:00 the evening
        // reminder is 6 hours away and the morning one 20, so the list is not in order of time.
        const auto mega = [&](const char* key, int hour, const char* campaign) {
            list.push_back({.Desc = Localization::Localize(key).replace(NotificationManager::k_UserNameReplace, name),
                            .Type = Type::MegaBonusNotification,
                            .Duration = secondsUntilHour(hour),
                            .SessionCampaign = campaign});
        };
        mega(NotificationManager::k_NotificationMegaMorning, NotificationManager::k_NotificationMegaMorningTime,
             NotificationManager::k_NotificationMegaMorningSessionCampaign);
        mega(NotificationManager::k_NotificationMegaEvening, NotificationManager::k_NotificationMegaEveningTime,
             NotificationManager::k_NotificationMegaEveningSessionCampaign);
    }

    addTournaments(list);
    if (backend.ClubModel)
        addClubSeason(list, *backend.ClubModel);
    return list;
}

} // namespace

void NotificationManager::onCreate()
{
    m_Instance = this;
    InitPushwoosh();
}

// Runs from onCreate, so the application and the callbacks are set before the sign-in leads to the
// first registration from here.
void NotificationManager::InitPushwoosh()
{
    const Config& config = Config::current();
    pushwoosh().setApplication(config.value("pushwoosh.applicationCode").text(),
                               config.value("pushwoosh.senderNumber").text());
    // Only onPushReceived uses this object and is tied to it by `guarded`; the other callbacks
    // just log.
    pushwoosh().setCallbacks({
        .onRegistered = [](const QString& token) { QA::Log("Received token: \n" + maskedToken(token)); },
        .onRegistrationFailed =
            [](const QString& error) { QA::Log("Error ocurred while registering to push notifications: \n" + error); },
        .onPushReceived = guarded(this, [this](const QString& payload) { OnPushNotificationsReceived(payload); }),
        .onPushOpened = [](const QString& payload) { QA::Log("NotificationOpened: " + payload); },
    });
}

void NotificationManager::onStart()
{
    // The setting comes from the backend's record, so registration waits for the sign-in. Clearing
    // the reminders here also drops a list that was built before it.
    Events::instance().AddListener<SocialLoginEvent>(this, [this] {
        Initialize();
        CancelAllLocalNotifications();
    });
}

void NotificationManager::Initialize()
{
    SetNotificationsEnabled(SocialEngine::backend().getSettingsVO().Notifications());
}

// Switches only the registration for push messages; local reminders that are already scheduled
// stay.
void NotificationManager::SetNotificationsEnabled(bool enabled)
{
    if (enabled)
        pushwoosh().registerForPushNotifications();
    else
        pushwoosh().unregisterForPushNotifications();
}

void NotificationManager::OnPushNotificationsReceived(const QString& payload)
{
    if (payload.isEmpty())
        return;
    QA::Log("Received push notificaiton: \n" + payload);
    // Only a bonus is ever sent; anything else is just logged.
    const std::optional<Dict> message = Value::fromJson(payload.toUtf8()).value_or(Value()).tryDict();
    // Text that is not JSON, or JSON that is not an object, ends here too: {"bonus_id": 5} goes
    // on, {"title": "x"} does not.
    if (!message || message->get("bonus_id").isNull())
        return;
    const Value bonusId = message->get("bonus_id");
    QA::Log("Received Notification with Bonus id: \n" + bonusId.text());
    // The key must stay "bonus_id", since DeepLinkManager's listener looks the value up by that
    // name.
    Events::instance().Raise(SocialFreeBonusReceivedEvent({{"bonus_id", bonusId}}));
}

void NotificationManager::onPause(bool paused)
{
    // An exception while the reminders are built or scheduled is logged and does not leave this
    // method.
    try {
        if (!paused)
            return CancelAllLocalNotifications();
        // The order matters: backend() is used only after hasBackend() has confirmed that there is
        // one.
        const bool signedIn = SocialEngine::hasBackend() && SocialEngine::backend().IsLoggedIn() &&
                              Storage::GetInstance().m_UserDataDictionary;
        if (signedIn)
            CreateLocalNotification();
    } catch (const std::exception& error) {
        QA::LogException(error, this);
    }
}

const List<NotificationManager::LocalNotification>& NotificationManager::LocalNotificationList()
{
    // Durations count from the moment of building, so a list that is kept longer would fire late.
    // The returned reference is good until CancelAllLocalNotifications resets the list.
    if (!m_LocalNotificationList)
        m_LocalNotificationList = build();
    return *m_LocalNotificationList;
}

void NotificationManager::CreateLocalNotification()
{
    // The last argument reads, for the daily reminder, "session_campaign =
    // Daily_Notification_RET_MB_A".
    for (const LocalNotification& notification : LocalNotificationList())
        pushwoosh().scheduleLocalNotification(notification.Desc, notification.Duration,
                                              QString("%1 = %2").arg("session_campaign", notification.SessionCampaign));
}

void NotificationManager::CancelAllLocalNotifications()
{
    pushwoosh().clearLocalNotifications();
    // Without this the next pause would schedule the old durations again, counted from the wrong
    // moment.
    m_LocalNotificationList.reset();
}

#include "moc_NotificationManager.cpp"
