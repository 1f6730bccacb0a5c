#pragma once

#include "bingo/GameUser.h"
#include "bingo/patterns/PatternVO.h"
#include "bingo/powerups/PowerupType.h"
#include "bingo/sound/BingoMachineSoundManager.h"
#include "engine/Engine.h"
#include "rooms/cards/CardVO.h"
#include "rooms/connection/RoomRecords.h"

class Button;
class BuyCardView;
class ChatView;
class Image;
class LuckyBall;
class MultiplayerBallsView;
class MultiplayerCard;
class MultiplayerEndScreen;
class MultiplayerResponseBingo;
class MultiplayerUserEnterGame;
class PatternMarker;
class PowerUpData;
class PowerupVO;
class SFSMultiplayerServer;
class Slider;
class UserList;
class VOSource;

/// The classic room, where everybody plays to the same balls. The server draws them and judges the bingos; this sells
/// the cards, marks what was called, sends the daubs, notices a pattern and adds up the prize.
class Multiplayer : public Behaviour {
    Q_OBJECT
    /// "en", "pt" or "es": what the caller should speak.
    Q_PROPERTY(QString callerLanguage READ callerLanguage CONSTANT)
    /// Leaving now would give a round up.
    Q_PROPERTY(bool roundRunning READ roundRunning NOTIFY roundRunningChanged)

public:
    enum class GameState { Ready, Wait, Playing, End };

    /// Null while there is no classic room, and using it then throws.
    static inline Ref<Multiplayer> Instance;

    bool roundRunning() const { return State == GameState::Playing; }

    WIRED(int, m_GameID) = 0;
    WIRED(QString, m_ZoneName) = "MultiplayerZone";
    WIRED(int, m_CardWidth) = 5;
    WIRED(int, m_CardHeight) = 5;
    /// The stakes that the player can step through.
    WIRED(List<float>, m_Multiples);

    WIRED(MultiplayerBallsView*, m_BallsView);
    WIRED(UserList*, m_UsersView);
    WIRED(PatternMarker*, m_PatternMarker);
    WIRED(QQuickItem*, m_CardParent);
    WIRED(Template, m_CardTemplate);
    WIRED(BuyCardView*, m_BuyCardView);
    WIRED(QQuickItem*, m_BingoWinnersView);
    WIRED(QQuickItem*, m_BingoWinnersContent);
    WIRED(Template, m_BingoWinnerTemplate);
    WIRED(MultiplayerEndScreen*, m_EndScreen);
    WIRED(Template, infoPopup);
    WIRED(ChatView*, m_TipsParent);
    WIRED(Template, m_BingoTemplate);
    WIRED(Template, m_EnterRoomTemplate);
    WIRED(Template, m_RoundStartTemplate);
    WIRED(Template, m_RoundOverTemplate);
    WIRED(BingoMachineSounds*, m_SoundDictionary);

    WIRED(List<PowerUpData*>, m_PowerUpsData);
    WIRED(QQuickItem*, m_ChargerView);
    WIRED(Slider*, m_ChargeBar);
    WIRED(QQuickItem*, m_ChargeParticle);
    /// Flies from each daub to the power-up button.
    WIRED(QQuickItem*, m_ChargeIcon);
    WIRED(Button*, m_PowerUpBtn);
    WIRED(Image*, m_PowerUpIcon);
    /// Where a lucky ball waits.
    WIRED(QQuickItem*, m_LuckyBall);

    GameState State = GameState::Ready;
    BingoMachineSoundManager Sounds;
    RoomDetail Detail;
    List<PatternVO> GamePatterns;
    /// This round's, in the order called.
    List<int> Balls;
    CardList CardVOs;
    /// One for each of `CardVOs` while a round is played.
    List<Ref<MultiplayerCard>> UICards;
    /// The numbers in the room of this round's winners.
    List<int> BingoUsers;
    /// Called numbers daub themselves.
    bool m_AutoPlay = false;

    Multiplayer();
    ~Multiplayer() override;

    /// Of one card.
    double BuyCardPrice() const { return m_LevelMultiplier * Detail.m_CardPrice * m_CurrentMultiple; }
    int BingoPrize() const;
    double GetLevelMultiplier() const { return m_LevelMultiplier; }
    double GetTotalMultiple() const { return m_LevelMultiplier * m_CurrentMultiple; }
    QString GetCardUUID(int index) const;
    std::optional<PatternVO> GetPattern(const QString& name) const;
    static QString callerLanguage();

    void SetState(GameState state);
    /// From the end screen back to buying.
    void Ready();
    void Reload();
    void BuyCard(int amount);
    void CancelBuyCard();
    /// Offers the bingo button if the card holds a pattern, and otherwise points out the cells that would complete one.
    virtual void CheckCard(int index);
    void CallBingo(const QString& uuid);

    void UsePowerup(const QString& name);
    void TriggerPowrup(const Dict& table);
    LuckyBall* LuckBallFly(const Template& ball, int number);

signals:
    void bingoWon();
    void roundRunningChanged();
    void powerupStarted(const QString& type);

private:
    /// Seconds without a ball that count as a lost connection.
    static constexpr double TIME_OUT = 15;
    static constexpr double k_Disarmed = TIME_OUT + 1;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onDestroy() override;
    void listen();
    void play(const QString& sound);

    void OnServerRoomJoin(const Dict& reply);
    void OnUIEnterGame(const Dict& entry);
    void OnLocked(const Dict& plan);
    void OnUserEnterGame(const MultiplayerUserEnterGame& entry);

    void OnUIChangeMultiple(const Dict& step);
    void OnExistCard(const Dict& purchase);
    void OnServerGiveCard(const Dict& deal);
    void OnObtainFreeNum();
    void showCurrentMultiple();

    void OnServerRoundStart();
    void OnServerRoundOver();
    void enterReady();
    void enterPlaying();
    void enterEnd();
    void ShowRewardsScreen();
    Task showWinners();

    void InitCards();
    void ResumeGame();
    void OnServerSpineBall(const Dict& call);
    void SpinBall(int number);
    /// For each card without a bingo that holds the number.
    void forCellsOf(int number, void (MultiplayerCard::*action)(int cell));
    void SelectNumber(const QString& uuid, int index, const QString& sound);
    void OnServerBingo(const MultiplayerResponseBingo& verdict);

    void flyCharge(Vec2 start);
    void OnSelectNumber(const Dict& reply);
    void UpdateCharger(double energy);
    void moveChargeBar(double target);
    void onPowerupPressed();
    void OnUsePowerup(const Dict& reply);
    void endAllPowerups();

    std::unique_ptr<SFSMultiplayerServer> m_Server;
    GameUser m_User;
    Ref<VOSource> m_VOSource;
    int m_MultipleIndex = 0;
    float m_CurrentMultiple = 1;
    double m_LevelMultiplier = 1;
    /// The player's own confirmed bingos in this round.
    int m_BingCount = 0;
    List<std::shared_ptr<PowerupVO>> m_Powerups;
    PowerupType m_SelectPowerUp = PowerupType::None;
    /// Seconds since the last ball.
    double m_HeartTimer = k_Disarmed;
    double m_PauseTime = 0;
    Tween m_Charging;
    TaskHandle m_WinnersParade;
};
