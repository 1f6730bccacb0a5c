// The fixture of the backend client's tests: the real app against the sandbox, with a look at both sides.
#pragma once

#include "backend/SocialImpl.h"
#include "core/events/Events.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/SignIn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using sandbox::Json;

class BackendTest : public JourneyTest {
protected:
    static SocialImpl& client() { return SocialEngine::backend(); }
    static Storage& storage() { return Storage::GetInstance(); }

    /// Signs in, and lets the requests that follow a sign-in end.
    void signIn()
    {
        playerId = signInAsGuest(*this);
        step(0.5);
    }
    /// Long enough for a request to be answered.
    void roundTrip() { frames(4); }

    sandbox::Player player() { return sandbox().players().get(playerId); }
    void changePlayer(const std::function<void(sandbox::Player&)>& change)
    {
        sandbox().players().update(playerId, change);
    }
    std::vector<sandbox::HttpRequest> requests(const QString& name) { return sandbox().traffic().requests(name); }
    int posts(const QString& name) { return int(requests(name).size()); }
    /// With the clock standing still. A frame does not wait for a request that is posted again after a time-out, since
    /// the sandbox may still count the aborted one as held.
    void awaitPosts(const QString& name, int count)
    {
        for (const QDeadlineTimer deadline(20'000); posts(name) < count && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        EXPECT_EQ(posts(name), count);
    }
    /// Merges `patch` into every reply to that script or action; null removes a key.
    void patchReplies(const QString& name, const Json& patch)
    {
        sandbox().traffic().rewriteReplies(name, [patch](Json& reply) { reply.merge_patch(patch); });
    }

    /// The events of that class from now on.
    template <class Event> static std::shared_ptr<List<Event>> heard()
    {
        const auto events = std::make_shared<List<Event>>();
        Events::instance().AddListener<Event>(Owner::process(),
                                              [events](const Event& event) { events->push_back(event); });
        return events;
    }

    QString playerId;
};
