/*
 * Takes one entry off the queue in a fixed step and starts a fetch for it if the invitee is on
 * Facebook; other entries are dropped without a call to their setter. Fetches can overlap, so
 * pictures may arrive in another order than they were queued. A setter hears only of a picture
 * that came and is tall enough.
 */
#include "clubs/friends/InviteePictureQueue.h"

#include "core/diagnostics/QA.h"
#include "platform/FacebookGraph.h"

REGISTER_QML_TYPE(InviteePictureQueue)

namespace {

/// The graph answers with a sliver where a player has no picture.
constexpr int k_LeastHeight = 9;

} // namespace

void InviteePictureQueue::Queue(const QString& url, InviteRewardVO::Platform platform, PictureSetter setter)
{
    m_Queue.push_back({url, platform, std::move(setter)});
}

void InviteePictureQueue::onFixedStep()
{
    if (m_Queue.empty() || !m_IsFree)
        return;
    m_IsFree = false;
    InviteePictureGet entry = std::move(m_Queue.front());
    m_Queue.pop_front();
    if (entry.Platform == InviteRewardVO::Platform::facebook)
        startTask(fetch(std::move(entry)));
    m_IsFree = true;
}

Task InviteePictureQueue::fetch(InviteePictureGet entry)
{
    const WebRequest answer = Platform::get<FacebookGraph>().getPicture(entry.URL);
    co_await answer.finished();
    if (!answer.succeeded()) {
        QA::Log(answer.error());
        co_return;
    }
    shielded([&] {
        const Sprite picture = answer.picture();
        // A picture 8 high is dropped, one 9 high is delivered.
        if (entry.m_PictureFieldReference && picture && picture.size().height() >= k_LeastHeight)
            entry.m_PictureFieldReference(picture);
    });
}

#include "moc_InviteePictureQueue.cpp"
