/*
 * Sends the app to the background at a chosen time of day and reads from the analytics journal
 * which reminders were scheduled, cleared or shown; other tests deliver pushes and follow their
 * bonus. Login replies are patched before signing in, then goAwayAt shifts the phone's zone and
 * leaves for a minute, and scheduled() turns the journal into lines to compare. The journal keeps
 * what earlier pauses wrote, so later checks count on from there. DesktopPushTest, at the end,
 * uses the desktop Pushwoosh without a signed-in player and restarts it to see what it kept.
 */
#include "backend/records/GameVO.h"
#include "backend/records/SocialUserVO.h"
#include "clubs/model/ClubModel.h"
#include "core/events/EconomyEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/localization/Localization.h"
#include "integrations/links/DeepLinkManager.h"
#include "integrations/notifications/NotificationManager.h"
#include "platform/Pushwoosh.h"
#include "platform/desktop/DesktopPushwoosh.h"
#include "progression/tournaments/TournamentReminder.h"
#include "tests/support/Models.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

namespace {

/// What the phone was asked to show: "seconds|user data|text", in order.
QStringList scheduled()
{
    QStringList lines;
    for (const Dict& line : AnalyticsJournal::read()) {
        if (line["sink"] == "pushwoosh" && line["call"] == "schedule")
            lines.append(line["data"]["seconds"].text() + '|' + line["data"]["userData"].text() + '|' +
                         line["name"].text());
    }
    return lines;
}

// Counts the pushwoosh calls of that name since the journal began, so a test that wants only new
// ones must subtract an earlier count.
int journalled(const QString& call)
{
    int count = 0;
    for (const Dict& line : AnalyticsJournal::read())
        count += line["sink"] == "pushwoosh" && line["call"] == call;
    return count;
}

QString seconds(const QStringList& lines, int index)
{
    // value() gives an empty string for an index past the end, so a missing line fails the
    // comparison instead of crashing.
    return lines.value(index).section('|', 0, 0);
}

class NotificationTest : public ModelTest {
protected:
    /// Signs in with the hourly collects made so far and allowed in the cycle.
    void signInWithCollects(int made, int allowed)
    {
        // The counts come with the login reply, so they have to be patched before signing in.
        patchLogin({{"bonus", {{"hourly_bonus_count", made}, {"hourly_bonus_count_max", allowed}}}});
        signInReturning();
    }

    void signInReturning()
    {
        // Takes both marks of a new player out of the reply; a new player would get the welcome
        // reminder first.
        patchLogin({{"was_newthisinit", nullptr}, {"is_new", false}});
        signIn();
    }

    void goAwayAt(int hour, int minute)
    {
        // The zone must be right before the app pauses, as the pause is when the waiting times are
        // worked out.
        setTimeOfDay(hour, minute);
        away(60);
    }

    /// Sets the phone's zone so that it is that time of day now, on a whole second.
    void setTimeOfDay(int hour, int minute)
    {
        // Moves on to the next full second: at 250 ms past it advances 0.75 s, and at exactly 0 ms
        // a whole second. Without this the expected seconds could be off by one.
        clock.advance(double(1000 - clock.utcMs() % 1000) / 1000);
        const QDateTime utc = Time::utcNow();
        // At 08:00 UTC, 10:30 needs 37800 - 28800 = 9000 seconds, a zone of +2:30.
        int offset = (hour * 3600 + minute * 60 - utc.time().msecsSinceStartOfDay() / 1000) % 86400;
        // Keeps the offset between -12 and +14 hours. At 08:00 UTC, 23:00 would need +15 hours, so
        // it becomes -9, which is 23:00 of the day before. At 23:00 UTC, 01:00 gives -22 hours and
        // becomes +2.
        if (offset > 14 * 3600)
            offset -= 86400;
        if (offset < -12 * 3600)
            offset += 86400;
        clock.setZone(QTimeZone(offset));
        // Measured after the clock has moved, so it matches what the pause that follows will
        // compute. Some tests drop the club model first, hence the check.
        if (backend().ClubModel)
            seasonEnd = int(storage.ServerDateTime().secsTo(backend().ClubModel->SeasonEndTime));
    }

    // Seconds from the moment set by setTimeOfDay to the end of the club's season; stays 0 without
    // a club model.
    int seasonEnd = 0;
};

TEST_F(NotificationTest, AReturningPlayerWithCollectsLeftIsRemindedOfTheDailyBonusAndTheClubsSeason)
{
    signInWithCollects(1, 4);
    ASSERT_GT(journalled("clear"), 0) << "signing in clears what an earlier run left";
    const int clearsBefore = journalled("clear");
    goAwayAt(10, 30);

    const QStringList lines = scheduled();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    // The daily reminder is for nine in the morning: from 10:30 to 09:00 the next day is 22.5
    // hours, 81000 seconds.
    EXPECT_EQ(lines[0],
              "81000|session_campaign = Daily_Notification_RET_MB_A|" + Localization::Localize("notification_daily"));
    EXPECT_EQ(lines[1], QString::number(seasonEnd) + "|session_campaign = Wheel_Notification_RET_MB_A|" +
                            Localization::Localize("notification_club_season_abouttoend"));
    // The announcement of the new season is due at the same second as that of the old one's end.
    EXPECT_EQ(lines[2], QString::number(seasonEnd) + "|session_campaign = Wheel_Notification_RET_MB_A|" +
                            Localization::Localize("notification_club_season_started"));
    EXPECT_EQ(journalled("clear"), clearsBefore + 1) << "coming back clears them";
    EXPECT_EQ(journalled("notification"), 0);
}

TEST_F(NotificationTest, WithTheCyclesCollectsUsedTheMegaBonusIsAnnouncedByName)
{
    signInWithCollects(4, 4);
    // Without a club model there are no season reminders, which leaves the bonus ones alone in the
    // list.
    backend().ClubModel.reset();
    goAwayAt(20, 0);

    const QStringList lines = scheduled();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    // Leaving at 20:00, 46800 seconds lead to 09:00, 54000 to 11:00 and 3600 to 21:00 the same
    // evening. The list is in the order of building, not of time.
    EXPECT_EQ(seconds(lines, 0), "46800");
    EXPECT_EQ(seconds(lines, 1), "54000");
    EXPECT_EQ(seconds(lines, 2), "3600");
    const QString name = backend().user().FirstName();
    // Every string contains the empty one, so with no name the check in the loop would prove
    // nothing.
    ASSERT_FALSE(name.isEmpty());
    for (int index : {1, 2}) {
        EXPECT_TRUE(lines[index].startsWith(QString::number(index == 1 ? 54000 : 3600) +
                                            "|session_campaign = Wheel_Notification_RET_MB_A|"));
        EXPECT_TRUE(lines[index].contains(name)) << lines[index].toStdString();
        EXPECT_FALSE(lines[index].contains("(user_FirstName)"));
    }
}

TEST_F(NotificationTest, EachPauseBuildsTheListAfreshFromThatMoment)
{
    signInWithCollects(0, 4);
    backend().ClubModel.reset();
    const auto remind = [](const QString& name, double inSeconds) {
        const TournamentReminder reminder{.Name = name, .StartTimestamp = float(Time::realNow() + inSeconds)};
        Events::instance().Raise(UITournamentRemind({{"add", true}, {"tournament_reminder", Value::record(reminder)}}));
    };
    // Comes before the reminders are added, because it moves the clock by up to a second and would
    // shorten their waiting times.
    setTimeOfDay(9, 0);
    remind("Night Race", 1000);
    remind("Soon", 200);
    away(60);
    QStringList lines = scheduled();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(seconds(lines, 0), "0") << "09:00 itself is not yet past";
    // A tournament is announced 300 seconds before its start: 1000 - 300 = 700.
    EXPECT_EQ(lines[1], "700|session_campaign = Wheel_Notification_RET_MB_A|" +
                            Localization::Localize("tournament_notification").replace("{0}", "Night Race"));
    // A start 200 seconds away is already inside those 300, so the wait is 0 and not -100.
    EXPECT_EQ(seconds(lines, 2), "0");

    setTimeOfDay(9, 0);
    clock.advance(1);
    away(60);
    lines = scheduled();
    // The three lines of the first pause are still in the journal, so this pause's lines begin at
    // index 3.
    ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
    EXPECT_EQ(seconds(lines, 3), "86399") << "a second past nine, the next one is tomorrow's";
}

TEST_F(NotificationTest, ANewPlayerHearsWhenTheHourlyBonusIsReady)
{
    patchLogin({{"was_newthisinit", true}});
    signIn();
    backend().ClubModel.reset();
    // Read before leaving and cut to whole seconds, the unit in which reminders are scheduled.
    const int hourly = int(backend().GameVO()->TimeTillHourlyCollect());
    goAwayAt(12, 0);
    const QStringList lines = scheduled();
    ASSERT_GE(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], QString::number(hourly) + "|session_campaign = 2Hours_Notification_RET_MB_A|" +
                            Localization::Localize("notification_welcome"));
}

TEST_F(NotificationTest, ASeasonEndingWithinTwelveHoursIsNotWorthAReminder)
{
    signInWithCollects(0, 4);
    ClubModel& club = *backend().ClubModel;
    const QDateTime now = storage.ServerDateTime();
    // Twelve hours are 43200 seconds. A season that ends exactly then is left out, while one
    // ending at 43201 is listed with that duration. A next start that is past or unset adds no
    // entry, so the sizes below depend on the end time alone.
    club.SeasonEndTime = now.addSecs(43200);
    club.SeasonNextStartTime = now.addSecs(-1);
    NotificationManager& manager = *NotificationManager::GetInstance();
    EXPECT_EQ(manager.LocalNotificationList().size(), 1u) << "the daily one alone";

    manager.CancelAllLocalNotifications();
    club.SeasonEndTime = now.addSecs(43201);
    club.SeasonNextStartTime = QDateTime();
    ASSERT_EQ(manager.LocalNotificationList().size(), 2u);
    EXPECT_EQ(manager.LocalNotificationList()[1].Type, NotificationManager::eNotificationType::SeasonAboutToEnd);
    EXPECT_EQ(manager.LocalNotificationList()[1].Duration, 43201);
    EXPECT_EQ(manager.LocalNotificationList()[1].Title, "Quorvane");
}

TEST_F(NotificationTest, NobodySignedInGetsNoReminders)
{
    launch();
    wait("Login");
    away(10);
    EXPECT_TRUE(scheduled().isEmpty());
}

TEST_F(NotificationTest, OnlyAPushWithABonusIdBringsABonus)
{
    signIn();
    EventRecorder bonuses;
    bonuses.watch<SocialFreeBonusReceivedEvent>();
    // None of the five has a usable id: nothing at all, no JSON, an array, an object without the
    // key and a null. Each must pass without raising the event.
    for (const char* payload : {"", "not json", "[1, 2]", "{\"title\": \"hi\"}", "{\"bonus_id\": null}"})
        DesktopPushwoosh::deliver(payload);
    step(1);
    EXPECT_EQ(bonuses.count<SocialFreeBonusReceivedEvent>(), 0);
    EXPECT_EQ(logged("Received push notificaiton: "), 4) << "an empty payload is not even logged";

    DesktopPushwoosh::deliver(R"({"bonus_id": 12345})");
    step(1);
    ASSERT_EQ(bonuses.count<SocialFreeBonusReceivedEvent>(), 1);
    // The event keeps the JSON number as an integer, while the link manager hands it out as text.
    EXPECT_TRUE(bonuses.last<SocialFreeBonusReceivedEvent>()["bonus_id"].isInteger());
    EXPECT_EQ(DeepLinkManager::Bonus_id(), "12345");

    DesktopPushwoosh::deliver(R"({"bonus_id": "welcome"})", true);
    step(1);
    EXPECT_EQ(bonuses.count<SocialFreeBonusReceivedEvent>(), 1) << "an opened push is only logged";
    EXPECT_EQ(logged("NotificationOpened: "), 1);
}

TEST_F(NotificationTest, APushedBonusIsOfferedWhenTheAppStartsOverAfterFiveMinutesAway)
{
    signIn();
    const Ref<QQuickItem> lobby = wait("Lobby");
    DesktopPushwoosh::deliver(R"({"bonus_id": "welcome"})");
    // Gives the push time to be handled before the app goes to the background.
    step(1);
    away(300);
    wait("Lobby");
    EXPECT_FALSE(lobby) << "the scene was loaded anew";
    EXPECT_EQ(requests("guest_connect.php").back().query["bonus_id"], "welcome");
    // What the lobby needs to offer the bonus's scratch card.
    EXPECT_TRUE(backend().BonusStatus.isEmpty()) << backend().BonusStatus.toStdString();
    EXPECT_TRUE(backend().getBonusVO("welcome"));
    // The popup can only come up where its template exists; elsewhere the test is content with the
    // bonus record.
    if (PopupManager::GetInstance()->HasTemplate("popup_scratch_card"))
        waitUntil("the scratch card",
                  [] { return PopupManager::GetInstance()->HasPopup("Bonus_receive_dialog-PopupSocialHandler"); });
}

TEST_F(NotificationTest, TheTokenIsLoggedMaskedAndAFailedRegistrationIsLoggedOnly)
{
    signIn();
    step(1);
    QFile store(config.dataPath(DesktopPushwoosh::k_File));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    // The token is read from the desktop service's own store, since the log must not reveal it.
    const QString token = Value::fromJson(store.readAll()).value().asDict()["token"].text();
    ASSERT_EQ(token.size(), 32);
    // Of the 32 characters only the first four and the last four are logged. The next check makes
    // sure that the whole token is in no line.
    EXPECT_GT(logged("Received token: \n" + token.left(4) + "..." + token.right(4)), 0);
    EXPECT_EQ(logged(token), 0);

    // The setting is in place before notifications are switched on, so the registration this
    // starts is the one that fails.
    config.setValue("desktop.pushRegistration", "fail");
    NotificationManager::SetNotificationsEnabled(true);
    step(1);
    EXPECT_EQ(logged("Error ocurred while registering to push notifications: \n"), 1);
}

} // namespace

namespace {

using DesktopPushTest = StageTest;

TEST_F(DesktopPushTest, KeepsTheRemindersThroughRestartsAndShowsEachOnceWhenDue)
{
    Platform::get<Pushwoosh>().scheduleLocalNotification("Come back", 3600, "session_campaign = x");
    Platform::get<Pushwoosh>().scheduleLocalNotification("Soon", 2, "session_campaign = y");
    // Three seconds are past the second reminder's two, but far from the first one's 3600.
    step(3);
    EXPECT_EQ(journalled("notification"), 1) << "one that falls due while the app runs shows too";

    DesktopPushwoosh::restart();
    EXPECT_EQ(journalled("notification"), 1) << "the other one is still waiting";
    // Moves the clock past the first reminder's time, so the restart below has to notice that it
    // fell due in between.
    clock.advance(3600);
    DesktopPushwoosh::restart();
    ASSERT_EQ(journalled("notification"), 2);
    const Dict shown = AnalyticsJournal::read().back();
    EXPECT_EQ(shown["name"], "Come back");
    EXPECT_EQ(shown["data"]["userData"], "session_campaign = x");
    // A reminder that was shown is not kept, so another restart adds nothing.
    DesktopPushwoosh::restart();
    EXPECT_EQ(journalled("notification"), 2);

    Platform::get<Pushwoosh>().scheduleLocalNotification("Cleared", 10, "");
    Platform::get<Pushwoosh>().clearLocalNotifications();
    // Ten seconds beyond the cleared reminder's time, where it would show if clearing had left it
    // in the store.
    clock.advance(20);
    DesktopPushwoosh::restart();
    EXPECT_EQ(journalled("notification"), 2);
}

} // namespace
