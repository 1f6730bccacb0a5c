#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "sandbox/frame/Players.h"
#include "sandbox/frame/Traffic.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Fixtures.h"
#include "tools/harness/SignIn.h"

using sandbox::Json;

/// The value of `name` in the request, wherever the client put it: the form, the query or the form's JSON.
QString parameterOf(const sandbox::HttpRequest& request, const QString& name);

/// The whole app with one player, and a look at what the sandbox knows and hears of them.
class PlayerTest : public JourneyTest {
protected:
    /// Signs in as a guest, and lets that many seconds pass in the lobby.
    void signInAndStay(double seconds);
    /// Starts the app if need be and signs in with Facebook as that account of the sandbox, through the network's
    /// sheet unless a setting answers it; then lets that many seconds pass in the lobby.
    void signInWithFacebook(const QString& account, double seconds);

    sandbox::Player player();
    void changePlayer(const std::function<void(sandbox::Player&)>& change);

    /// The requests to that script or action.
    std::vector<sandbox::HttpRequest> requests(const QString& name);
    int posts(const QString& name);
    /// With the clock standing still. A frame does not wait for a request that is posted again after a time-out, since
    /// the sandbox may still count the aborted one as held.
    void awaitPosts(const QString& name, int count);
    /// Merges `patch` into every reply to that script or action; null removes a key.
    void patchReplies(const QString& name, const Json& patch);
    void patchLogin(const Json& patch) { patchReplies("guest_connect.php", patch); }

    QString playerId;
};
