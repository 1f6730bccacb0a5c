#pragma once

#include "bingo/GameUser.h"
#include "bingo/patterns/PatternVO.h"
#include "bingo/powerups/PowerupType.h"
#include "bingo/sound/BingoMachineSoundManager.h"
#include "engine/Engine.h"
#include "rooms/cards/CardVO.h"
#include "rooms/connection/RoomRecords.h"

class Animator;
class AvatarAssetConfig;
class BlackoutCard;
class BlackoutEndView;
class BlackoutPowerup;
class BlackoutWaitView;
class Button;
class GameEvent;
class Label;
class MultiplayerBallsView;
class MultiplayerResponseBingo;
class MultiplayerResponsePreBuyCard;
class MultiplayerUserEnterGame;
class PartnerUI;
class PowerUpData;
class PowerupAddTime;
class PowerupAppointNumber;
class PowerupBar;
class PowerupButton;
class PowerupHitDouble;
class PowerupRandomNumber;
class SFSMultiplayerServer;
class SocialUserPictureQueue;
class VOSource;
struct UserInfoVo;

/// The controller of the Blackout room, where a few matched players play one timed round after another. The server
/// scores and ranks; this shows its values. Its object also has a `VOSource` and a `SocialUserPictureQueue`.
class Blackout : public Behaviour {
    Q_OBJECT
    /// The types of the power-ups that are running, for the template to dress the room by.
    Q_PROPERTY(QStringList runningPowerups READ runningPowerups NOTIFY runningPowerupsChanged)
    /// Leaving now would give a round up.
    Q_PROPERTY(bool roundRunning READ roundRunning NOTIFY roundRunningChanged)

public:
    enum class GameState { Ready, Wait, Playing, WaitEnd, End, Default };

    WIRED(int, m_GameID) = 0;
    WIRED(QString, m_ZoneName);
    WIRED(int, m_CardWidth) = 5;
    WIRED(int, m_CardHeight) = 5;
    /// Daubs every drawn ball, and claims every bingo.
    WIRED(bool, m_AutoPlay) = false;

    WIRED_AS(List<BlackoutCard*>, UICards, uiCards);
    /// The first shows the player.
    WIRED(List<PartnerUI*>, m_Partners);
    WIRED(Image*, m_Bg);
    WIRED(BlackoutWaitView*, m_WaitView);
    WIRED(MultiplayerBallsView*, m_BallsView);
    /// The countdown before a round. The ring's parent is what is shown and hidden.
    WIRED(Image*, m_SpinBallTimerImage);
    WIRED(Label*, m_SpinBallTimerText);
    WIRED(QQuickItem*, m_TimerObj);
    /// Has an animator with the state "CountDown".
    WIRED(Label*, m_Timer);
    WIRED(Label*, m_TextScore);
    /// A label with an animator, which has the state "AddScore". The label goes when a state ends.
    WIRED(Template, m_DeltaScoreTemplate);
    WIRED(QQuickItem*, m_WaitEndView);
    WIRED(BlackoutEndView*, m_EndScreen);
    WIRED(Button*, m_BingoBtn);
    /// The way out of the room, which the wait for the next table leaves uncovered.
    WIRED_OPTIONAL(QQuickItem*, m_HomeBtn);
    WIRED(QQuickItem*, m_BingoTipsAnim);
    WIRED_OPTIONAL(Template, m_InfoPopup);

    WIRED(BingoMachineSounds*, m_ENSounds);
    WIRED(BingoMachineSounds*, m_PTSounds);
    WIRED(BingoMachineSounds*, m_ESSounds);
    WIRED(BingoMachineSounds*, m_CommonSounds);

    WIRED(List<PowerUpData*>, m_PowerUpsData);
    WIRED(Template, m_PowerupBtnTemplate);
    /// Has a `VOSource`.
    WIRED(QQuickItem*, m_PowerupPanel);
    WIRED(PowerupBar*, m_PowerupBar);
    WIRED(PowerupAddTime*, m_AddTimeEffect);
    WIRED(PowerupAppointNumber*, m_AppoinNumberEffect);
    WIRED(PowerupHitDouble*, m_HitDoubleEffect);
    WIRED(PowerupRandomNumber*, m_RandomNumberEffect);

    Blackout();
    ~Blackout() override;

    GameState State = GameState::Default;
    BingoMachineSoundManager Sounds;
    List<PatternVO> GamePatterns;
    RoomDetail Detail;
    /// The player's called numbers, in order.
    List<int> Balls;
    /// Card i is shown by `UICards[i]`.
    CardList CardVOs;
    /// The seconds left of the timed power-ups.
    float FreezeTime = 0;
    float DoubleScoreTime = 0;
    float GoldBallTime = 0;

    void ReadyNextRound();
    void QuickBackToLobby();

    /// The position of the card with that id, or -1 unless it is on screen.
    int indexOfShownCard(const QString& uuid) const;
    /// Lights the bingo button if the newly marked cell completes a pattern.
    virtual void CheckCard(int cardIndex, int gridIndex);

    // For the power-ups.
    void TriggerPowerup(const Dict& table);
    void OnFinishPowerup(const BlackoutPowerup& powerup);
    void AddFreezeTime(float seconds);
    void AddDoubleScoreTime(float seconds);
    Task DelayMarkNumber(int cardIndex, int gridIndex, Sprite icon);
    void PlayPowerupSound(const AudioClip& clip);
    void SetMaxCharger();
    void UpdateCharger(double fraction);
    QStringList runningPowerups() const;
    bool roundRunning() const { return State == GameState::Playing || State == GameState::WaitEnd; }

signals:
    void runningPowerupsChanged();
    void roundRunningChanged();
    void powerupStarted(const QString& type);
    /// The server has confirmed the player's claim.
    void bingoWon();

private:
    // Blackout.cpp: life, states and the course of a round
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void listen();
    void LoadBackground();
    void playMusic();
    void playCommonSound(const QString& key);
    void SetState(GameState state);
    void enterReady();
    void enterPlaying();
    void enterEnd();
    void OnServerZoneJoin();
    void BuyCard();
    void OnClickBuyCard(int amount, int priceLevel);
    void OnServerPreBuyCard(const MultiplayerResponsePreBuyCard& reply);
    void OnServerMatching(const Dict& reply);
    void OnServerRoomJoin(const Dict& reply);
    void OnServerGiveCard(const Dict& deal);
    void OnCountDown(const Dict& tick);
    void OnServerRoundStart();
    void OnServerPersonalRoundOver(const Dict& result);
    void OnServerRoundOver();
    void OnUICollectReward(const Dict& request);
    void OnCardPricesUpdate(const Dict& update);
    void OnUIEnterGame(const Dict& entry);
    void OnInfoButton();
    void watchForLostBall();
    void runClock();
    void setLeftTime(float seconds);
    void takeLeftTime(const Dict& reply);

    // BlackoutPartners.cpp
    PartnerUI* partnerShowing(const QString& userID) const;
    /// Hands each panel its user, the player first, and hides the panels that are left.
    void seatUsers(const std::function<void(PartnerUI&, const UserInfoVo&)>& seat);
    void showWaitingUsers(const List<UserInfoVo>& users);
    void connectPartner(PartnerUI& panel, const UserInfoVo& user);
    void startPartner(PartnerUI& panel, const UserInfoVo& user);
    void SetRobotAvatar(Ref<PartnerUI> panel);
    void OnUserEnterGame(const MultiplayerUserEnterGame& event);
    void OnUserExitGame(const Dict& exit);
    void OnUserClickVideoSwitch(bool isOpen);
    List<RankUser> namedResults() const;

    // BlackoutDaubs.cpp
    int shownCardCount() const { return std::min(CardVOs.count(), UICards.count()); }
    void clearBalls();
    void OnServerSpinBall(const Dict& call);
    void SpinBall(int number);
    void BallsTips(int number, bool isFirstHint);
    void OnUIClickTile(const Dict& tap);
    void SelectNumber(const QString& uuid, int index);
    void OnSelectNumber(const Dict& reply);
    void ShowChangeScoreAni(int change, Vec2 from);
    List<quint32> GetWinPatterns(int cardIndex) const;
    void SetBingoState(bool canClaim);
    void OnClickCallBingo();
    void CallBingo();
    void OnServerBingo(const MultiplayerResponseBingo& reply);

    // BlackoutPowerupPanel.cpp
    void GetPowerup(const Dict& reply);
    void UsePowerup(const PowerupButton& button);
    void OnUsePowerup(const Dict& reply);
    std::shared_ptr<BlackoutPowerup> firstRunning(PowerupType type) const;
    void endFirstRunning(PowerupType type);
    void endAllPowerups();
    void runPowerupTimers();
    bool isMarkingByHand() const;
    bool isOutOfTime(PowerupType type) const;

    std::unique_ptr<SFSMultiplayerServer> m_Server;
    /// Runs while the search for players waits behind the veil for the server's answer.
    Timer m_PreBuyPatience;
    /// Whether this room's veil is up, which it takes down again when it goes before the answer.
    bool m_IsVeiled = false;
    GameUser m_User;
    Ref<VOSource> m_VOSource;
    Ref<VOSource> m_PowerupVOSource;
    Ref<SocialUserPictureQueue> m_Queue;
    List<CardPrice> m_CardPricesGroups;
    /// Holds the table of robot portraits, as its prototype.
    Template m_RobotAvatarConfig;

    float m_LeftTime = 0;
    /// Gathered towards the clock's next second.
    float m_Interval = 0;
    /// Seconds since the last ball.
    double m_HeartTimer = 0;
    Tween m_SpinBallTimerAni;

    /// Granted and not yet finished, in the order they came.
    List<Ref<PowerupButton>> m_PowerupButtons;
    List<std::shared_ptr<BlackoutPowerup>> m_Powerups;
    /// The next ball that is on a card gets the first hint.
    bool m_FiatTips = false;
};
