/*
 * Opens a popup for a server record if its picture file exists, then fills it and keeps its
 * countdowns running. `Open` creates the popup and hands the record to `Show`, which must store it
 * before the timers read it. Two timers then run: one removes the popup after its display time,
 * the other refreshes the labels each second.
 */
#include "ui/generic/DynamicImagePopup.h"

#include "backend/contents/PopupVO.h"
#include "core/assets/DownloadManager.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/banners/LobbyDynamicImagePopup.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(DynamicImagePopup)

namespace {

void showCountdown(Label* label, const QString& key, double seconds)
{
    Scene::setActive(label->parentItem(), seconds > 0);
    if (seconds > 0)
        label->setText(DynamicImagePopup::CountdownText(key, seconds));
}

} // namespace

// Negative once the moment has passed, which the callers use as the sign of expiry.
double DynamicImagePopup::secondsUntil(const ServerTime& serverTime)
{
    return static_cast<double>(Storage::GetInstance().ServerDateTime().msecsTo(serverTime.moment())) / 1000;
}

QString DynamicImagePopup::CountdownText(const QString& key, double seconds)
{
    // Each unit is cut off, not rounded: 93,780 seconds are 1563 minutes, 26 hours and 1 day, so
    // the text shows 1 day and 2 h. Below a minute it shows 0 m.
    const qint64 minutes = Math::truncate(seconds / 60);
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    const auto counted = [](qint64 count, const QString& unitKey) {
        return QString::number(count) + ' ' + Localization::Localize(unitKey);
    };
    if (days > 0)
        return Localization::Localize(key) + ' ' + Utils::FormatDays(days) + "  " + counted(hours % 24, "h");
    return Localization::Localize(key) + "  " + (hours > 0 ? counted(hours, "h") : counted(minutes, "m"));
}

bool DynamicImagePopup::Open(const std::shared_ptr<PopupVO>& popup)
{
    if (m_TemplateName.isEmpty() || !QFile::exists(DownloadManager::GetDownloadPath(popup->FileName())))
        return false;
    auto* opened = PopupManager::GetInstance()->AddPopup<DynamicImagePopup>(m_TemplateName);
    if (opened)
        opened->Show(popup);
    return opened != nullptr;
}

void DynamicImagePopup::Show(const std::shared_ptr<PopupVO>& popup)
{
    constexpr int leastHeight = 9;

    m_Popup = popup;
    CheckDisPlayTime();
    // The check above may have removed the popup already.
    if (hasClosed())
        return;

    const QString path = DownloadManager::GetDownloadPath(popup->FileName());
    const Sprite picture = Sprite::fromFile(path);
    if (!picture || picture.size().height() < leastHeight) {
        remove();
        // With the file gone, `Open` returns false for this record until the file exists again.
        QFile::remove(path);
        return;
    }
    m_BackgroundImage->setSprite(picture);
    m_BackgroundImage->setSize(picture.size());
    Scene::setActive(m_BackgroundImage, true);

    // The timer is set before the first `ShowTimer`, which cancels it if the end has passed. The
    // other way round, the cancel would come too early and the timer would keep ticking.
    m_countdown = callRepeating(1, 1, [this] { ShowTimer(); });
    ShowTimer();
}

void DynamicImagePopup::CheckDisPlayTime()
{
    if (m_Popup->DisplayEndTime.isEmpty())
        return;
    const double left = secondsUntil(m_Popup->DisplayEndTime);
    if (left < 0)
        remove();
    else
        callLater(left + 1, [this] { CheckDisPlayTime(); });
}

void DynamicImagePopup::ShowTimer()
{
    // Both moments must be set, or both labels hide. This also keeps empty moments from
    // `secondsUntil`, which throws on them.
    const bool isTimed = !m_Popup->StartInTime.isEmpty() && !m_Popup->EndInTime.isEmpty();
    const double toEnd = isTimed ? secondsUntil(m_Popup->EndInTime) : 0;
    showCountdown(m_StartTime, "start_in", isTimed ? secondsUntil(m_Popup->StartInTime) : 0);
    showCountdown(m_EndTime, "end_in", toEnd);
    if (toEnd <= 0)
        m_countdown.cancel();
}

void DynamicImagePopup::remove()
{
    PopupManager::GetInstance()->RemovePopup(this);
}

void DynamicImagePopup::OnClick()
{
    // A copy of the pointer keeps the record for the last call, whatever closing does to this
    // popup.
    const std::shared_ptr<PopupVO> popup = m_Popup;
    ClosePopup();
    LobbyDynamicImagePopup::SetPopupClickBehaviour(popup);
}

void DynamicImagePopup::ClosePopup()
{
    BasicPopup::ClosePopup();
    m_BackgroundImage->setSprite({});
}

#include "core/util/Utils.h"
#include "moc_DynamicImagePopup.cpp"
