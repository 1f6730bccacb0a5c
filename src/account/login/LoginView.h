#pragma once

#include "engine/Engine.h"

class AssetBundleLoadProgressEvent;
class Label;
class SocialStatusEvent;
class UIFloatLoading;
enum class eSocialEnvType;

/// The first screen. It asks for the backend's status, has a provider sign in, fetches what the lobby needs under one
/// progress bar, and then opens the lobby.
class LoginView : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(QQuickItem*, LoginBox, loginBox);
    WIRED(QQuickItem*, m_LoginButtonsMode);
    WIRED(QQuickItem*, m_PreloaderMode);
    WIRED(Label*, statusLabel);
    WIRED(AudioClip, m_LoginMusic);
    WIRED_OPTIONAL(QQuickItem*, m_AppleLoginBtn);
    WIRED_OPTIONAL(QQuickItem*, m_GoogleLoginBtn);
    /// Shown only when the setting "login.localSignIn" is on: it plays without the backend, for trying screens out.
    WIRED_OPTIONAL(QQuickItem*, m_LocalLoginBtn);

    /// Whether the app's version is at least the newest. A part that is missing or no number counts as 0.
    static bool compareVersion(const QString& appVersion, const QString& newestVersion);

    /// Takes the name of an `eSocialEnvType`, in any letter case.
    Q_INVOKABLE void DoLogin(const QString& typeName);
    void DoLogin(eSocialEnvType type);
    Q_INVOKABLE void DoLocalLogin();
    Q_INVOKABLE void ClickToSendEmail();
    static void OnUpdateClick(const QString& url);

private:
    void onStart() override;
    void listen();
    void showPhase(const QString& key);
    Dict sceneObjectEntry() const;

    void onStatus(const SocialStatusEvent& event);
    void showUpdatePopup(const QString& url);
    void onInitComplete();
    void doLogin();
    void onLogingIn();
    void onLoginFail();
    void onLogin();
    void onProgress(const AssetBundleLoadProgressEvent& event);
    void LoadAndCachePreAsset();

    /// From 0 to 1 for each thing being fetched; all weigh the same.
    QHash<QString, float> m_PreAssetsProcess;
    Ref<UIFloatLoading> m_UILoading;
};
