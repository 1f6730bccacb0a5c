#include "tests/support/PlayerTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

void PlayerTest::signInAndStay(double seconds)
{
    playerId = signInAsGuest(*this);
    step(seconds);
}

sandbox::Player PlayerTest::player()
{
    return sandbox().players().get(playerId);
}

void PlayerTest::changePlayer(const std::function<void(sandbox::Player&)>& change)
{
    sandbox().players().update(playerId, change);
}

std::vector<sandbox::HttpRequest> PlayerTest::requests(const QString& name)
{
    return sandbox().traffic().requests(name);
}

int PlayerTest::posts(const QString& name)
{
    return static_cast<int>(requests(name).size());
}

void PlayerTest::awaitPosts(const QString& name, int count)
{
    for (const QDeadlineTimer deadline(20'000); posts(name) < count && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    EXPECT_EQ(posts(name), count);
}

void PlayerTest::patchReplies(const QString& name, const Json& patch)
{
    sandbox().traffic().rewriteReplies(name, [patch](Json& reply) { reply.merge_patch(patch); });
}
