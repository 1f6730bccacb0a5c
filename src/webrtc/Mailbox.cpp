/*
 * Queues calls on the thread that owns the receiver object, under a mutex shared with closing, and
 * keeps one slot for the newest picture, so that at most one picture call waits.
 */
#include "webrtc/Mailbox.h"

#include <utility>

namespace webrtc {

void Mailbox::post(std::function<void()> call)
{
    const std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return;
    // The call holds the mailbox, because it may destroy the connection.
    QMetaObject::invokeMethod(
        m_receiver.get(), [self = shared_from_this(), call = std::move(call)] { call(); }, Qt::QueuedConnection);
}

void Mailbox::postPicture(QImage picture)
{
    const auto exchange = [this](QImage next) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_picture, std::move(next));
    };
    if (!m_handlers.picture || picture.isNull() || !exchange(std::move(picture)).isNull())
        return;
    post([this, exchange] { m_handlers.picture(exchange({})); });
}

void Mailbox::close()
{
    // Declared before the lock, so that the receiver and its waiting calls are destroyed after the
    // mutex is released.
    std::unique_ptr<QObject> receiver;
    const std::lock_guard lock(m_mutex);
    receiver.swap(m_receiver);
}

} // namespace webrtc
