/*
 * Runs the room as a state machine that follows the server's events. Joining the zone asks for a
 * card; the reply leads to `Wait`, a found match to joining its room, and the round start, after
 * the deal, to `Playing`. The personal round over leads to `WaitEnd` and the round over to `End`,
 * from which `ReadyNextRound` returns to `Ready` and asks again. `SetState` does the work of
 * entering a state, and several handlers check `State` first, so that a message out of turn is
 * ignored. `onFrame` drives the connection throughout, but the clock only while playing.
 */
#include "rooms/blackout/Blackout.h"

#include "backend/SocialImpl.h"
#include "bingo/connection/ServerMessages.h"
#include "bingo/effects/PowerupEffects.h"
#include "bingo/loading/RoomButtons.h"
#include "bingo/powerups/PowerUpData.h"
#include "core/Consts.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/app/Config.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "lobby/header/LevelUpPopup.h"
#include "lobby/header/UIManager.h"
#include "progression/ladder/RankManager.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/blackout/BlackoutCard.h"
#include "rooms/blackout/BlackoutEndView.h"
#include "rooms/blackout/BlackoutWaitView.h"
#include "rooms/blackout/PartnerUI.h"
#include "rooms/blackout/PowerupBar.h"
#include "rooms/blackout/PowerupButton.h"
#include "rooms/connection/SFSMultiplayerServer.h"
#include "rooms/video/VideoManager.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(Blackout)

namespace {

/// From here on the clock pulses.
constexpr float COUNT_DOWN_TIME = 30;
/// Seconds without a ball that count as a lost connection.
constexpr double TIME_OUT = 15;
/// Seconds without an answer to the search for players that count as one.
constexpr double k_PreBuyPatience = 10;
constexpr auto START_ROUND = "mpb_round_start";
constexpr auto END_ROUND = "mpb_round_end";
constexpr auto BGM = "mpb_bgm";
/// What does not decode to more than this is no background.
constexpr int k_PlaceholderHeight = 8;

} // namespace

// Defined here, where `SFSMultiplayerServer` is a complete type, which the `unique_ptr` member
// needs for its deletion; the header only declares it.
Blackout::Blackout() = default;
Blackout::~Blackout() = default;

void Blackout::onCreate()
{
    listen();

    using enum eLocalizationLanguages;
    const eLocalizationLanguages language = Localization::instance().CurrentLanguage;
    const bool isPortuguese = language == Portuguese || language == PortuguesePT;
    Sounds = BingoMachineSoundManager(isPortuguese ? m_PTSounds : language == Spanish ? m_ESSounds : m_ENSounds);

    m_VOSource = require<VOSource>();
    m_PowerupVOSource = Scene::require<VOSource>(m_PowerupPanel);
    m_Queue = require<SocialUserPictureQueue>();
    m_BingoBtn->onClick.add(this, &Blackout::OnClickCallBingo);
    VideoManager::Instance()->InitWebRTC();
}

void Blackout::listen()
{
    Events& events = Events::instance();
    // Wraps a handler that takes only the event's values: the listener gets the whole event and
    // passes on its `param`.
    const auto table = [this](void (Blackout::*handler)(const Dict&)) {
        return [this, handler](const GameEvent& event) { (this->*handler)(event.param); };
    };

    events.AddListener<ServerZoneJoinEvent>(this, &Blackout::OnServerZoneJoin);
    events.AddListener(this, &Blackout::OnServerPreBuyCard);
    events.AddListener<ServerMatchingEvent>(this, table(&Blackout::OnServerMatching));
    events.AddListener<ServerRoomJoinEvent>(this, table(&Blackout::OnServerRoomJoin));
    events.AddListener<MultiplayerGiveCard>(this, table(&Blackout::OnServerGiveCard));
    events.AddListener<MultiplayerCountDown>(this, table(&Blackout::OnCountDown));
    events.AddListener<MultiplayerRoundStart>(this, &Blackout::OnServerRoundStart);
    events.AddListener<MultiplayerSpinBall>(this, table(&Blackout::OnServerSpinBall));
    events.AddListener<MultiplayerResponseSelectNumber>(this, table(&Blackout::OnSelectNumber));
    events.AddListener(this, &Blackout::OnServerBingo);
    events.AddListener<MultiplayerResponsePowerUp>(this, table(&Blackout::OnUsePowerup));
    events.AddListener<MultiplayerPersonalRoundOver>(this, table(&Blackout::OnServerPersonalRoundOver));
    events.AddListener<MultiplayerRoundOver>(this, &Blackout::OnServerRoundOver);
    events.AddListener(this, &Blackout::OnUserEnterGame);
    events.AddListener<UIClickGrid>(this, table(&Blackout::OnUIClickTile));
    events.AddListener<UICollectReward>(this, table(&Blackout::OnUICollectReward));
    events.AddListener<MultiplayerUserExitGame>(this, table(&Blackout::OnUserExitGame));
    events.AddListener<CardPricesUpdateEvent>(this, table(&Blackout::OnCardPricesUpdate));
    events.AddListener<UIEnterGame>(this, table(&Blackout::OnUIEnterGame));
    events.AddListener<UIInfoButtonClickedEvent>(this, &Blackout::OnInfoButton);

    events.AddListener<UIClickBuyCard>(this, [this](const GameEvent& choice) {
        OnClickBuyCard(choice.param["cardAmount"].toInt(), choice.param["priceLevel"].toInt());
    });
    events.AddListener<OnActiveFiatTips>(this, [this](const OnActiveFiatTips& hint) { m_FiatTips = hint.m_IsActive; });
    // The `::` is needed because the method of the same name hides the event type inside this
    // class.
    events.AddListener<::OnUserClickVideoSwitch>(
        this, [this](const ::OnUserClickVideoSwitch& camera) { OnUserClickVideoSwitch(camera.m_IsOpen); });
    events.AddListener<OnPlayerPublisherVideoCompleted>(this, [this] { m_Server->CallUpdateCameraStatus(); });
}

void Blackout::onStart()
{
    // `State` starts as `Default`, so this counts as a change and `enterReady` runs.
    SetState(GameState::Ready);
    // The mission bar asks whether this game counts for the mission race.
    SocialEngine::backend().MachineID = m_GameID;
    UIManager::GetInstance()->LoadState(eUIState::MultiplayerGame);

    m_Server = std::make_unique<SFSMultiplayerServer>(Storage::GetInstance().UserID(), m_GameID);
    m_Server->ConnectToZone(m_ZoneName);
    m_User = m_Server->GetUserVO();

    SoundManager::Instance->StopMusic();
    playMusic();
    LoadBackground();
}

void Blackout::onDestroy()
{
    // First of all, so that no event raised while the rest is taken down reaches this object.
    Events::instance().RemoveListeners(this);
    if (m_Server)
        m_Server->Disconnect();
    // Left by the back key while the search for players still waits: the veil would cover the lobby for ever.
    if (std::exchange(m_IsVeiled, false) && EffectManager::instance)
        EffectManager::instance->removeByName(EffectNameConstants::m_EffectWait);
    endAllPowerups();
    if (VideoManager* video = VideoManager::Instance())
        video->DisposeWebRTC();
}

void Blackout::LoadBackground()
{
    const std::shared_ptr<LadderConfig> league = Ref(RankManager::Instance())->GetCurrentLadderConfig();
    // An empty name would leave the bare prefix `Download_`, which fits every file that starts
    // with it.
    if (!league || league->m_InGameBgFileName.isEmpty())
        return QA::Log("#Blackout# config == null || string.IsNullOrEmpty(config.m_InGameBgFileName)");

    const QDir folder(Config::current().dataDir);
    // The name is matched as a prefix, so the extension does not matter. A match that does not
    // decode, or is 8 high or less, is logged and the next one tried. If none serves, the
    // background stays as it is.
    for (const QString& file : folder.entryList(QDir::Files)) {
        if (!file.startsWith("Download_" + league->m_InGameBgFileName))
            continue;
        const Sprite picture = Sprite::fromFile(folder.filePath(file));
        if (picture && picture.size().height() > k_PlaceholderHeight)
            return m_Bg->setSprite(picture);
        QA::Log("#Blackout# texture.height <= 8");
    }
}

void Blackout::playMusic()
{
    SoundManager::Instance->PlayMusic(Sounds.GetSoundByKey(BGM));
}

void Blackout::playCommonSound(const QString& key)
{
    // Over whatever else is playing, so that it never cuts the caller short.
    m_VOSource->PlayOneShotVO(BingoMachineSoundManager(m_CommonSounds).GetSoundByKey(key), true);
}

void Blackout::SetState(GameState state)
{
    // `State` already holds the new value when the signal goes out, so a reader of `roundRunning`
    // gets the new answer. Setting the current state again does nothing.
    if (std::exchange(State, state) == state)
        return;
    emit roundRunningChanged();
    // In the order of `GameState`, whose value is the index: a new state needs its name at the
    // same place.
    static const QStringList names{"Ready", "Wait", "Playing", "WaitEnd", "End", "Default"};
    QA::Log("#Blackout# SetState  " + names[static_cast<int>(state)]);

    switch (state) {
    case GameState::Ready: return enterReady();
    case GameState::Wait: m_WaitView->setActive(true); return Scene::setActive(m_TimerObj, false);
    case GameState::Playing: return enterPlaying();
    case GameState::WaitEnd:
        Scene::setActive(m_WaitEndView, true);
        for (PartnerUI* panel : m_Partners)
            panel->ShowCountDown();
        return;
    case GameState::End: return enterEnd();
    case GameState::Default: return;
    }
}

// Clears what the last round left, and runs on the first entry too. The countdown ring is shown
// again here because the start of a round hides it.
void Blackout::enterReady()
{
    m_WaitView->setActive(true);
    Scene::setActive(m_WaitEndView, false);
    m_EndScreen->setActive(false);
    Scene::setActive(m_SpinBallTimerImage->parentItem(), true);
    m_BallsView->setActive(true);

    m_SpinBallTimerText->setText({});
    for (BlackoutCard* card : UICards)
        card->Reset();
    clearBalls();
    for (const Ref<PowerupButton>& button : std::exchange(m_PowerupButtons, {}))
        button->destroyObject();
    m_PowerupBar->ReSet();
    for (PartnerUI* panel : m_Partners)
        panel->Clean();
}

void Blackout::enterPlaying()
{
    // Otherwise the silence and the part of a second gathered in the last round would count in
    // this one.
    m_HeartTimer = 0;
    m_Interval = 0;
    SetBingoState(false);
    Scene::setActive(m_SpinBallTimerImage->parentItem(), false);
    Scene::setActive(m_TimerObj, true);
    for (PartnerUI* panel : m_Partners)
        panel->SetPlayingStatus();
}

void Blackout::enterEnd()
{
    Scene::setActive(m_WaitEndView, false);
    endAllPowerups();
    m_VOSource->PlayVO(Sounds.GetSoundByKey(END_ROUND), true);
    playMusic();
    m_HitDoubleEffect->ReSet();
    m_EndScreen->setActive(true);
}

void Blackout::OnUIEnterGame(const Dict& entry)
{
    if (m_Server && entry["game_id"].toInt() == m_GameID)
        m_Server->CheckTimePlan();
}

void Blackout::OnInfoButton()
{
    if (m_InfoPopup)
        PopupManager::GetInstance()->AddClosablePopup(m_InfoPopup);
}

void Blackout::OnCardPricesUpdate(const Dict& update)
{
    m_CardPricesGroups = update["cardPrices"].as<List<CardPrice>>();
}

void Blackout::OnServerZoneJoin()
{
    BuyCard();
    Events::instance().Raise(MultiplayerRoomInit());
}

void Blackout::BuyCard()
{
    if (!m_CardPricesGroups.empty())
        OnClickBuyCard(m_CardPricesGroups.front().CardAmount, m_CardPricesGroups.front().Level);
}

// Only sends the request; the cards are bought once the room is joined. Outside `Ready` the choice
// is ignored. The price is the current bet, whichever level was chosen, and a balance too low for
// it raises the low-balance event instead. After the request come the veil and the time limit for
// the answer.
void Blackout::OnClickBuyCard(int amount, int priceLevel)
{
    if (State != GameState::Ready)
        return;
    const int price = Ref(RankManager::Instance())->m_CurrentBet;
    if (m_User.LowBalance(price)) {
        return Events::instance().Raise(
            UILowBalanceEvent{{"action", "buyCard"}, {"type", ECurrencyType::Coins}, {"game_id", m_GameID}});
    }
    m_Server->PreBuyCard(amount, priceLevel, price);
    EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
    if (m_HomeBtn)
        EffectManager::instance->freeOnWait(m_HomeBtn);
    m_IsVeiled = true;
    // The player can do nothing behind the veil, so an answer that does not come is a lost connection.
    m_PreBuyPatience.cancel();
    m_PreBuyPatience = callLater(k_PreBuyPatience, [] { ServerMessages::reportLoss("preBuyCard unanswered"); });
}

// Any reply ends the time limit and lifts the veil, a refusal too. The player's own accepted
// request moves the room to `Wait`. A reply about somebody else counts only if the room is already
// there, and then refreshes the list of waiting users.
void Blackout::OnServerPreBuyCard(const MultiplayerResponsePreBuyCard& reply)
{
    m_PreBuyPatience.cancel();
    m_IsVeiled = false;
    EffectManager::instance->removeByName(EffectNameConstants::m_EffectWait);
    if (reply.m_Result && reply.m_UserId == Storage::GetInstance().UserID())
        SetState(GameState::Wait);
    if (State != GameState::Wait)
        return;
    showWaitingUsers(reply.m_UserInfoList);
    m_WaitView->StartWait();
}

void Blackout::OnServerMatching(const Dict& reply)
{
    if (reply["result"].toBool())
        return m_Server->CallJoinRoom(reply["roomName"].text());
    QA::Log("matching failed: " + reply["error"].text());
    // Nothing was paid, and nothing more will come: the player looks for another table or leaves.
    const FrameworkAction again = guarded(this, [this] { ReadyNextRound(); });
    ComPopupUtils::AddTextDialoguePopup("warning", "matching_failed_text", "Retry", again, "room_lobby",
                                        &HomeButton::loadLobby, false, true);
}

// Takes over the joined room: its patterns, details, time, points, called balls and users. The
// cards come separately, through `OnServerGiveCard`.
void Blackout::OnServerRoomJoin(const Dict& reply)
{
    GamePatterns = m_Server->InitGamePatterns();
    Detail = m_Server->GetRoomDetail();
    takeLeftTime(reply);
    m_TextScore->setText(Utils::FormatBalance(reply["points"].toInt()));
    m_Server->BuyCard(reply["cardAmount"].toInt(), reply["multiplier"].toInt());

    Balls = m_Server->GetPersonalSpinBalls();
    // Set before `ShowLast`, since each timed ball placed there starts its ring with this time.
    m_BallsView->BallSpeed = static_cast<float>(Detail.m_BallSpeed);
    m_BallsView->ShowLast(Balls);

    seatUsers([this](PartnerUI& panel, const UserInfoVo& user) {
        panel.SetUserId(user.m_UserID);
        connectPartner(panel, user);
    });
}

void Blackout::OnServerGiveCard(const Dict& deal)
{
    if (State != GameState::Wait)
        return;
    CardVOs = deal["cards"].as<CardList>();

    SetBingoState(false);
    m_WaitView->setActive(false);
    clearBalls();
    SoundManager::Instance->StopMusic();
    m_PowerupBar->ReSet();

    // Runs over the smaller of the two counts: 4 cards dealt to a room with 2 card views fill 2. A
    // card gets its size, height first, before its view takes it.
    for (int i = 0; i < shownCardCount(); ++i) {
        CardVOs[i]->Init(m_CardHeight, m_CardWidth);
        UICards[i]->Init(CardVOs[i]);
    }
    seatUsers(std::bind_front(&Blackout::startPartner, this));
}

// The last ticks differ: from 3 up the ring drains in a second, at 2 it stays full, at 1 it drains
// in half a second and the text then changes to "go", and 0 hides it.
void Blackout::OnCountDown(const Dict& tick)
{
    const int count = tick["count_down"].toInt();
    m_SpinBallTimerText->setText(QString::number(count));
    if (count == 0)
        return Scene::setActive(m_SpinBallTimerImage->parentItem(), false);

    // The previous drain is ended before the ring is filled; the other way round the ring would be
    // left at 0.
    m_SpinBallTimerAni.complete();
    m_SpinBallTimerImage->setFillAmount(1);
    if (count == 1) {
        m_SpinBallTimerAni = Tween::fill(m_SpinBallTimerImage, 0, 0.5f).onComplete(this, [this] {
            m_SpinBallTimerText->setText(Localization::Localize("go"));
            playCommonSound("go_effect");
        });
    } else if (count == 2) {
        playCommonSound("ready_effect");
    } else {
        playCommonSound("countdown_effect");
        m_SpinBallTimerAni = Tween::fill(m_SpinBallTimerImage, 0, 1);
    }
}

void Blackout::OnServerRoundStart()
{
    // `Playing` is entered only from `Wait`, so a repeated start does not play the announcement or
    // count the game again.
    if (State != GameState::Wait)
        return;
    SetState(GameState::Playing);
    m_VOSource->PlayVO(Sounds.GetSoundByKey(START_ROUND), true);
    AnalyticsManager::SingularEvent(AnalyticsConst::StartGame);
}

void Blackout::onFrame()
{
    if (!m_Server)
        return;
    m_Server->Update();
    if (State != GameState::Playing)
        return;
    watchForLostBall();
    runPowerupTimers();
    // A freeze stops the clock, while the watch for lost balls and the power-up timers go on.
    if (FreezeTime <= 0)
        runClock();
}

void Blackout::watchForLostBall()
{
    // Once the limit is reached the timer stays there, so the loss is reported once and not in
    // each frame, until the timer is set back.
    if (!m_Server->IsPlaying() || m_HeartTimer >= TIME_OUT)
        return;
    m_HeartTimer += Time::delta();
    if (m_HeartTimer >= TIME_OUT) {
        QA::Log("spin ball time out");
        Events::instance().Raise(ServerConnectionLostEvent{{"error", "Time out"}, {"is_game_play", true}});
    }
}

void Blackout::runClock()
{
    m_Interval += Time::delta();
    // With less than a second left the clock stops: from 1 it goes to 0 and stays there.
    if (m_Interval < 1 || m_LeftTime <= 0.999f)
        return;
    // The remainder is kept, so the clock does not drift: of 1.02 gathered, 0.02 counts towards
    // the next second. A long frame is made up for at one second per frame.
    m_Interval -= 1;
    setLeftTime(m_LeftTime - 1);
    if (m_LeftTime <= COUNT_DOWN_TIME)
        Scene::require<Animator>(m_Timer)->play("CountDown");
}

void Blackout::setLeftTime(float seconds)
{
    m_LeftTime = seconds;
    m_Timer->setText(Utils::FormatTimeMinSec(m_LeftTime));
}

void Blackout::takeLeftTime(const Dict& reply)
{
    if (reply.contains("time_left"))
        setLeftTime(reply["time_left"].toFloat());
}

void Blackout::OnServerPersonalRoundOver(const Dict& result)
{
    for (const RankUser& line : result["rankUsers"].as<List<RankUser>>()) {
        if (PartnerUI* panel = partnerShowing(line.UserID))
            panel->SetTime(0);
    }
    // Without the check a late message could take the room from `End` back to `WaitEnd`.
    if (State == GameState::Playing)
        SetState(GameState::WaitEnd);
}

// The state changes first, because `enterEnd` turns the end screen on before `Init` fills it. A
// standard exception in any step is logged here and does not reach whoever raised the event, but
// the steps after it are skipped.
void Blackout::OnServerRoundOver()
{
    try {
        SetState(GameState::End);
        for (PartnerUI* panel : m_Partners)
            panel->DisableCamera();
        m_EndScreen->Init(namedResults(), guarded(this, [this] { QuickBackToLobby(); }),
                          guarded(this, [this] { ReadyNextRound(); }));
        AnalyticsManager::SingularEvent(AnalyticsConst::FinishGame);
    } catch (const std::exception& failure) {
        QA::LogError(QString("#Exception#") + failure.what());
    }
}

void Blackout::ReadyNextRound()
{
    // A level-up panel still out belongs to the round that has ended: it goes home before the next one gathers.
    if (LevelUpPopup* panel = Scene::findAnywhere<LevelUpPopup>())
        panel->stopAnimation();
    // `Ready` has to come before `BuyCard`, whose request is ignored in other states, and the old
    // room is left before a new search starts.
    SetState(GameState::Ready);
    m_Server->CallExitRoom();
    BuyCard();
}

void Blackout::QuickBackToLobby()
{
    HomeButton::loadLobby();
}

// An ID in the request picks the reward; without one it is the current round's. With neither,
// nothing is sent.
void Blackout::OnUICollectReward(const Dict& request)
{
    if (request.contains("collectID"))
        m_Server->CallCollectReward(request["collectID"].text());
    else if (const std::optional<RoundVO> round = m_Server->GetCurrentRound())
        m_Server->CallCollectReward(round->ID);
}

#include "moc_Blackout.cpp"
