/*
 * Turns spin, extra-ball and number-change events into pooled balls in flight. A spin empties the
 * tray and then deals its numbers through `spawnBalls`, which bought and missed extra balls share,
 * so the balls take their paths in the order of their numbers. Pausing, hurrying and clearing all
 * work from the one list of objects on scene. When the last ball of a deal lands and extra balls
 * are pending, the paths are switched and the pending event is raised. `Init` supplies the speeds,
 * delays and machine that the handlers read, so it has to run before the first spin.
 */
#include "bingo/tray/BingoBallsManager.h"

#include "bingo/balls/BingoBall.h"
#include "bingo/machine/Paytable.h"
#include "bingo/tray/BallPaths.h"
#include "core/audio/VOSource.h"
#include "core/events/MachineEvents.h"
#include "core/scene/ObjectPool.h"

REGISTER_QML_TYPE(BingoBallsManager)

namespace {

// Added to each ball's delay, so that even the first ball, or a deal with no delay at all, starts
// just after zero.
constexpr float k_LeastDelay = 0.001f;
constexpr float k_FreeBallVolume = 2;
constexpr int k_NoFreeBall = -1;

// A ball's way to its cell in the tutorial.
constexpr float k_LiftedScale = 2;
// The move takes 0.6 s and the vanishing another 0.2 s, so a ball arrives 0.8 s after `FlyBall`.
constexpr float k_FlightSeconds = 0.6f;
constexpr float k_VanishingScale = 1.3f;
constexpr float k_VanishingSeconds = 0.2f;

} // namespace

BingoBall& BingoBallsManager::showcaseBall()
{
    // The object is looked up by name on each call, so the scene must contain it.
    const Ref<QQuickItem> object = Scene::findByName("UI Bingo Ball");
    return *Scene::require<BingoBall>(&*object);
}

void BingoBallsManager::onCreate()
{
    s_instance = this;
    m_BallPool = find<ObjectPool>();
    m_paths = find<ObjectCheckPoints>();

    Events& events = Events::instance();
    events.AddListener(this, &BingoBallsManager::onSpin);
    events.AddListener<ServerChangeNumberEvent>(this, &BingoBallsManager::onChangeNumber);
    events.AddListener(this, &BingoBallsManager::onBallArrived);
    events.AddListener<GPBallMoveEvent>(this, &BingoBallsManager::onGPBallMoveEvent);
    events.AddListener(this, &BingoBallsManager::onGPCardWinEvent);
    events.AddListener<GBStop>(this, &BingoBallsManager::onGBStop);
}

void BingoBallsManager::onDestroy()
{
    if (m_BallPool)
        m_BallPool->destroyObject();
}

void BingoBallsManager::Init(const MachineRef& machine, const BingoMachineConfig& config, int numberOfExtraBalls)
{
    m_Machine = machine;
    m_MachineConfig = config;
    m_NumberOfExtraBalls = numberOfExtraBalls;
}

List<Ref<BingoBall>> BingoBallsManager::balls() const
{
    List<Ref<BingoBall>> found;
    for (const Ref<QQuickItem>& object : m_BallsCurrentlyOnScene) {
        // Objects that are gone or carry no ball are left out, so an index into the result need
        // not match one into the list.
        if (BingoBall* ball = object ? Scene::find<BingoBall>(object) : nullptr)
            found.push_back(ball);
    }
    return found;
}

void BingoBallsManager::onSpin(const ServerSpinEvent& event)
{
    // Must come first: it resets the path counts and the extra-ball state that the new deal starts
    // from.
    emptyTray();
    // `onBallArrived` reads this when the last ball lands; if it is false, no extra ball is
    // announced.
    isExtraBallRound = event.param["isExtraBallPendding"].toBool();
    spawnBalls({.numbers = event.param["numbers"].as<List<int>>(),
                .freeIndex = event.param["free"].toInt(),
                .speed = m_MachineConfig.ballSpeed,
                .delay = m_MachineConfig.ballDelay});
}

void BingoBallsManager::onChangeNumber()
{
    emptyTray();
}

void BingoBallsManager::emptyTray()
{
    m_CurrentEBBallAmount = 0;
    m_freeIndex = 0;
    ballMoveCount = 0;
    m_StopClicked = false;
    // Or a ball that is still on its way would arrive in the next spin.
    for (const Ref<BingoBall>& ball : balls())
        ball->abandonFlight();
    // The list is emptied only after the flights are abandoned, because `balls()` reads it.
    for (const Ref<QQuickItem>& object : std::exchange(m_BallsCurrentlyOnScene, {})) {
        if (object)
            m_BallPool->PoolObject(object);
    }
    removeFreeBallMarker();
    m_paths->resetPath();
}

void BingoBallsManager::spawnBalls(const Spawn& spawn)
{
    for (int i = 0; i < spawn.numbers.count(); ++i) {
        BingoBall* ball = Scene::find<BingoBall>(takeBallObject(i));
        // Such an object stays in the list but takes no path, so the next ball gets the path it
        // would have had.
        if (!ball)
            continue;
        ball->setNumber(spawn.numbers[i], spawn.isExtra, i == spawn.freeIndex);
        ball->SetMissed(spawn.isMissed);

        const List<Vec2> path = m_paths->GetPath();
        // Has to follow `GetPath`, since it answers for the ball that was just given a path.
        const SpeedModifier* modifier = m_paths->GetCurrentSpeedModifier();
        const float speed = spawn.speed * (modifier ? modifier->perSpeed : 1);
        // With 0.2 s between balls, the third one (i = 2) waits 2 * 0.2 + 0.001 = 0.401 s.
        const float delay = static_cast<float>(i) * spawn.delay + k_LeastDelay;
        const bool isLast = i == spawn.numbers.count() - 1;
        ball->move(speed, path, delay, isLast, i == 0, spawn.isExtra, spawnEffect, hideSibilingsOnStart);
    }
}

QQuickItem* BingoBallsManager::takeBallObject(int position)
{
    // For `CHILDREN`, `parent` must be set and have a child for each position. The position counts
    // within one deal, so a single extra ball goes to the first child.
    QQuickItem* holder = spawnType == CHILDREN ? Scene::children(&*parent)[position] : parent ? parent.get() : item();
    const Ref<QQuickItem> object = m_BallPool->GetObjectForType(m_BallTemplateName);
    Scene::setParent(&*object, holder);
    if (spawnType == DIRECT)
        Transform(object).setScale(1);
    addBall(object);
    return object;
}

void BingoBallsManager::onServerEBEvent(const Dict& table)
{
    startTask(spawnExtraBall(table));
}

// The table is taken by value because the coroutine may still be waiting when the caller's table
// is gone.
Task BingoBallsManager::spawnExtraBall(Dict table)
{
    // Set by a win in auto mode and cleared after the wait, so one win holds back one extra ball.
    if (m_ExtraBallPause > 0) {
        co_await Wait::seconds(m_ExtraBallPause);
        m_ExtraBallPause = 0;
    }
    // Raised before the marker and the free check, as both compare it with an index that counts
    // from 1.
    ++m_CurrentEBBallAmount;
    if (table.contains("FreeBallIndex"))
        m_freeIndex = table["FreeBallIndex"].toInt();
    updateFreeBallMarker();

    isPeelBallRound = false;
    isExtraBallRound = table["isExtraBallPendding"].toBool();
    spawnBalls({.numbers = {table["number"].toInt()},
                .freeIndex = m_freeIndex == m_CurrentEBBallAmount ? 0 : k_NoFreeBall,
                .speed = m_MachineConfig.ballSpeed,
                .delay = m_MachineConfig.ballDelay,
                .isExtra = true});
}

void BingoBallsManager::updateFreeBallMarker()
{
    // With a free index of 3, the marker appears at the first extra ball and goes when the third
    // is dealt.
    if (m_CurrentEBBallAmount == m_freeIndex)
        removeFreeBallMarker();
    // A free index of 0 also ends here, since the amount is never below it.
    if (!m_FreeBallTemplate || m_FreeBallPlaceHolder || m_CurrentEBBallAmount >= m_freeIndex)
        return;
    m_FreeBallPlaceHolder = m_FreeBallTemplate.instantiate(parent ? parent.get() : item());
    // Landings count from 0 and the free index from 1. Without a known landing the marker stays
    // where it was instantiated.
    if (const std::optional<Vec2> landing = m_paths->landingOfExtraBall(m_freeIndex - 1))
        Transform(m_FreeBallPlaceHolder).setPosition(*landing);
}

void BingoBallsManager::removeFreeBallMarker()
{
    Scene::destroy(std::exchange(m_FreeBallPlaceHolder, nullptr).get());
}

void BingoBallsManager::showMissedEB(const List<quint8>& numbers, bool isLastSpecial)
{
    List<int> flying(numbers.begin(), numbers.end());
    // The last ball goes to the showcase only if the numbers cover all the balls left: with 10
    // extra balls and 7 taken, a list of 3 sends two flying and shows the third.
    if (isLastSpecial && !flying.empty() && flying.count() == extraBallsLeft()) {
        BingoBall& showcase = showcaseBall();
        showcase.setNumber(flying.takeAt(flying.count() - 1), true, false);
        showcase.SetMissed(true);
    }
    // Missed balls start together at twice the usual speed, and do not count as extra balls taken.
    spawnBalls({.numbers = flying,
                .freeIndex = 0,
                .speed = 2 * m_MachineConfig.ballSpeed,
                .delay = 0,
                .isExtra = true,
                .isMissed = true});
}

void BingoBallsManager::onBallArrived(const GPLastBallArrivedEvent& event)
{
    if (!isExtraBallRound)
        return;
    const auto ball = event.param["bingoBall"].as<Ref<BingoBall>>();
    // Each bought extra ball is dealt alone and is therefore the last of its deal, so this passes
    // after every one of them.
    if (!ball->isLastBall)
        return;
    // The switch comes before the event, so that a listener that asks for an extra ball at once
    // gets an extra-ball path.
    m_paths->switchToEBCheckpoint();
    Events::instance().Raise(GPPenddingEBEvent(BingoBall::tableOf(ball)));

    // Plays when the free ball is the next one: for a free index of 3, after two extra balls.
    if (m_freeIndex != m_CurrentEBBallAmount + 1 || FreeExtraBallSound.isEmpty())
        return;
    if (const AudioClip clip = m_Machine->GetSoundByKey(FreeExtraBallSound))
        VOSource::PlayAndDisposeGlobal(clip, k_FreeBallVolume);
}

void BingoBallsManager::onGPCardWinEvent(const GPCardWinEvent& event)
{
    const float seconds = event.param["paytable"].as<std::shared_ptr<Paytable>>()->interuptDuration;
    if (seconds <= 0)
        return;
    // Hurried balls are not held up by a win, but in auto mode the next extra ball still waits.
    if (!m_StopClicked) {
        for (const Ref<BingoBall>& ball : balls())
            ball->pause(seconds);
    }
    if (m_Machine->AutoMode())
        m_ExtraBallPause = seconds;
}

void BingoBallsManager::onGBStop()
{
    // Stays set until the tray is next emptied, which keeps `pause` and `resume` away from the
    // hurried balls.
    m_StopClicked = true;
    for (const Ref<BingoBall>& ball : balls())
        ball->SpeedUp();
}

void BingoBallsManager::pause()
{
    if (m_StopClicked)
        return;
    for (const Ref<BingoBall>& ball : balls())
        ball->pause();
}

void BingoBallsManager::resume()
{
    if (m_StopClicked)
        return;
    for (const Ref<BingoBall>& ball : balls())
        ball->resume();
}

Vec2 BingoBallsManager::getNextBallPosition() const
{
    return m_paths->GetNextBallPosition();
}

Vec2 BingoBallsManager::getCurrentBallPosition() const
{
    return m_paths->GetCurrentBallPosition();
}

Vec2 BingoBallsManager::getPreviousBallPosition() const
{
    return m_paths->GetPreviousBallPosition();
}

Vec2 BingoBallsManager::getBallPosition(int index) const
{
    return m_paths->GetBallPosition(index);
}

Task BingoBallsManager::WillFlyBalls()
{
    while (!m_BallsCurrentlyOnScene.empty()) {
        // A ball taken from the list is no longer pooled by `emptyTray`; `FlyBall` returns it. The
        // list is read again after each wait, so emptying the tray ends the loop.
        const Ref<QQuickItem> object = m_BallsCurrentlyOnScene.takeAt(0);
        Events::instance().Raise(TutorialBallWillMoveEvent(BingoBall::tableOf(Scene::find<BingoBall>(&*object))));
        co_await Wait::seconds(2 * m_MachineConfig.ballDelay);
    }
}

void BingoBallsManager::FlyBall(BingoBall* ball, QQuickItem* cell)
{
    QQuickItem* object = ball->item();
    Scene::setParent(object, cell->parentItem()->parentItem());
    ball->transform().setScale(k_LiftedScale);

    const auto arrive = [this, ball = Ref(ball)] {
        // The tween ends with the ball faded out and enlarged, so both are undone before the pool
        // can hand it out again.
        ball->item()->setOpacity(1);
        ball->transform().setScale(1);
        m_BallPool->PoolObject(ball->item());
        Events::instance().Raise(TutorialBallArrivedEvent(BingoBall::tableOf(ball)));
        // Lets `onBallArrived` treat the end of the tutorial flight like that of an ordinary one.
        if (ball->isLastBall)
            Events::instance().Raise(GPLastBallArrivedEvent(BingoBall::tableOf(ball)));
    };
    Tween::sequence(ball)
        .append(Tween::move(object, Transform(cell).position(), k_FlightSeconds))
        .join(Tween::scale(object, 1, k_FlightSeconds))
        .append(Tween::scale(object, k_VanishingScale, k_VanishingSeconds))
        .join(Tween::fade(object, 0, k_VanishingSeconds))
        .onComplete(this, arrive);
}

List<Vec2> BingoBallsManager::toScreen(List<Vec2> points)
{
    const Vec2 screen(static_cast<float>(Scene::root()->width()), static_cast<float>(Scene::root()->height()));
    // Each axis is scaled on its own: on a screen of 1394 by 784, the point (100, 50) becomes
    // (200, 100).
    for (Vec2& point : points)
        point = point / Vec2(k_CameraOriginWidth, k_CameraOriginHeight) * screen;
    return points;
}

List<Vec2> BingoBallsManager::fromParent(List<Vec2> points) const
{
    // Needs `parent` to be set. Only its position is added, not its scale or rotation.
    for (Vec2& point : points)
        point += Transform(parent).position();
    return points;
}

#include "moc_BingoBallsManager.cpp"
