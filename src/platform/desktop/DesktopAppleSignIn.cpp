// Sign in with Apple, played against the Apple of the backend's host (the setting "apple.authUrl"). The Apple ID and
// whether it has authorised the game are kept in the data folder, as Apple keeps them for the phone.
//
// "desktop.appleAnswer" answers in the place of its sheet: "continue", "hide-email", "cancel" or "error".
// "desktop.appleCredential" says what Apple holds of an identifier: "authorized", "revoked" or "not-found".
#include "engine/app/Config.h"
#include "engine/time/Timer.h"
#include "platform/AppleSignIn.h"
#include "platform/desktop/NetworkAccount.h"

#include <QCryptographicHash>
#include <QUuid>

namespace {

// Holds "user", the made-up Apple ID, and "authorised", whether that ID has accepted the game.
const QString k_AccountFile = "apple-id.json";
const QString k_Answer = "desktop.appleAnswer";

using CredentialState = AppleSignIn::CredentialState;

/// Made once, and the same for every later sign-in on this machine.
QString appleUserId()
{
    // A missing or empty "user" means that no ID was made yet. The new one is saved before it is
    // returned, since hasAuthorised compares against the file. Id128 gives the UUID as 32 hex
    // digits without braces or hyphens.
    Dict account = NetworkAccount::load(k_AccountFile);
    if (account.get("user").text().isEmpty()) {
        account = Dict{{"user", "001." + QUuid::createUuid().toString(QUuid::Id128) + ".0042"}, {"authorised", false}};
        NetworkAccount::save(k_AccountFile, account);
    }
    return account.get("user").text();
}

bool hasAuthorised(const QString& userId)
{
    const Dict account = NetworkAccount::load(k_AccountFile);
    // Both must hold: an identifier other than the stored one is not authorised, whatever the flag
    // says, and a missing flag counts as false.
    return account.get("user").text() == userId && account.get("authorised").tryBool().value_or(false);
}

void setAuthorised(bool authorised)
{
    // Loads the whole account first so that saving the flag keeps "user". Both callers make sure
    // beforehand that the account exists.
    const Dict account = NetworkAccount::load(k_AccountFile);
    account.set("authorised", authorised);
    NetworkAccount::save(k_AccountFile, account);
}

QString relayAddress(const QString& userId)
{
    // Twelve hex digits are the first six bytes of the hash. The same user gets the same address
    // each time, and the address does not show the id.
    const QByteArray hash = QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QString::fromLatin1(hash) + "@privaterelay.example";
}

// An unset or unknown name gives `otherwise`, so the setting overrides the stored state only when
// it holds one of the three words.
CredentialState stateNamed(const QString& name, CredentialState otherwise)
{
    if (name == "authorized")
        return CredentialState::Authorized;
    if (name == "revoked")
        return CredentialState::Revoked;
    return name == "not-found" ? CredentialState::NotFound : otherwise;
}

// Plays the sheet and Apple's memory of the user. It is the owner of its questions, posts and
// timers, so an answer is tied to the life of this component.
class DesktopAppleComponent : public AppleSignIn::Component, public Tracked {
public:
    void logIn(std::function<void(const QString& error, const AppleSignIn::UserInfo& user)> onResult) override
    {
        // "error" has no button; it can come from the setting, and answer() treats it like any
        // other unknown choice.
        NetworkAccount::ask(
            k_Answer, "Sign in with Apple", "Use your Apple ID to sign in to Vantry Bingo.",
            {{"continue", "Continue"}, {"hide-email", "Hide My Email"}, {"cancel", "Cancel"}},
            [this, onResult](const QString& choice) { answer(choice, onResult); }, this);
    }

    void getCredentialState(const QString& userId, std::function<void(CredentialState)> onState) override
    {
        const CredentialState held = hasAuthorised(userId) ? CredentialState::Authorized : CredentialState::NotFound;
        // The state is settled now and delivered in the next frame. "not-found" hides an
        // authorisation without clearing it, whereas "revoked" clears it below.
        const CredentialState state = stateNamed(Config::current().value("desktop.appleCredential").text(), held);
        // Once revoked, the next sign-in is a first authorisation again.
        if (state == CredentialState::Revoked && hasAuthorised(userId))
            setAuthorised(false);
        Timer::nextFrame(this, [onState, state] { onState(state); });
    }

private:
    void answer(const QString& choice,
                const std::function<void(const QString&, const AppleSignIn::UserInfo&)>& onResult)
    {
        // A cancelled sheet has an error text of its own, with 1001, apart from the 1000 of a
        // failure. Both return before an Apple ID is made or the backend is asked.
        if (choice == "cancel")
            return onResult("The user canceled the sign-in. (1001)", {});
        if (choice != "continue" && choice != "hide-email")
            return onResult("The sign-in could not be completed. (1000)", {});

        const QString userId = appleUserId();
        NetworkAccount::post("apple.authUrl", "auth", {{"user", userId}}, this,
                             [userId, choice, onResult](const NetworkAccount::Answer& reply) {
                                 // Without a token the sign-in fails and the flag stays as it was,
                                 // so the next successful one still counts as the first.
                                 const QString token = reply.json.get("identityToken").text();
                                 if (token.isEmpty())
                                     return onResult("The sign-in could not be completed. (1000)", {});
                                 AppleSignIn::UserInfo user{.userId = userId, .idToken = token};
                                 // The name and address are handed over at the first authorisation
                                 // only, as Apple does; later sign-ins leave both empty, even with
                                 // "hide-email". The caller has to store them the first time.
                                 if (!hasAuthorised(userId)) {
                                     const QString name = NetworkAccount::accountName();
                                     user.displayName = name;
                                     user.email = choice == "hide-email"
                                                      ? relayAddress(userId)
                                                      : name.toLower().replace(' ', '.') + "@icloud.example";
                                     // Saved before the result is reported, so a credential check
                                     // made from onResult already finds the user authorised.
                                     setAuthorised(true);
                                 }
                                 onResult({}, user);
                             });
    }
};

class DesktopAppleSignIn : public AppleSignIn {
    std::unique_ptr<Component> addComponent(QQuickItem& /*sceneObject*/) override
    {
        return std::make_unique<DesktopAppleComponent>();
    }
};

} // namespace

PROVIDE_SERVICE(AppleSignIn, DesktopAppleSignIn);
