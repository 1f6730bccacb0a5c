// Play Games, played against the Google of the backend's host (the setting "google.authUrl"). The sign-in is kept in
// the data folder, so that it outlives the app as the phone's does. "desktop.playGamesAnswer" answers in the place of
// its sheet: "continue", "cancel", or "no-code", which signs in and then has no code to give. "desktop.playGamesActive"
// false makes the platform fail to activate, as on a phone without Play Games.
#include "engine/app/Config.h"
#include "engine/time/Timer.h"
#include "platform/PlayGames.h"
#include "platform/desktop/NetworkAccount.h"

namespace {

const QString k_SessionFile = "play-games.json";
const QString k_Answer = "desktop.playGamesAnswer";

class DesktopPlayGames : public PlayGames, public Tracked {
public:
    void initialize(const Configuration& configuration) override { m_configuration = configuration; }
    bool activate() override
    {
        m_isActive = Config::current().value("desktop.playGamesActive").tryBool().value_or(true);
        return m_isActive;
    }
    bool isAuthenticated() const override { return m_isActive && !account().isEmpty(); }

    void authenticate(std::function<void(bool success)> onResult) override
    {
        if (isAuthenticated() || !m_isActive) {
            Timer::nextFrame(this, [this, onResult] { onResult(isAuthenticated()); });
            return;
        }
        const QString name = NetworkAccount::accountName();
        NetworkAccount::ask(
            k_Answer, "Play Games", "Sign in to Vantry Bingo as " + name + '?',
            {{"continue", "Continue"}, {"cancel", "Cancel"}},
            [onResult, name](const QString& choice) {
                const bool isSignedIn = choice == "continue" || choice == "no-code";
                if (isSignedIn)
                    NetworkAccount::save(k_SessionFile, {{"account", name}});
                onResult(isSignedIn);
            },
            this);
    }

    void getAnotherServerAuthCode(bool /*reAuthenticate*/, std::function<void(const QString& code)> onCode) override
    {
        if (!isAuthenticated() || !m_configuration.requestServerAuthCode ||
            Config::current().value(k_Answer).text() == "no-code") {
            Timer::nextFrame(this, [onCode] { onCode({}); });
            return;
        }
        NetworkAccount::post(
            "google.authUrl", "code", {{"account", account()}}, this,
            [onCode](const NetworkAccount::Answer& answer) { onCode(answer.json.get("code").text()); });
    }

    void signOut() override { NetworkAccount::forget(k_SessionFile); }

private:
    static QString account() { return NetworkAccount::load(k_SessionFile).get("account").text(); }

    Configuration m_configuration;
    bool m_isActive = false;
};

} // namespace

PROVIDE_SERVICE(PlayGames, DesktopPlayGames);
