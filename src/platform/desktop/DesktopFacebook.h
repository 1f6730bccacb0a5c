#pragma once

#include "platform/FacebookSdk.h"
#include "platform/desktop/SystemSheet.h"

/// Facebook's SDK, played against the Facebook of the backend's host (the setting "facebook.graphUrl"). Its login
/// sheet continues as the account that "desktop.facebookAccount" names. "desktop.facebookAnswer" answers in the
/// place of its sheets: "continue" (or "send"), "cancel" or "error". "desktop.facebookGraph" set to "fail" makes
/// every Graph request fail. The token it gets is kept in the data folder, as the real SDK keeps it on the phone. An
/// app request that the player sends is kept by that Facebook, which answers with its id.
class DesktopFacebook : public FacebookSdk, public Tracked {
public:
    DesktopFacebook();

    bool isInitialised() const override { return m_isInitialised; }
    void initialise(Action onComplete, OnHide onHide) override;
    bool isLoggedIn() const override { return currentAccessToken().has_value(); }
    void logInWithReadPermissions(const List<QString>& permissions,
                                  std::function<void(const LoginResult&)> onResult) override;
    void refreshCurrentAccessToken(std::function<void(const RefreshResult&)> onResult) override;
    std::optional<AccessToken> currentAccessToken() const override;
    void logOut() override;
    void graphRequest(const QString& path, const std::optional<Dict>& form,
                      std::function<void(const GraphResult&)> onResult) override;
    void appRequest(const AppRequest& request, std::function<void(const DialogResult&)> onResult) override;
    void shareLink(const ShareLink& link, std::function<void(const DialogResult&)> onResult) override;

private:
    /// Keeps the token of the server's answer and gives it, or nothing.
    std::optional<AccessToken> keepToken(const Value& answer);
    /// Asks on a sheet that covers the app, as the SDK's own screens do.
    void askCovering(const QString& title, const QString& text, const List<SystemSheet::Choice>& choices,
                     SystemSheet::OnChoice onChoice);
    void answerDialog(const QString& choice, const QString& accepted, std::function<void(const DialogResult&)> onResult,
                      const Dict& resultOfAccepted);

    bool m_isInitialised = false;
    OnHide m_onHide;
    Dict m_session;
};
