#pragma once

#include "engine/scene/Behaviour.h"

class ServerLogoutEvent;
class SocialImpl;
class UIGameLoadingScreen;
class ViewVO;

/// The root object: it owns the backend client, shows one view at a time under itself, and does the work of every
/// frame that the rest relies on. It ends with the scene.
class SocialEngine : public Behaviour {
    Q_OBJECT

public:
    using RunLaterDelegate = Action;
    static inline const QString VIEW_LOGIN = "Login";
    static inline const QString VIEW_LOBBY = "Lobby";

    /// Null while there is no scene, and using it then throws.
    static inline Ref<SocialEngine> instance;
    /// The current backend client, `instance->server`. Throws where there is none.
    static SocialImpl& backend();
    static bool hasBackend() { return instance && instance->server; }

    WIRED(List<ViewVO*>, views);
    /// The login screen replaces it with the client of the chosen provider.
    std::shared_ptr<SocialImpl> server;
    Ref<QQuickItem> currentView;
    /// Game seconds since the app started or last resumed.
    float activeTime = 0;

    void loadView(const QString& name);
    /// Starts compiling a built-in view that will soon be loaded, and what it makes as it arrives, away from the frame
    /// loop, so that loading it then waits for less.
    void prepareView(const QString& name) const;
    /// These show a room or the club scene behind a loading screen, and are ignored while another is on its way.
    void LoadGameView(const QString& name, int gameID);
    void LoadClubView(const QString& pageName);
    QString getCurrentViewName() const;
    bool IsViewExist(const QString& viewReferenceID) const;
    /// Whether the view can be shown without a bundle.
    bool IsViewTemplateExist(const QString& viewReferenceID) const;

    /// Hands the stored language and switches to those who act on them.
    void ApplySettings();
    /// On the real-time clock; a delay of 0 or less calls back at once.
    TaskHandle RunLater(RunLaterDelegate callback) { return RunLater(0.2f, std::move(callback)); }
    TaskHandle RunLater(float seconds, RunLaterDelegate callback);

    virtual void Login() {}
    virtual void Logout(const ServerLogoutEvent& event);
    /// Loads the scene anew at the end of this frame, which starts the app over at the login screen.
    void StartOver();

protected:
    void onCreate() override;
    void onStart() override;

private:
    void onFrame() override;
    void onPause(bool paused) override;

    void HandleBackButton();
    ViewVO* findView(const QString& name) const;
    Task loadDelayed(QString name);
    Task loadInBackground(QString name, QString templateName);
    void onViewBundleLoaded(const Template& view);
    void onViewBundleFailed();
    void onViewNotFound(const QString& name);
    /// `afterLeaving` runs once the current view is gone, before the new one is made.
    void showView(const Template& view, const QString& name, const Action& afterLeaving = {});

    Ref<UIGameLoadingScreen> m_GameLoadingScreen;
    /// Whether a view is being loaded in the background.
    bool m_LoadRequest = false;
    bool isLoadViewInProgress = false;
    /// Whether the view that is being loaded, and the one that is shown, came through the game loader.
    bool m_loadingGame = false;
    bool m_showingGame = false;
    QString m_LoadedAssetBundleName;
    QString m_CurrentAssetBundleName;
    double pauseTime = 0;
};
