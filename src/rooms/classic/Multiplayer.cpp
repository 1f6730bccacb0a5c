// The room's life, the purchase and the course of a round.
#include "rooms/classic/Multiplayer.h"

#include "backend/SocialImpl.h"
#include "bingo/patterns/PatternMarker.h"
#include "bingo/powerups/PowerupVO.h"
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
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "lobby/header/UIManager.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/classic/MultiplayerCard.h"
#include "rooms/classic/MultiplayerEndScreen.h"
#include "rooms/classic/MultiplayerPanels.h"
#include "rooms/classic/chat/ChatEntries.h"
#include "rooms/classic/chat/ChatView.h"
#include "rooms/classic/purchase/BuyCardView.h"
#include "rooms/connection/SFSMultiplayerServer.h"
#include "rooms/players/UserList.h"
#include "ui/pictures/UIUserImage.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(Multiplayer)

namespace {

/// After longer than this in the background, the room is loaded afresh.
constexpr double MAX_DURATION = 10;
// Seconds between one winner's picture and the next.
constexpr double k_WinnerInterval = 0.1;
constexpr auto START_ROUND = "mpb_round_start";
constexpr auto END_ROUND = "mpb_round_end";
constexpr auto BGM = "mpb_bgm";

} // namespace

Multiplayer::Multiplayer() = default;
Multiplayer::~Multiplayer() = default;

QString Multiplayer::callerLanguage()
{
    // Both kinds of Portuguese share one voice, and a language without a case of its own falls
    // back to English.
    switch (Localization::instance().CurrentLanguage) {
    case eLocalizationLanguages::Portuguese:
    case eLocalizationLanguages::PortuguesePT: return "pt";
    case eLocalizationLanguages::Spanish: return "es";
    default: return "en";
    }
}

void Multiplayer::onCreate()
{
    listen();
    SocialEngine::backend().MachineID = m_GameID;
}

void Multiplayer::listen()
{
    Events& events = Events::instance();
    // Adapts a handler that wants only the event's parameters to a listener that gets the whole
    // event.
    const auto table = [this](auto handler) {
        return [this, handler](const GameEvent& event) { std::invoke(handler, *this, event.param); };
    };
    // Builds a listener for a hint about one ball. Outside a round the hint is dropped; during
    // one, `forCellsOf` passes it to the cards that hold the number.
    const auto tip = [this](void (MultiplayerCard::*show)(int)) {
        return [this, show](const GameEvent& ball) {
            if (State == GameState::Playing)
                forCellsOf(ball.param["number"].toInt(), show);
        };
    };

    events.AddListener<ServerRoomJoinEvent>(this, table(&Multiplayer::OnServerRoomJoin));
    events.AddListener<UIEnterGame>(this, table(&Multiplayer::OnUIEnterGame));
    events.AddListener<MultiplayerLocked>(this, table(&Multiplayer::OnLocked));
    events.AddListener<UIInfoButtonClickedEvent>(this,
                                                 [this] { PopupManager::GetInstance()->AddClosablePopup(infoPopup); });
    events.AddListener(this, &Multiplayer::OnUserEnterGame);
    events.AddListener<MultiplayerUserExitGame>(
        this, [this](const GameEvent& exit) { m_UsersView->InActiveUser(exit.param["id"].toInt()); });
    events.AddListener<SendChatMessage>(
        this, [this](const GameEvent& line) { m_Server->SendMessage(line.param["message"].text()); });

    events.AddListener<UIMultiplayerChangeMultiple>(this, table(&Multiplayer::OnUIChangeMultiple));
    events.AddListener<UIClickBuyCard>(
        this, [this](const GameEvent& choice) { BuyCard(choice.param["cardAmount"].toInt()); });
    events.AddListener<MultiplayerResponseBuyCard>(
        this, [this](const GameEvent& reply) { m_BuyCardView->ResponseBuyCard(reply.param["isSuccess"].toBool()); });
    events.AddListener<MultiplayerResponseCancelBuyCard>(this, [this](const GameEvent& reply) {
        m_BuyCardView->ResponseCancelBuyCard(reply.param["result"].toInt() == 0);
    });
    events.AddListener<MultiplayerExistCard>(this, table(&Multiplayer::OnExistCard));
    events.AddListener<MultiplayerGiveCard>(this, table(&Multiplayer::OnServerGiveCard));
    events.AddListener<MultiplayerCountDown>(
        this, [this](const GameEvent& tick) { m_BuyCardView->UpdateTimer(tick.param["count_down"].toInt()); });

    events.AddListener<MultiplayerRoundStart>(this, &Multiplayer::OnServerRoundStart);
    events.AddListener<MultiplayerSpinBall>(this, table(&Multiplayer::OnServerSpineBall));
    events.AddListener<BallPassed>(this, tip(&MultiplayerCard::SetPassedTip));
    events.AddListener<BallHandHelp>(this, tip(&MultiplayerCard::SetHandTip));
    events.AddListener<UIClickGrid>(this, [this](const GameEvent& tap) {
        SelectNumber(tap.param["uuid"].text(), tap.param["index"].toInt(), tap.param["sound"].text());
    });
    events.AddListener<MultiplayerResponseSelectNumber>(this, table(&Multiplayer::OnSelectNumber));
    events.AddListener<MultiplayerResponsePowerUp>(this, table(&Multiplayer::OnUsePowerup));
    events.AddListener(this, &Multiplayer::OnServerBingo);
    events.AddListener<MultiplayerRoundOver>(this, &Multiplayer::OnServerRoundOver);
}

void Multiplayer::onStart()
{
    Instance = this;
    m_Server = std::make_unique<SFSMultiplayerServer>(Storage::GetInstance().UserID(), m_GameID);
    m_User = m_Server->GetUserVO();
    Sounds = BingoMachineSoundManager(m_SoundDictionary);
    m_VOSource = require<VOSource>();

    Scene::setActive(m_PowerUpBtn, false);
    m_PowerUpBtn->setInteractable(true);
    m_PowerUpBtn->onClick.add(this, &Multiplayer::onPowerupPressed);
    m_ChargeBar->setValue(0);
    Scene::setActive(m_ChargerView, false);
    // Cards already placed under the parent are collected even while they are inactive.
    for (MultiplayerCard* card : Scene::findAllInChildren<MultiplayerCard>(m_CardParent, Scene::Search::WithInactive))
        UICards.push_back(card);

    UIManager::GetInstance()->LoadState(eUIState::MultiplayerGame);
    // Connecting comes last, because `OnServerRoomJoin` works with the server, the user and the
    // sounds' owner prepared above.
    m_Server->ConnectToZone(m_ZoneName);
}

void Multiplayer::onFrame()
{
    if (!m_Server)
        return;
    m_Server->Update();
    // The time is added inside the condition, so the loss is reported once: at 14.99 a frame of
    // 0.02 gives 15.01 and raises the event, and on the next frame the timer is no longer below
    // 15. The value `k_Disarmed`, which is 16, switches the count off in the same way until the
    // timer is set back.
    if (m_Server->IsPlaying() && m_HeartTimer < TIME_OUT && (m_HeartTimer += Time::delta()) >= TIME_OUT) {
        QA::Log("spin ball time out");
        Events::instance().Raise(ServerConnectionLostEvent{{"error", "Time out"}, {"is_game_play", true}});
    }
}

void Multiplayer::onPause(bool paused)
{
    // Both pausing and resuming store the current time, so on resuming `since` is the moment of
    // the pause. A pause at 100 and a return at 112 give 12, which reloads the room; a return at
    // 110 gives exactly 10 and keeps it.
    const double since = std::exchange(m_PauseTime, Time::realNow());
    if (!paused && m_PauseTime - since > MAX_DURATION) {
        destroyObject();
        Reload();
    }
}

void Multiplayer::Reload()
{
    SocialEngine::instance->LoadGameView(name(), m_GameID);
}

void Multiplayer::onDestroy()
{
    Events::instance().RemoveListeners(this);
    shielded([this] { endAllPowerups(); });
    // A room loaded in place of this one may already have put itself into `Instance`, and clearing
    // it without the check would take that room's entry away.
    if (Instance == this)
        Instance = nullptr;
    // The server is created in `onStart`, so a room destroyed before that has none.
    if (m_Server)
        m_Server->Disconnect();
}

void Multiplayer::play(const QString& sound)
{
    m_VOSource->PlayVO(Sounds.GetSoundByKey(sound), true);
}

void Multiplayer::OnServerRoomJoin(const Dict& reply)
{
    QA::Log("server room join!");
    // Replies for another type of machine are ignored, and nothing below is touched.
    if (reply.get("machine_type").text() != "Multiplayer")
        return;

    // These values have to be in place before the views are set up, since `BuyCardPrice` and
    // `BingoPrize` are worked out from the patterns, the level multiplier and the room's detail.
    GamePatterns = m_Server->InitGamePatterns();
    m_LevelMultiplier = m_Server->GetLevelMultiplier();
    Balls = m_Server->GetSpinBalls();
    Detail = m_Server->GetRoomDetail();
    m_AutoPlay = Detail.m_IsAuto;

    m_BuyCardView->m_GameID = m_GameID;
    m_BuyCardView->Init(BuyCardPrice(), BingoPrize(), m_MultipleIndex);
    m_UsersView->Init(m_Server->GetUsers());
    m_BallsView->ReSet();
    m_BallsView->ShowLast(Balls);
    m_PatternMarker->SetMultiplier(m_LevelMultiplier, m_User.Level());
    m_PatternMarker->Init(GamePatterns, BingoPrize());

    Events& events = Events::instance();
    events.Raise(MultiplayerRoomInit());
    SoundManager::Instance->StopMusic();
    // `OnServerGiveCard` moves the room to `Wait`, so here cards have been dealt and their round
    // is already running. The stake is shown first and the round is then taken up midway.
    if (m_Server->IsPlaying() && State == GameState::Wait) {
        showCurrentMultiple();
        ResumeGame();
    }
    // Joining can happen more than once, and removing the listener first keeps it from being
    // registered twice. It is added here and not in `listen`, as the price it passes on is known
    // only after a join.
    events.RemoveListener<UIObtainFreeGameNumEvent>(this, &Multiplayer::OnObtainFreeNum);
    events.AddListener<UIObtainFreeGameNumEvent>(this, &Multiplayer::OnObtainFreeNum);
}

void Multiplayer::OnUIEnterGame(const Dict& entry)
{
    // The event names the game that was entered, and one meant for another game is left alone.
    if (entry["game_id"].toInt() != m_GameID)
        return;
    m_Server->CheckTimePlan();
    PopupManager::GetInstance()->AddClosablePopup("popup_info_Multiplayer");
}

void Multiplayer::OnLocked(const Dict& plan)
{
    const Ref popup = PopupManager::GetInstance()->AddPopup<MultiplayerClosed>("popup_multiplayer_closed", false,
                                                                               "multiplayer_close", true);
    popup->Init(plan["startTime"].text(), plan["endTime"].text());
}

void Multiplayer::OnUserEnterGame(const MultiplayerUserEnterGame& entry)
{
    QQuickItem* tip = m_TipsParent->AddChild(m_EnterRoomTemplate, ChatEnum::ETipsType::RoundStart);
    Scene::require<OneBingo>(tip)->Init(entry.m_UserInfo, entry.param);
    m_UsersView->LoadUser(entry.m_UserInfo);
}

int Multiplayer::BingoPrize() const
{
    // The first pattern stands for all of them, and without patterns the prize is 0. The product
    // is cut to a whole number only at the end: a level multiplier of 1.5, a prize of 25 and a
    // stake of 1 give 37.5, which becomes 37.
    const int prize = GamePatterns.empty() ? 0 : GamePatterns.front().prize;
    return Math::truncate<int>(m_LevelMultiplier * prize * m_CurrentMultiple);
}

std::optional<PatternVO> Multiplayer::GetPattern(const QString& name) const
{
    const auto found = std::ranges::find(GamePatterns, name, &PatternVO::patternName);
    // An empty name gives no pattern, even if a pattern in the list has an empty name.
    return name.isEmpty() || found == GamePatterns.end() ? std::nullopt : std::optional(*found);
}

void Multiplayer::OnUIChangeMultiple(const Dict& step)
{
    if (!step.contains("action"))
        return;
    // The action is a step relative to the current stake. With three stakes and the last one
    // chosen, a step of 1 leads to index 3, which does not exist, so the choice stays as it was.
    const int index = m_MultipleIndex + step["action"].toInt();
    if (!m_Multiples.hasIndex(index))
        return;
    m_MultipleIndex = index;
    m_CurrentMultiple = m_Multiples[index];
    m_BuyCardView->OnMultipleChange(BuyCardPrice(), BingoPrize(), index);
}

void Multiplayer::showCurrentMultiple()
{
    // A multiple that the room does not offer still sets the price; the stepper then stays where it was.
    if (const int index = m_Multiples.indexOf(m_CurrentMultiple); index >= 0)
        m_MultipleIndex = index;
    m_BuyCardView->OnMultipleChange(BuyCardPrice(), BingoPrize(), m_MultipleIndex);
}

void Multiplayer::OnObtainFreeNum()
{
    m_BuyCardView->SynCard(BuyCardPrice());
}

void Multiplayer::BuyCard(int amount)
{
    // Cards are sold only in `Ready`; once they have been dealt, the state is `Wait` and a late
    // press does nothing.
    if (State != GameState::Ready)
        return;
    if (!m_User.LowBalance(m_BuyCardView->ChargeFor(BuyCardPrice(), amount)))
        return m_Server->BuyCard(amount, Math::truncate<int>(m_CurrentMultiple));
    Events::instance().Raise(UILowBalanceEvent{{"action", "buyCard"}, {"type", "coin"}, {"game_id", m_GameID}});
    // The server is never asked in this case, so the view gets the same refusal here that a failed
    // reply from the server would give it.
    m_BuyCardView->ResponseBuyCard(false);
}

void Multiplayer::CancelBuyCard()
{
    m_Server->CancelBuyCard();
}

void Multiplayer::OnExistCard(const Dict& purchase)
{
    if (State != GameState::Ready)
        return;
    // The stake has to be set before the view is refreshed, because both the price and the prize
    // shown there are computed from it.
    m_CurrentMultiple = purchase["multiplier"].toFloat();
    showCurrentMultiple();
    m_BuyCardView->SelectCard(purchase["amount"].toInt());
}

void Multiplayer::OnServerGiveCard(const Dict& deal)
{
    if (State != GameState::Ready)
        return;
    // Leaving `Ready` first closes the purchase: from here on `BuyCard`, `OnExistCard` and a
    // second deal return at their first check.
    SetState(GameState::Wait);
    CardVOs = deal["cards"].as<CardList>();
    m_BuyCardView->SelectCard(CardVOs.count());
    m_BuyCardView->DisableCancel();
    // The stake that came with the cards replaces the one chosen on screen, and `enterPlaying`
    // uses it for the prize of the round.
    m_CurrentMultiple = deal["multiplier"].toFloat();
}

void Multiplayer::OnServerRoundStart()
{
    // Only a player with dealt cards is in `Wait` and starts to play. Someone still in `Ready`
    // keeps the purchase view, but the balls, winners and patterns below are renewed for them as
    // well.
    if (State == GameState::Wait)
        SetState(GameState::Playing);

    Balls.clear();
    m_BallsView->ReSet();
    m_UsersView->ClearExitUser();
    BingoUsers.clear();
    // Parks the timer beyond its limit, so that the wait for the first ball is not taken for a
    // lost connection.
    m_HeartTimer = k_Disarmed;
    play(START_ROUND);
    SoundManager::Instance->StopMusic();
    m_TipsParent->AddChild(m_RoundStartTemplate);

    m_BallsView->setActive(true);
    // The parade has to stop before its pictures are destroyed, or it would go on adding last
    // round's winners to the emptied list.
    m_WinnersParade.stop();
    Scene::setActive(m_BingoWinnersView, false);
    Scene::destroyChildren(m_BingoWinnersContent);

    GamePatterns = m_Server->InitGamePatterns();
    m_PatternMarker->RefreshPattern(GamePatterns);
}

void Multiplayer::OnServerRoundOver()
{
    if (State == GameState::Playing)
        SetState(GameState::End);
}

void Multiplayer::Ready()
{
    // Only the end screen leads back to buying, so a call in another state changes nothing.
    if (State == GameState::End)
        SetState(GameState::Ready);
}

void Multiplayer::SetState(GameState state)
{
    // The new state is stored before the steps for entering it run, so code called from them
    // already sees it. Setting the same state again does nothing, which also means that
    // `enterReady` does not run for the initial `Ready`.
    if (std::exchange(State, state) == state)
        return;
    // Raised on every change of state, even one such as `Ready` to `Wait` that leaves
    // `roundRunning` false, and before the steps for entering the state.
    emit roundRunningChanged();
    switch (state) {
    case GameState::Ready: return enterReady();
    case GameState::Wait: return;
    case GameState::Playing: return enterPlaying();
    case GameState::End: return enterEnd();
    }
}

void Multiplayer::enterReady()
{
    m_BuyCardView->FadeIn();
    m_BuyCardView->Reset();
    Scene::setActive(m_CardParent, false);
    // The power-ups and the bingo count are cleared only on the way back to buying, because
    // `ShowRewardsScreen` still needs both when the round ends.
    endAllPowerups();
    Scene::setActive(m_ChargerView, false);
    m_PatternMarker->SetMultiplier(m_LevelMultiplier, m_User.Level());
    m_BingCount = 0;
}

void Multiplayer::enterPlaying()
{
    m_BuyCardView->FadeOut();
    Scene::setActive(m_CardParent, true);
    InitCards();
    m_PatternMarker->RefreshPrize(BingoPrize(), CardVOs.count());
    Scene::setActive(m_ChargerView, true);
    // Raised last, so that listeners find the cards set up and the prize refreshed.
    Events::instance().Raise(MultiplayerPlaying());
}

void Multiplayer::enterEnd()
{
    // The rewards are added up on entering `End`, while the stake, the bingo count and the
    // power-ups are still those of the round.
    ShowRewardsScreen();
    play(END_ROUND);
    SoundManager::Instance->PlayMusic(Sounds.GetSoundByKey(BGM));
    m_TipsParent->AddChild(m_RoundOverTemplate);
    m_WinnersParade = startTask(showWinners());
}

void Multiplayer::ShowRewardsScreen()
{
    // Counting in `double` from the start keeps a large prize from overflowing an `int`. Two
    // bingos at 37 and one power-up that won 10 give a total of 84 with one paying power-up; those
    // that won nothing are not counted.
    double total = static_cast<double>(m_BingCount) * BingoPrize();
    int paying = 0;
    for (const std::shared_ptr<PowerupVO>& powerup : m_Powerups) {
        if (powerup->TotalPrize > 0) {
            ++paying;
            total += powerup->TotalPrize;
        }
    }
    m_EndScreen->setActive(true);
    // Closing the circle, the callback calls `Ready`, which takes the room from `End` to
    // `enterReady`.
    m_EndScreen->Init(m_BingCount, 0, paying, total, guarded(this, [this] { Ready(); }));
}

Task Multiplayer::showWinners()
{
    m_BallsView->setActive(false);
    Scene::setActive(m_BingoWinnersView, true);
    // The loop is suspended between winners, and a new round clears `BingoUsers` meanwhile, so it
    // runs over a copy.
    const List<int> winners = BingoUsers;
    for (const int id : winners) {
        const auto player = m_UsersView->UserImages().find(id);
        // A winner who is no longer among the users has no picture to show and is skipped without
        // a pause.
        if (player == m_UsersView->UserImages().end())
            continue;
        m_BingoWinnerTemplate.instantiate<UIUserImage>(m_BingoWinnersContent)
            ->setPicture(player->second->m_UserIcon->sprite());
        // Lets the pictures appear one after another; ten winners take about a second.
        co_await Wait::seconds(k_WinnerInterval);
    }
}

#include "moc_Multiplayer.cpp"
