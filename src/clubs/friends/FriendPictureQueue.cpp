/*
 * Each fixed step starts the oldest waiting download unless one is under way, and `download` hands
 * the picture to the setter that was queued with its address. `m_IsFree` is down only around the
 * request itself, so a skipped address leaves the queue free for the next step. A failed request
 * is logged and its setter is not called.
 */
#include "clubs/friends/FriendPictureQueue.h"

#include "core/diagnostics/QA.h"

#include <QUrl>

REGISTER_QML_TYPE(FriendPictureQueue)

namespace {

/// The address comes from the social network's answer; only pictures on the web are fetched.
bool isWebAddress(const QString& address)
{
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == "http" || scheme == "https";
}

} // namespace

void FriendPictureQueue::Queue(const QString& url, PictureSetter setter)
{
    m_Queue.push_back({url, std::move(setter)});
}

void FriendPictureQueue::onFixedStep()
{
    if (m_Queue.empty() || !m_IsFree || (m_WebRequest && !m_WebRequest.isDone()))
        return;
    FriendPictureGet entry = std::move(m_Queue.front());
    m_Queue.pop_front();
    startTask(download(std::move(entry)));
}

// The entry comes by value, so the suspended task owns its setter and `ClearList` cannot take it
// away.
Task FriendPictureQueue::download(FriendPictureGet entry)
{
    if (!isWebAddress(entry.URL)) {
        QA::Log("Skipped a friend picture that is not on the web");
        co_return;
    }
    m_IsFree = false;
    m_WebRequest = WebRequest::getPicture(entry.URL);
    const WebRequest request = m_WebRequest;
    co_await request.finished();
    m_IsFree = true;
    if (!request.succeeded()) {
        QA::Log(request.error());
        co_return;
    }
    shielded([&] {
        if (const Sprite picture = request.picture(); entry.m_PictureFieldReference && picture)
            entry.m_PictureFieldReference(picture);
    });
}

#include "moc_FriendPictureQueue.cpp"
