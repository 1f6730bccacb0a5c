#include "core/root/SocialEngine.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "bingo/loading/UIGameLoadingScreen.h"
#include "bingo/machine/IMachine.h"
#include "clubs/model/ClubModel.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetManager.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/CoreEvents.h"
#include "core/localization/Localization.h"
#include "core/root/ViewVO.h"
#include "core/scene/SceneUtils.h"
#include "core/scene/TransformUtils.h"
#include "core/storage/Storage.h"
#include "engine/app/Application.h"
#include "integrations/notifications/NotificationManager.h"
#include "lobby/sidebar/LobbySideBarViewPresenter.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(SocialEngine)

namespace {

const QString k_GameLoader = "popup_game_loader";
const QString k_ClubLoading = "effect_club_loading";
const QString k_ClubView = "club_system_2";

/// Time for the loading screen to appear before the heavy work begins.
constexpr double k_LoadDelay = 0.5;
/// After this long in the background, the session and all that was loaded with it count as stale.
constexpr float k_LongestPause = 300;

QString builtInPath(const QString& templateName)
{
    return "Views/" + templateName;
}

void leaveGame()
{
    if (Storage::Platform() == ePlatformParam::Android)
        Application::instance().moveToBackground();
    else
        Application::instance().quit();
}

void warnMachinesOf(const QQuickItem* view)
{
    for (Behaviour* behaviour : Scene::findAllInChildren<Behaviour>(view)) {
        if (auto* machine = dynamic_cast<IMachine*>(behaviour))
            machine->FlagDestroy();
    }
}

Task callAfterRealSeconds(float seconds, Action callback)
{
    if (seconds > 0)
        co_await Wait::realSeconds(seconds);
    callback();
}

Task startOver()
{
    co_await Wait::endOfFrame();
    SocialEngine::instance = nullptr;
    SceneUtils::LoadScene(0);
}

} // namespace

SocialImpl& SocialEngine::backend()
{
    if (!hasBackend())
        throw Error("There is no backend client");
    return *instance->server;
}

void SocialEngine::onCreate()
{
    instance = this;
    // What the last game queued for later, such as the shop's closing, was meant for a player who may have gone.
    Events::instance().DropQueued();
}

void SocialEngine::onStart()
{
    server = std::make_shared<SocialImpl>();
    ApplySettings();
    Events::instance().AddListener(this, &SocialEngine::Logout);
}

void SocialEngine::ApplySettings()
{
    const SettingsVO settings = server->getSettingsVO();
    Localization::instance().SelectLanguage(static_cast<eLocalizationLanguages>(settings.LanguageCode()));
    SoundManager::Instance->setSFXEnabled(settings.SFXVolume());
    SoundManager::Instance->setMusicEnabled(settings.MusicVolume());
    NotificationManager::SetNotificationsEnabled(settings.Notifications());
}

void SocialEngine::onFrame()
{
    if (Application::instance().backKeyReleased())
        HandleBackButton();
    activeTime += Time::delta();
    // A copy, since what the client sets off may replace it.
    if (const std::shared_ptr<SocialImpl> client = server) {
        client->Update(Time::delta());
        Events::instance().Update();
    }
}

void SocialEngine::HandleBackButton()
{
    using enum UIClickBackButtonEvent::BackAction;
    if (PopupManager::GetInstance()->HasPopup())
        Events::instance().Raise(UIClickBackButtonEvent(ClosePopup));
    else if (isLoadViewInProgress)
        // The lobby is still shown while the next view comes, but it is being left: a question about leaving the game
        // would stand over the view that follows.
        return;
    else if (getCurrentViewName() == VIEW_LOBBY) {
        // An open menu is closed first, as a tap beside it would.
        if (!LobbySideBarViewPresenter::CloseOpenMenu())
            ComPopupUtils::AddTextDialoguePopup("exit_game_title", "exit_game_message", "yes", leaveGame, "no", true,
                                                true);
    } else if (currentView)
        Events::instance().Raise(UIClickBackButtonEvent(BackToLobby));
}

void SocialEngine::onPause(bool paused)
{
    if (paused) {
        pauseTime = Time::realNow();
        return;
    }
    activeTime = 0;
    if (!server)
        return;
    const auto timeAway = static_cast<float>(Time::realNow() - pauseTime);
    server->Resume(timeAway);
    QA::Log("Time in seconds paused " + Value(timeAway).text());
    if (timeAway >= k_LongestPause && server->IsLoggedIn())
        SceneUtils::LoadScene("main");
}

void SocialEngine::Logout(const ServerLogoutEvent&)
{
    StartOver();
}

void SocialEngine::StartOver()
{
    startTask(startOver());
}

TaskHandle SocialEngine::RunLater(float seconds, RunLaterDelegate callback)
{
    return startTask(callAfterRealSeconds(seconds, std::move(callback)));
}

ViewVO* SocialEngine::findView(const QString& name) const
{
    return views.firstWhere([&](const Ref<ViewVO>& entry) { return entry->Name() == name; });
}

QString SocialEngine::getCurrentViewName() const
{
    return currentView ? currentView->objectName() : QString();
}

bool SocialEngine::IsViewExist(const QString& viewReferenceID) const
{
    return findView(viewReferenceID) != nullptr;
}

bool SocialEngine::IsViewTemplateExist(const QString& viewReferenceID) const
{
    QString templateName;
    for (const Ref<ViewVO>& entry : views) {
        if (entry->Name() != viewReferenceID)
            continue;
        if (entry->view)
            return true;
        templateName = entry->TemplateName();
    }
    return Template::exists(builtInPath(templateName));
}

void SocialEngine::LoadGameView(const QString& name, int gameID)
{
    if (isLoadViewInProgress)
        return;
    PopupManager& popups = *PopupManager::GetInstance();
    popups.CloseAll();
    BasicPopup* loader = popups.AddPopup(k_GameLoader, false, k_GameLoader, true);
    m_GameLoadingScreen = loader ? loader->findInChildren<UIGameLoadingScreen>(Scene::Search::WithInactive) : nullptr;
    if (m_GameLoadingScreen) {
        m_GameLoadingScreen->Init(gameID);
    } else {
        // The room still comes, only without its progress.
        Log::error("No game loading screen in " + k_GameLoader);
        popups.RemovePopup(loader);
    }
    isLoadViewInProgress = true;
    startTask(loadDelayed(name));
    Storage::AddToRecentPlayedMachines(gameID);
}

void SocialEngine::LoadClubView(const QString& pageName)
{
    if (!server->ClubModel)
        throw Error("The club scene needs a signed-in player");
    if (std::exchange(isLoadViewInProgress, true))
        return;
    PopupManager::GetInstance()->CloseAll();
    EffectManager::getInstance()->AddEffect(k_ClubLoading);
    server->ClubModel->m_DirectOpenPage = pageName;
    startTask(loadDelayed(k_ClubView));
}

Task SocialEngine::loadDelayed(QString name)
{
    co_await Wait::seconds(k_LoadDelay);
    Application::instance().qml().collectGarbage();
    AssetManager::instance->ReleaseTempAssets();
    Sprite::releaseUnused();
    m_loadingGame = true;
    loadView(name);
}

void SocialEngine::loadView(const QString& name)
{
    const ViewVO* entry = findView(name);
    if (entry && entry->view)
        showView(entry->view, name);
    else if (entry && !entry->TemplateName().isEmpty())
        startTask(loadInBackground(name, entry->TemplateName()));
    else
        onViewNotFound(name);
}

void SocialEngine::prepareView(const QString& name) const
{
    const ViewVO* entry = findView(name);
    if (!entry)
        return;
    Template::find(builtInPath(entry->TemplateName())).compileAhead();
    for (const Template& companion : entry->companions)
        companion.compileAhead();
}

Task SocialEngine::loadInBackground(QString name, QString templateName)
{
    if (std::exchange(m_LoadRequest, true))
        co_return;
    Log::message("Loading view: " + builtInPath(templateName));
    prepareView(name);
    // A view compiled ahead, as the lobby is while the sign-in ends, is loaded at once; another is loaded while a
    // frame passes.
    Template builtIn = Template::find(builtInPath(templateName));
    if (!builtIn.isCompiled()) {
        co_await Wait::nextFrame();
        builtIn = Template::find(builtInPath(templateName));
    }

    if (builtIn) {
        m_LoadRequest = false;
        showView(builtIn, name);
        co_return;
    }
    m_LoadedAssetBundleName = std::exchange(m_CurrentAssetBundleName, name);
    startTask(AssetManager::instance->GetAssetBundleByName(name.toLower(), templateName,
                                                           std::bind_front(&SocialEngine::onViewBundleLoaded, this),
                                                           std::bind_front(&SocialEngine::onViewBundleFailed, this)));
}

void SocialEngine::onViewBundleLoaded(const Template& view)
{
    m_LoadRequest = false;
    // The view that the bundle made goes before its bundle does.
    showView(view, m_CurrentAssetBundleName, [this] {
        if (!m_LoadedAssetBundleName.isEmpty() && m_LoadedAssetBundleName != m_CurrentAssetBundleName)
            AssetBundleManager::UnloadAssetBundleDirectly(m_LoadedAssetBundleName.toLower());
    });
}

// The load stays marked as running: the dialog that answers this event starts the app over.
void SocialEngine::onViewBundleFailed()
{
    Log::error("get veiw bundle error, view: " + m_CurrentAssetBundleName);
    Events::instance().Raise(
        ServerConnectionLostEvent{{"error", Localization::Localize("purchase_error_text")}, {"is_game_play", false}});
}

void SocialEngine::onViewNotFound(const QString& name)
{
    QA::Log("View not found " + name);
    isLoadViewInProgress = false;
    // The player could not get rid of either.
    if (const Ref<UIGameLoadingScreen> screen = std::exchange(m_GameLoadingScreen, nullptr))
        PopupManager::GetInstance()->RemovePopup(screen->findInParents<BasicPopup>());
    if (name == k_ClubView)
        EffectManager::getInstance()->removeByName(k_ClubLoading);
}

void SocialEngine::showView(const Template& view, const QString& name, const Action& afterLeaving)
{
    if (const Ref<UIGameLoadingScreen> screen = std::exchange(m_GameLoadingScreen, nullptr))
        screen->OnLoadingAsset(1);

    const Dict parameters;
    if (currentView) {
        parameters.set("last_view", currentView->objectName());
        warnMachinesOf(currentView);
        Scene::destroy(currentView);
    }
    if (afterLeaving)
        afterLeaving();
    // A game leaves much behind, which is collected once it has gone, while the next view comes in, rather than at
    // some later frame, such as the one that opens a popup.
    if (std::exchange(m_showingGame, std::exchange(m_loadingGame, false)))
        callLater(0, [] { Application::instance().qml().collectGarbage(); });
    currentView = TransformUtils::Instantiate(view, item());
    currentView->setObjectName(name);
    isLoadViewInProgress = false;

    parameters.set("view", name);
    Events::instance().Raise(UILoadViewEvent(parameters));
}

#include "moc_SocialEngine.cpp"
