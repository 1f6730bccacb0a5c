#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps the device's registration for push messages in step with the player's setting, turns a push that brings a
/// free bonus into a bus event, and, while a signed-in player is away, has the phone remind them of what waits: the
/// hourly and daily bonuses, the tournaments they asked to hear of, and their club's season.
class NotificationManager : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto k_NotificationWelcome = "notification_welcome";
    static constexpr auto k_NotificationWelcomeSessionCampaign = "2Hours_Notification_RET_MB_A";
    static constexpr auto k_NotificationDaily = "notification_daily";
    static constexpr int k_NotificationDailyTime = 9;
    static constexpr auto k_NotificationDailySessionCampaign = "Daily_Notification_RET_MB_A";
    static constexpr auto k_NotificationMegaMorning = "notification_mega_bonus_morning";
    static constexpr int k_NotificationMegaMorningTime = 11;
    static constexpr auto k_NotificationMegaMorningSessionCampaign = "Wheel_Notification_RET_MB_A";
    static constexpr auto k_NotificationMegaEvening = "notification_mega_bonus_evening";
    static constexpr int k_NotificationMegaEveningTime = 21;
    static constexpr auto k_NotificationMegaEveningSessionCampaign = "Wheel_Notification_RET_MB_A";
    static constexpr auto k_UserNameReplace = "(user_FirstName)";
    static constexpr auto k_NotificationTournament = "tournament_notification";
    static constexpr auto k_NotificationSeasonAboutToEnd = "notification_club_season_abouttoend";
    static constexpr auto k_NotificationSeasonStarted = "notification_club_season_started";
    /// The login reply's mark of a player who is new in this sign-in.
    static constexpr auto k_NewCheck = "was_newthisinit";
    /// Shown by the phone above each reminder; the scheduler is not given it.
    static constexpr auto k_Title = "Quorvane";

    enum class eNotificationType {
        DurationBasedNotification,
        DailyBonusNotification,
        FirstTimeHourlyBonusNotification,
        MegaBonusNotification,
        Tournament,
        SeasonStarted,
        SeasonAboutToEnd,
    };

    struct LocalNotification {
        /// Already in the player's language.
        QString Desc;
        QString Title = k_Title;
        eNotificationType Type = eNotificationType::DurationBasedNotification;
        /// Seconds from now.
        int Duration = 0;
        QString SessionCampaign;
    };

    /// The one created last.
    static Ref<NotificationManager> GetInstance() { return m_Instance; }
    static void SetNotificationsEnabled(bool enabled);

    /// Builds the reminders for this absence, from the state of this moment, unless they are built already.
    const List<LocalNotification>& LocalNotificationList();
    void CreateLocalNotification();
    void CancelAllLocalNotifications();
    void OnPushNotificationsReceived(const QString& payload);

private:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;
    void InitPushwoosh();
    void Initialize();

    std::optional<List<LocalNotification>> m_LocalNotificationList;

    static inline Ref<NotificationManager> m_Instance;
};
