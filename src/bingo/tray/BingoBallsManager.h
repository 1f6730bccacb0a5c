#pragma once

#include "bingo/machine/IMachine.h"
#include "bingo/machine/MachineRecords.h"
#include "engine/Engine.h"

class BingoBall;
class GPCardWinEvent;
class GPLastBallArrivedEvent;
class ObjectCheckPoints;
class ObjectPool;
class ServerSpinEvent;

/// The ball tray of a single-player machine: it takes the drawn balls from the `ObjectPool` on its object, and flies
/// them along the paths of the `ObjectCheckPoints` beside it.
///
/// In the events' tables these keys hold records: "numbers" a `List<int>`, "paytable" a `std::shared_ptr<Paytable>`,
/// and "bingoBall" a `Ref<BingoBall>`.
class BingoBallsManager : public Behaviour {
    Q_OBJECT

public:
    enum SpawnType {
        /// The balls lie in `parent`, or else in the tray.
        DIRECT,
        /// Each lies in the child of `parent` that has its position in the spin.
        CHILDREN,
    };
    Q_ENUM(SpawnType)

    /// The size of the screen on which paths are laid out.
    static constexpr float k_CameraOriginWidth = 697;
    static constexpr float k_CameraOriginHeight = 392;

    WIRED(QString, m_BallTemplateName) = "TrayBingoBall";
    WIRED(SpawnType, spawnType) = DIRECT;
    WIRED_OPTIONAL_AS(QQuickItem*, parent, ballParent);
    WIRED_OPTIONAL(Template, spawnEffect);
    WIRED(bool, hideSibilingsOnStart) = false;
    /// Marks where the free extra ball will land.
    WIRED_OPTIONAL(Template, m_FreeBallTemplate);
    /// The key of the sound that says that it is next.
    WIRED_AS(QString, FreeExtraBallSound, freeExtraBallSound);

    static Ref<BingoBallsManager> GetInstance() { return s_instance; }
    /// The large ball outside the tray, on which some machines show their last extra ball.
    static BingoBall& showcaseBall();

    void Init(const MachineRef& machine, const BingoMachineConfig& config, int numberOfExtraBalls);

    /// Takes "number", "isExtraBallPendding" and, counting from 1, "FreeBallIndex".
    virtual void onServerEBEvent(const Dict& table);
    /// Shows the extra balls that the player did not buy.
    void showMissedEB(const List<quint8>& numbers, bool isLastSpecial);
    int extraBallsLeft() const { return m_NumberOfExtraBalls - m_CurrentEBBallAmount; }

    /// Neither does anything once the player has asked to hurry.
    void pause();
    virtual void resume();

    void addBall(QQuickItem* ball) { m_BallsCurrentlyOnScene.push_back(ball); }
    int getBallSpawnCount() const { return ballMoveCount; }
    Vec2 getNextBallPosition() const;
    Vec2 getCurrentBallPosition() const;
    Vec2 getPreviousBallPosition() const;
    Vec2 getBallPosition(int index) const;

    /// For the tutorial: gives up the balls one by one, for it to send each to its cell with `FlyBall`.
    Task WillFlyBalls();
    void FlyBall(BingoBall* ball, QQuickItem* cell);

    /// From the screen on which paths are laid out to this one.
    static List<Vec2> toScreen(List<Vec2> points);
    /// From points that count from `parent` to scene positions.
    List<Vec2> fromParent(List<Vec2> points) const;

    bool isExtraBallRound = false;
    bool isPeelBallRound = false;

protected:
    struct Spawn {
        List<int> numbers;
        /// A position in `numbers`.
        int freeIndex;
        float speed;
        /// Seconds between two balls.
        float delay;
        bool isExtra = false;
        bool isMissed = false;
    };

    void onCreate() override;
    void onDestroy() override;
    virtual void onGPCardWinEvent(const GPCardWinEvent& event);
    virtual void onSpin(const ServerSpinEvent& event);
    virtual void onChangeNumber();
    virtual void onBallArrived(const GPLastBallArrivedEvent& event);
    virtual void onGPBallMoveEvent() { ++ballMoveCount; }
    virtual void spawnBalls(const Spawn& spawn);
    virtual void onGBStop();

private:
    List<Ref<BingoBall>> balls() const;
    void emptyTray();
    QQuickItem* takeBallObject(int position);
    Task spawnExtraBall(Dict table);
    void updateFreeBallMarker();
    void removeFreeBallMarker();

    static inline Ref<BingoBallsManager> s_instance;

    Ref<ObjectPool> m_BallPool;
    Ref<ObjectCheckPoints> m_paths;
    MachineRef m_Machine;
    BingoMachineConfig m_MachineConfig;
    int m_NumberOfExtraBalls = 0;

    List<Ref<QQuickItem>> m_BallsCurrentlyOnScene;
    int ballMoveCount = 0;
    bool m_StopClicked = false;
    int m_CurrentEBBallAmount = 0;
    /// Which extra ball is free, from 1; 0 for none.
    int m_freeIndex = 0;
    Ref<QQuickItem> m_FreeBallPlaceHolder;
    /// Seconds that the next extra ball waits for a win to be shown.
    float m_ExtraBallPause = 0;
};
