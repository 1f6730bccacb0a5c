/*
 * Brings the app from whatever state faults left it in back to an idle lobby, and compares the
 * balances on screen with the sandbox's. recover() drives the rest: it lifts the faults, reopens
 * the window, then alternates leavePopup() with a step of time until hasPopup() is false and the
 * lobby is found. Leftover purchases are retried only after that, and spinners are checked last.
 * The balance checks read the header by item name and the sandbox's player record directly.
 */
#include "tests/faults/Recovery.h"

#include "core/storage/Storage.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Players.h"
#include "tools/harness/ItemQuery.h"
#include "tools/harness/Journey.h"
#include "ui/popups/PopupManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

// Bounds each closing loop, so a popup that keeps reopening ends in a failed assertion instead of
// a hang.
constexpr int k_Tries = 40;

/// The store's payment sheet stands for the phone's own, above the app.
constexpr auto k_Sheet = "system_sheet";

// The payment sheet is looked up by itself because the popup manager does not count it. A null
// manager counts as no popup.
bool hasPopup()
{
    const Ref<PopupManager> popups = PopupManager::GetInstance();
    return (popups && popups->HasPopup()) || ItemQuery::find(k_Sheet);
}

// Gives -1 for a label that is not on screen, so a missing header cannot pass for a balance of 0.
// Grouping commas go first: "12,345" reads as 12345.
qint64 balance(Journey& journey, const QString& name)
{
    return journey.find(name) ? journey.text(name).remove(',').toLongLong() : -1;
}

} // namespace

QStringList shownSpinners()
{
    QStringList found;
    for (const QQuickItem* item : Scene::findAllInChildren<QQuickItem>(Scene::root())) {
        // QML appends a generated suffix to a component's class name, so only the beginning can be
        // compared.
        const QString type = item->metaObject()->className();
        if ((type.startsWith("Spinner_QML") || type.startsWith("WaitVeil_QML")) && ItemQuery::isShown(item))
            found << ItemQuery::pathOf(item) + " (" + type + ')';
    }
    for (const char* effect : {"effect_loader", "effect_wait"}) {
        if (ItemQuery::find(effect))
            found << effect;
    }
    return found;
}

void leavePopup(Journey& journey, int attempt)
{
    for (const char* name : {"cancel", "allow", "close"}) {
        if (QQuickItem* item = journey.find(QString(k_Sheet) + '/' + name); item && journey.isReachable(item)) {
            journey.tap(item);
            return;
        }
    }
    // Attempts 0 and 1 give false, 2 and 3 give true, 4 and 5 false again.
    const bool isNoFirst = attempt / 2 % 2 == 1;
    // Both orders hold the same five names; arrays of different lengths would be different types,
    // which the conditional cannot join.
    const auto order =
        isNoFirst ? std::array{"no", "close", "ok", "home", "yes"} : std::array{"close", "yes", "ok", "home", "no"};
    for (const char* name : order) {
        if (QQuickItem* item = journey.find(QString("PopupLayer/") + name); item && journey.isReachable(item)) {
            journey.tap(item);
            // The button just tapped may have minimized the app, which would leave nothing to tap
            // on the next try.
            comeBack(journey);
            return;
        }
    }
    journey.back();
}

bool comeBack(Journey& journey)
{
    QQuickWindow& window = Application::instance().window();
    // Any state but minimized is left as it is, and false tells the caller that nothing was
    // reopened.
    if (window.windowState() != Qt::WindowMinimized)
        return false;
    window.setWindowState(Qt::WindowNoState);
    journey.frames();
    return true;
}

void recover(Journey& journey, double settling)
{
    journey.fault("clear");
    journey.fault("up");
    comeBack(journey);
    journey.step(settling);

    int tries = 0;
    for (; tries < k_Tries && hasPopup(); ++tries) {
        leavePopup(journey, tries);
        journey.step(1);
    }
    // A failed ASSERT returns from this function only, so a caller that loops has to check
    // HasFailure() itself.
    ASSERT_FALSE(hasPopup()) << "A popup would not close. On the screen:\n" << journey.tree().toStdString();

    // Popups come first on each pass, since one can open over the lobby or the login screen at any
    // step. Back is pressed only when neither the guest login nor the home button can be reached.
    for (tries = 0; tries < k_Tries && !(journey.find("Lobby") && !hasPopup()); ++tries) {
        if (hasPopup())
            leavePopup(journey, tries);
        else if (QQuickItem* guest = journey.find("login_guest"); guest && journey.isReachable(guest))
            journey.tap(guest);
        else if (QQuickItem* home = journey.find("home"); home && journey.isReachable(home))
            journey.tap(home);
        else
            journey.back();
        journey.step(1);
    }
    ASSERT_TRUE(journey.find("Lobby") && !hasPopup()) << "The lobby could not be reached. On the screen:\n"
                                                      << journey.tree().toStdString();

    // A purchase that the faults left unverified waits under the buy button, whose error page offers to retry.
    for (tries = 0; tries < 3 && journey.find("purchasing"); ++tries) {
        journey.tap("purchasing");
        journey.frames(5);
        if (QQuickItem* retry = journey.find("PopupLayer/retry"); retry && journey.isReachable(retry))
            journey.tap(retry);
        // Gives the retried purchase time to be answered before the popups it leaves are closed;
        // the outer loop then looks again for a waiting purchase, three times at most.
        journey.step(10);
        for (int closing = 0; closing < k_Tries && hasPopup(); ++closing) {
            leavePopup(journey, closing);
            journey.step(1);
        }
    }
    journey.step(5);
    EXPECT_EQ(shownSpinners(), QStringList()) << "On the screen:\n" << journey.tree().toStdString();
}

void expectBalancesOfAFreshSignIn(Journey& journey)
{
    journey.away(330);
    // The condition acts as well as checks: each poll may tap the guest login and leave one popup,
    // then looks again, as another popup may have been underneath.
    journey.waitUntil("the lobby", [&] {
        if (QQuickItem* guest = journey.find("login_guest"); guest && journey.isReachable(guest))
            journey.tryTap(guest);
        // A purchase that the faults held is credited now, and says so.
        if (hasPopup())
            leavePopup(journey);
        return journey.find("Lobby") && !hasPopup();
    });
    expectTheServersBalances(journey);
}

std::array<qint64, 2> coinsAndChipsShown(const Journey& journey)
{
    // Each label falls back separately: with only coins on screen, coins come from the header and
    // chips from Storage.
    const auto value = [&](const char* name, double kept) {
        return journey.find(name) ? journey.text(name).remove(',').toLongLong() : qint64(kept);
    };
    return {value("coins", Storage::GetInstance().Coins()), value("chips", Storage::GetInstance().Chips())};
}

std::array<qint64, 2> coinsAndChipsKept(Journey& journey, const QString& playerId)
{
    const sandbox::Player player = journey.sandbox().players().get(playerId);
    return {player.coins, player.chips};
}

void expectTheServersBalances(Journey& journey)
{
    const auto shown = [&] {
        return std::array{balance(journey, "coins"), balance(journey, "chips"), balance(journey, "trophies")};
    };
    // Looks the user up anew on each call, so it follows a sign-in that changes the player during
    // the wait.
    const auto kept = [&] {
        const sandbox::Player player = journey.sandbox().players().get(Storage::GetInstance().UserID());
        return std::array{player.coins, player.chips, player.trophies};
    };
    try {
        journey.waitUntil(
            "the balances", [&] { return shown() == kept(); }, 20);
    } catch (const std::exception&) {
        // The wait throws when time runs out; comparing once more makes the failure print both
        // sets of numbers.
        EXPECT_EQ(shown(), kept()) << "coins, chips and trophies. On the screen:\n" << journey.tree().toStdString();
    }
}
