/*
 * Shows the reminder item when enough days have passed since the date in storage, and shrinks it
 * away on a later press. The event filter on the window only raises `m_IsTouched`; `onFrame` reads
 * that flag and decides whether to close, so the animation starts from the frame loop and not from
 * inside event delivery.
 */
#include "account/link/GuestConnectReminderManager.h"

#include "account/link/GuestLink.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

#include <QEvent>
#include <QQuickWindow>

REGISTER_QML_TYPE(GuestConnectReminderManager)

namespace {

const QString k_LastShown = "connect_reminder";
constexpr double k_SecondsBeforeClosing = 3.5;
constexpr double k_SecondsPerDay = 86'400;

} // namespace

void GuestConnectReminderManager::onCreate()
{
    m_Reminder->setVisible(false);
}

void GuestConnectReminderManager::onStart()
{
    if (QQuickWindow* window = item()->window())
        window->installEventFilter(this);
    ShowReminder();
}

void GuestConnectReminderManager::onDestroy()
{
    if (QQuickWindow* window = item()->window())
        window->removeEventFilter(this);
}

bool GuestConnectReminderManager::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress: m_IsTouched = true; break;
    default: break;
    }
    // False lets the event travel on, so the press also reaches whatever lies under it.
    return false;
}

void GuestConnectReminderManager::ShowReminder()
{
    if (Storage::LoginPlatform() != eSocialEnvType::GuestImpl || !GuestLink::unlinkedGuest())
        return;
    // A text that does not parse counts as exactly `showFrequency` days, so the reminder shows.
    // With 216,000 seconds since the last one, 216,000 / 86,400 = 2.5 days stays below 3 and
    // nothing shows.
    const QDateTime last = QDateTime::fromString(Storage::GetVar(k_LastShown, ""), Qt::ISODate);
    const double daysSince =
        last.isValid() ? double(last.secsTo(Time::localNow())) / k_SecondsPerDay : double(showFrequency);
    if (daysSince >= showFrequency)
        ActivateReminder();
}

void GuestConnectReminderManager::ActivateReminder()
{
    m_Reminder->setVisible(true);
    m_Reminder->setScale(1);
    Tween::scale(m_Reminder, 1.2F, 0.4F).loops(4, Tween::Loop::Yoyo);
    Storage::SetVar(k_LastShown, Time::localNow().toString(Qt::ISODate));
}

void GuestConnectReminderManager::onFrame()
{
    // Reading clears the flag, so a press before 3.5 seconds is dropped and not kept for later:
    // after one at 2 seconds the player has to press again.
    const bool isTouched = std::exchange(m_IsTouched, false);
    if (isTouched && timer >= k_SecondsBeforeClosing && m_Reminder->isVisible() && !m_IsClosing) {
        // The item stays visible until the tween completes, so without this flag another press
        // would start a second closing.
        m_IsClosing = true;
        // The pulse from `ActivateReminder` may still run and would write the same scale as the
        // closing tween.
        Tween::killAll(m_Reminder);
        Tween::scale(m_Reminder, 0, duration).onComplete(this, [this] {
            m_Reminder->setVisible(false);
            m_IsClosing = false;
        });
    }
    timer += Time::delta();
}

#include "moc_GuestConnectReminderManager.cpp"
