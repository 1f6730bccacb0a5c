/*
 * Gives tests of the whole app their ways to sign in, to read or change the sandbox's player, and
 * to inspect or alter its traffic. The sign-in methods set playerId, which player() and
 * changePlayer() need.
 */
#include "tests/support/PlayerTest.h"

#include "core/storage/Storage.h"
#include "platform/FacebookSdk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <nlohmann/json.hpp>

// Looks in the form, then the query, then the JSON object in the form field "json". There, 12 and
// "12" both come back as 12, because quotes are removed. Malformed JSON counts as absent.
QString parameterOf(const sandbox::HttpRequest& request, const QString& name)
{
    for (const sandbox::Fields* fields : {&request.form, &request.query}) {
        if (fields->contains(name))
            return fields->value(name);
    }
    const auto json = nlohmann::json::parse(request.form.value("json").toStdString(), nullptr, false);
    if (json.is_object() && json.contains(name.toStdString()))
        return QString::fromStdString(json.at(name.toStdString()).dump()).remove('"');
    return {};
}

void PlayerTest::signInAndStay(double seconds)
{
    playerId = signInAsGuest(*this);
    step(seconds);
}

void PlayerTest::signInWithFacebook(const QString& account, double seconds)
{
    config.setValue("desktop.facebookAccount", account);
    if (!hasStarted())
        launch();
    // The desktop's Facebook keeps its login for the whole process, as the phone's does between runs: whoever it
    // remembers from before signs in anew.
    Platform::get<FacebookSdk>().logOut();
    tap("login_facebook");
    // Without a preset answer the system sheet appears and has to be confirmed.
    if (config.value("desktop.facebookAnswer").isNull())
        tap("system_sheet/continue");
    wait("Lobby");
    playerId = Storage::GetInstance().UserID();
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
    // The wait ends after 20 seconds or at the count, but the check is exact, so surplus posts
    // fail as well.
    EXPECT_EQ(posts(name), count);
}

void PlayerTest::patchReplies(const QString& name, const Json& patch)
{
    // In a merge patch, null removes a key. The patch is captured by value because replies come
    // after this call returns.
    sandbox().traffic().rewriteReplies(name, [patch](Json& reply) { reply.merge_patch(patch); });
}
