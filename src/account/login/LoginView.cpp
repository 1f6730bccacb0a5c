/*
 * Drives the login screen from the first status request to the opening of the lobby, mostly by
 * answering events. onStart creates the provider from the stored preference and asks for the
 * status; onStatus stops at a missing connection or a forced update, and otherwise leads to the
 * provider's Init. The init-complete event starts the login, and the login event starts the
 * downloads. Each step works on the provider last put into SocialEngine::instance->server. The
 * panels are switched along the way, and the login buttons appear only after a failed login.
 */
#include "account/login/LoginView.h"

#include "account/login/LocalImpl.h"
#include "account/login/SocialEnvFactory.h"
#include "account/support/SupportMail.h"
#include "backend/records/LobbyVO.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetManager.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QAManager.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/CoreEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"
#include "engine/widgets/Label.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/UIFloatLoading.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LoginView)

namespace {

/// The bundles that every screen draws on.
const List<QString> k_PreAssetsNames{"btnicon_asset", "game_icon_asset", "avatar_asset", "ladder_asset"};

QString loginPlatform()
{
    // "LocalImpl" gives "Local". In lower case the result also forms the end of a phase key in
    // onStatus.
    return SocialEngine::backend().className().remove("Impl");
}

void OnNoConnectionClick()
{
    // The answer comes back through onStatus, which puts the popup up again if the status is still
    // not "ok".
    SocialEngine::backend().CallStatus();
    PopupManager::GetInstance()->CloseAll();
}

void showNoConnectionPopup()
{
    PopupManager::GetInstance()->CloseAll();
    // Its button is the only way on from here, so the back key leaves it up.
    if (BasicPopup* dialog = ComPopupUtils::AddTextDialoguePopup("no_connection_title", "no_connection_text", "Retry",
                                                                 OnNoConnectionClick, false, false))
        dialog->m_CanCloseByBackButton = false;
}

void LoadLobby()
{
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
}

} // namespace

void LoginView::onStart()
{
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LoginMusic);
    Scene::setActive(m_LoginButtonsMode, false);
    Scene::setActive(m_PreloaderMode, false);
    if (m_AppleLoginBtn)
        Scene::setActive(m_AppleLoginBtn, false);
    if (m_GoogleLoginBtn)
        Scene::setActive(m_GoogleLoginBtn, true);
    // A setting that is missing or is not a boolean counts as off, so the button stays hidden.
    if (m_LocalLoginBtn)
        Scene::setActive(m_LocalLoginBtn, Config::current().value("login.localSignIn").tryBool().value_or(false));
    // The search takes in inactive items, so the bar is found even if the scene starts with it
    // hidden. The screen must contain one.
    m_UILoading = findInChildren<UIFloatLoading>(Scene::Search::WithInactive);
    m_UILoading->setActive(false);
    // Listening starts before the status is asked for, so that no answer can be missed.
    listen();

    Storage::GetInstance().Clean();
    // The provider has to be in place before CallStatus, which is called on it.
    SocialEngine::instance->server = SocialEnvFactory::FactoryMethod(Storage::PrefferedLoginMethod());
    SocialEngine::backend().CallStatus();
    showPhase("login_phase_status");
}

void LoginView::listen()
{
    Events& events = Events::instance();
    // onStatus and onProgress take their event as a parameter, which tells AddListener the type.
    // The other handlers take none, so their event is named explicitly.
    events.AddListener(this, &LoginView::onStatus);
    events.AddListener<SocialNetworkInitCompleteEvent>(this, &LoginView::onInitComplete);
    events.AddListener<SocialLogingInEvent>(this, &LoginView::onLogingIn);
    events.AddListener<SocialLoginFailEvent>(this, &LoginView::onLoginFail);
    events.AddListener<SocialLoginEvent>(this, &LoginView::onLogin);
    events.AddListener(this, &LoginView::onProgress);
}

void LoginView::showPhase(const QString& key)
{
    statusLabel->setKey(key);
    Scene::setActive(statusLabel, true);
}

Dict LoginView::sceneObjectEntry() const
{
    return {{"gameObject", Value::record(Ref(item()))}};
}

bool LoginView::compareVersion(const QString& appVersion, const QString& newestVersion)
{
    const QStringList own = appVersion.split('.');
    const QStringList newest = newestVersion.split('.');
    // Parts are compared as numbers from the left, and the first difference decides. For "1.10.0"
    // against "1.9.3" the second parts are 10 and 9, so the app is newer, although as text it
    // would sort lower. For "1.2" against "1.2.0" the missing third part reads as 0, and the
    // versions are equal.
    for (int i = 0; i < std::max(own.size(), newest.size()); ++i) {
        if (own.value(i).toInt() != newest.value(i).toInt())
            return own.value(i).toInt() > newest.value(i).toInt();
    }
    return true;
}

void LoginView::onStatus(const SocialStatusEvent& event)
{
    const Dict& status = event.param;
    if (status["status"].text() != "ok")
        return showNoConnectionPopup();

    Scene::setActive(LoginBox, true);
    // Both conditions are needed: an old app goes on when no update is forced, and a forced update
    // does not stop an app that is already at the newest version. When it does stop, Init is not
    // called, so no login begins.
    if (status["force_update"].toBool() && !compareVersion(Storage::AppVersionNumber(), status["app_version"].text()))
        return showUpdatePopup(status["app_url"].text());

    // With no provider chosen there is no Init call. This view hears the event itself and goes on
    // to doLogin.
    if (SocialEngine::backend().envType() == eSocialEnvType::Default)
        return Events::instance().Raise(SocialNetworkInitCompleteEvent{{"isLoggedIn", false}});

    showPhase("login_phase_init_" + loginPlatform().toLower());
    const Dict config = sceneObjectEntry();
    config.set("facebook_scope", status["facebook_scope"]);
    SocialEngine::backend().Init(config);
    Log::message("Trying to initialize chosen social env");
}

void LoginView::showUpdatePopup(const QString& url)
{
    // The dialog can be closed, and the screen behind it should still say why nothing happens.
    showPhase("update_game_text");
    PopupManager::GetInstance()->CloseAll();
    // The address is captured by value, because the dialog outlives the status event it came from.
    ComPopupUtils::AddTextDialoguePopup(
        "update_game_title", "update_game_text", "Update", [url] { OnUpdateClick(url); }, true, false);
}

void LoginView::OnUpdateClick(const QString& url)
{
    Platform::get<UrlOpener>().open(url);
}

void LoginView::onInitComplete()
{
    Log::message("Was initialization complete " + Value(SocialEngine::backend().IsLoggedIn()).text());
    // The login follows whether or not the provider already has a session; the answer above is
    // only logged.
    doLogin();
}

void LoginView::doLogin()
{
    Events::instance().Raise(UIClickOnLoginDialog{{"login_platform", loginPlatform()}});
    showPhase("login_phase_auto_login");
    // The panels are switched before Login is called, because a provider can answer at once, as
    // LocalImpl does. Switched afterwards, they would undo what onLogin or onLoginFail had just
    // set.
    Scene::setActive(LoginBox, false);
    Scene::setActive(m_PreloaderMode, true);
    SocialEngine::instance->Login();
}

void LoginView::DoLogin(const QString& typeName)
{
    using enum eSocialEnvType;
    // The list is kept by hand, so a new kind of provider must be added here to be reachable by
    // name. The whole name has to match: "googleimpl" is found, but "google" throws.
    for (const eSocialEnvType type : {Default, FacebookImpl, GoogleImpl, GuestImpl, AppleImpl}) {
        if (nameOf(type).compare(typeName, Qt::CaseInsensitive) == 0)
            return DoLogin(type);
    }
    throw Error("There is no way of signing in named " + typeName);
}

void LoginView::DoLogin(eSocialEnvType type)
{
    // If the current provider is already of this kind, it is kept and the login starts directly.
    // Otherwise a new one replaces it, and its init-complete event brings the flow to doLogin.
    if (SocialEngine::backend().className() == nameOf(type)) {
        Events::instance().Raise(UIClickOnLoginDialog{{"isLoggedIn", false}, {"login_platform", loginPlatform()}});
        return doLogin();
    }
    SocialEngine::instance->server = SocialEnvFactory::FactoryMethod(type);
    SocialEngine::backend().Init(type == eSocialEnvType::AppleImpl ? sceneObjectEntry() : Dict());
}

void LoginView::DoLocalLogin()
{
    Scene::setActive(m_LoginButtonsMode, false);
    Scene::setActive(m_PreloaderMode, true);
    SocialEngine::instance->server = std::make_shared<LocalImpl>();
    SocialEngine::backend().Init({});
    // LocalImpl raises SocialLoginEvent within its Login, so onLogin follows without any answer
    // from the backend.
    SocialEngine::instance->Login();
}

// GuestImpl raises this event when it starts to make an account. That can happen during Init,
// before doLogin has run, so the panels are switched here as well.
void LoginView::onLogingIn()
{
    Scene::setActive(LoginBox, false);
    Scene::setActive(m_LoginButtonsMode, false);
    Scene::setActive(m_PreloaderMode, true);
    showPhase("login_phase_init_guest");
}

void LoginView::onLoginFail()
{
    Scene::setActive(LoginBox, true);
    Scene::setActive(m_LoginButtonsMode, true);
    Scene::setActive(m_PreloaderMode, false);
    // The label still shows the phase that was under way, which no longer applies once the buttons
    // are back.
    Scene::setActive(statusLabel, false);
}

void LoginView::onLogin()
{
    Scene::setActive(m_LoginButtonsMode, false);
    Scene::setActive(m_PreloaderMode, true);

    const List<QString> downloads = SocialEngine::backend().getLobbyVO()->GetDownloadNames();
    // Everything to be fetched is entered at 0 before loading starts, so that the average has a
    // fixed divisor and the bar does not fall back when a new name turns up. Two downloads, the
    // four common bundles and the platform entry make 7; a name in both lists counts once.
    m_PreAssetsProcess = {{Utility::GetPlatformName(), 0}};
    for (const List<QString>& names : {downloads, k_PreAssetsNames}) {
        for (const QString& name : names)
            m_PreAssetsProcess.insert(name, 0);
    }

    // The lobby comes next: it compiles while its contents are fetched.
    SocialEngine::instance->prepareView(SocialEngine::VIEW_LOBBY);
    showPhase("loading_content");
    m_UILoading->setActive(true);
    m_UILoading->MoveFloat(0, 0);
    // The lobby's downloads come first. Only when they are done are the common bundles loaded, and
    // LoadLobby is passed along to that second step.
    AssetManager::instance->LoadAsset(downloads, guarded(this, [this] { LoadAndCachePreAsset(); }));
}

void LoginView::onProgress(const AssetBundleLoadProgressEvent& event)
{
    const auto entry = m_PreAssetsProcess.find(event.param["name"].text());
    const float progress = event.param["progress"].toFloat();
    // A download reports at every step, and starting the glide over each time would make the bar crawl.
    if (entry == m_PreAssetsProcess.end() || std::exchange(*entry, progress) == progress)
        return;
    // The start value is 0.0f because an int 0 would make the sum drop its fractions. With five
    // entries, two at 1, one at 0.5 and the rest at 0, the total is 2.5 and the bar moves to 0.5.
    // The table cannot be empty here, as an entry was just found in it.
    const float total = std::accumulate(m_PreAssetsProcess.cbegin(), m_PreAssetsProcess.cend(), 0.0f);
    m_UILoading->MoveFloat(total / static_cast<float>(m_PreAssetsProcess.size()), 1);
}

void LoginView::LoadAndCachePreAsset()
{
    startTask(AssetManager::instance->LoadPreAsset(k_PreAssetsNames, LoadLobby));
}

void LoginView::ClickToSendEmail()
{
    const Device& device = Platform::get<Device>();
    // Each detail becomes one line of the mail. The transaction line is there even when no
    // purchase is stored, with the fallback text in place of the ID.
    const QStringList details{"Device ID:" + Storage::DeviceID(), "System Version:" + device.operatingSystem(),
                              "Device Model:" + device.model(),
                              "Last TransactionID: " + Storage::GetVar("last_purchase_transactionID", "No ID found"),
                              QAManager::GetExceptionLog()};
    Platform::get<UrlOpener>().open(SupportMail::link(SupportMail::defaultAddress(), details.join('\n')));
}

#include "moc_LoginView.cpp"
