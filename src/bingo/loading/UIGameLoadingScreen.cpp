/*
 * Turns connection events and download progress into one bar from 0 to 100, and enters the game
 * when it is full. Init() must run first: it finds the bar, registers the listeners and starts the
 * loading music. Events then raise m_CurrentBarValue, the slider follows, and onFrame() watches
 * the slider for the end. finish() runs once, removes the listeners and hands over to the game.
 */
#include "bingo/loading/UIGameLoadingScreen.h"

#include "core/Consts.h"
#include "core/assets/AssetManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "ui/popups/BasicPopup.h"

REGISTER_QML_TYPE(UIGameLoadingScreen)

namespace {

constexpr float k_FullBar = 100;
// Slightly under the full value, so that a rounding error in the float sum cannot keep the screen
// open.
constexpr float k_NearlyFull = 99.99f;
constexpr float k_StepPoints = 15;
// Five steps and the whole download fill the bar: 5 x 15 + 25 = 100.
constexpr float k_DownloadPoints = 25;
constexpr float k_StepTime = 2;
constexpr float k_LastStepTime = 0.3f;

} // namespace

void UIGameLoadingScreen::onCreate()
{
    if (m_HomeBtn)
        Scene::setActive(m_HomeBtn, false);
}

void UIGameLoadingScreen::Init(int gameID)
{
    // Inactive children are searched too, so a bar that is still hidden is found.
    m_ProgressBar = findInChildren<Slider>(Scene::Search::WithInactive);
    m_ProgressBar->setValue(0);
    m_Finished = false;
    listen();

    SoundManager::Instance->StopMusic();
    if (m_LoadingMusic)
        SoundManager::Instance->PlayMusic(m_LoadingMusic);

    // Must be set before showGameIcon(), which looks the icon up by this id.
    m_GameID = gameID;
    if (m_GameIcon)
        showGameIcon();
}

void UIGameLoadingScreen::listen()
{
    Events& events = Events::instance();
    events.AddListener<ServerConnectionEvent>(this, [this] {
        if (m_HomeBtn)
            Scene::setActive(m_HomeBtn, true);
        advance();
    });
    events.AddListener<ServerLoginEvent>(this, &UIGameLoadingScreen::advance);
    events.AddListener<ServerRoomJoinEvent>(this, &UIGameLoadingScreen::advance);
    events.AddListener<ServerZoneJoinEvent>(this, &UIGameLoadingScreen::advance);
    events.AddListener<SocialMachineBetStepsUpdate>(this, &UIGameLoadingScreen::advance);
    events.AddListener<MultiplayerRoomInit>(this, &UIGameLoadingScreen::advance);
    events.AddListener<AssetBundleLoadProgressEvent>(this, [this](const GameEvent& event) {
        // Once the download has reached 1, later progress events are ignored and cannot move the
        // bar again.
        if (m_CurrentDownloadProgress < 1)
            OnLoadingAsset(event.param["progress"].toFloat());
    });
}

void UIGameLoadingScreen::showGameIcon()
{
    const Template icons = AssetManager::instance->GetPreloadedAsset(ABAssetNameConst::GameIconAsset);
    // The icons asset has a child named after the game's id, which holds "lobby_icon". If any of
    // these is missing, the screen keeps the image it has.
    const QQuickItem* game = icons ? Scene::findChild(icons.prototype(), QString::number(m_GameID)) : nullptr;
    if (const QQuickItem* icon = game ? Scene::findChild(game, "lobby_icon") : nullptr)
        m_GameIcon->setSprite(Scene::require<Image>(icon)->sprite());
}

// Adds to the target and not to what the slider shows, so events that arrive during a tween lose
// no points. The new tween starts from the value on screen; the one before is killed so that both
// do not write to the slider.
void UIGameLoadingScreen::advance()
{
    m_CurrentBarValue += k_StepPoints;
    m_Tween.kill();
    // The step that fills the bar is quick, so the player does not wait two seconds more once
    // loading is done.
    const float duration = m_CurrentBarValue >= k_FullBar ? k_LastStepTime : k_StepTime;
    m_Tween = Tween::value(this, m_ProgressBar->value(), m_CurrentBarValue, duration, [this](double value) {
                  m_ProgressBar->setValue(static_cast<float>(value));
              }).ease(Ease::Linear);
}

void UIGameLoadingScreen::OnLoadingAsset(float percent)
{
    // Only the progress since the last call counts: going from 0.2 to 0.6 adds 0.4 x 25 = 10
    // points, and repeating 0.6 adds none.
    m_CurrentBarValue += (percent - m_CurrentDownloadProgress) * k_DownloadPoints;
    m_CurrentDownloadProgress = percent;
    m_ProgressBar->setValue(m_CurrentBarValue);
}

void UIGameLoadingScreen::onFrame()
{
    // The bar is null until Init(), and frames may come before that. The test reads the slider,
    // not the target, so the screen stays until the bar visibly fills.
    if (m_ProgressBar && m_ProgressBar->value() > k_NearlyFull && !m_Finished)
        finish();
}

void UIGameLoadingScreen::finish()
{
    m_Finished = true;
    // Not whenever it is hidden: a dialog that is forced in front of the screen must not make it miss a step.
    Events::instance().RemoveListeners(this);
    if (m_GameMusic) {
        SoundManager::Instance->StopMusic();
        SoundManager::Instance->PlayMusic(m_GameMusic);
    }
    if (BasicPopup* popup = findInParents<BasicPopup>())
        popup->ClosePopup();
    setActive(false);
    // Raised last, when the screen is already closed and the game's music has been chosen.
    Events::instance().Raise(UIEnterGame{{"game_id", m_GameID}});
}

#include "moc_UIGameLoadingScreen.cpp"
