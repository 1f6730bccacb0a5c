/*
 * Stands between the event system and the machine's controls: server and game events come in, and
 * the model sends its own signals or raises further events. Player figures are not cached but read
 * from the signed-in user at each call, while bets and round state come from m_Machine. The
 * constructor registers the listeners and Unsubscribe() removes them all.
 */
#include "bingo/machine/GameUIModel.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/rewards/FreeGameManager.h"

namespace GameUIControls {
namespace {

// Throws when nobody is signed in, so callers need no null check. That holds for every figure
// below that is read through it, from Coins() to ExperienceDelta().
SocialUserVO& player()
{
    SocialUserVO* user = SocialEngine::backend().GetUserVO();
    if (!user)
        throw Error("Nobody is signed in");
    return *user;
}

double pointsOfThisLevel()
{
    return player().NextLvlExpReq() - player().ThisLvlExpReq();
}

// An event without "freeSpin" leaves the count as it is. A fraction is cut off, so 5.9 becomes 5.
// The login passes the count on with announce off, the end of a round with it on.
void takeFreeSpins(const GameEvent& event, bool announce)
{
    if (const std::optional<Value> count = event.param.find("freeSpin"))
        FreeGameManager::Instance().SynFreeSpinCount(Math::truncate<int>(count->toDouble()), announce);
}

} // namespace

const RoundOverEventArgs RoundOverEventArgs::Empty;

GameUIModel::GameUIModel()
{
    Events& events = Events::instance();
    events.AddListener<SocialMachineBetStepsUpdate>(this, &GameUIModel::onBetSteps);
    events.AddListener(this, &GameUIModel::onLogin);
    events.AddListener(this, &GameUIModel::onUserUpdate);
    events.AddListener(this, &GameUIModel::onLevelUp);
    events.AddListener<ServerSpinEvent>(this, [this] { SpinReply(*this); });
    events.AddListener<ServerEBEvent>(this, [this] { ExtraBallReply(*this); });
    events.AddListener<ServerEBErrorEvent>(this, &GameUIModel::onExtraBallError);
    events.AddListener(this, &GameUIModel::onRoundOver);
    // Receiving this buff is reported to the controls as the end of a round, with the shared Empty
    // arguments, as there is no win to read from it.
    events.AddListener<ServerSeasideReceiveBuffEvent>(this,
                                                      [this] { ServerRoundOver(*this, RoundOverEventArgs::Empty); });
    events.AddListener<GPLastBallArrivedEvent>(this, &GameUIModel::onLastBallArrived);
    events.AddListener<ServerInternalError>(this, [this] { ServerError(*this); });
    events.AddListener<ServerChangeNumberEvent>(this, &GameUIModel::onChangeNumber);
    events.AddListener<UIPeekMode>(this, [this] { PeekMode(*this); });
}

void GameUIModel::Unsubscribe()
{
    Events::instance().RemoveListeners(this);
}

void GameUIModel::onBetSteps()
{
    // The default bet is announced before the steps, so whoever answers MachineStepsUpdate does so
    // after the bet change has been raised.
    BetChange(DefaultMachineBetStep());
    MachineStepsUpdate(*this);
    FreeGameManager::Instance().RaiseEvent(true);
}

void GameUIModel::onLogin(const ServerLoginEvent& event)
{
    // The free spins are brought up to date before ServerUpdate, so controls that refresh on the
    // signal find the new count.
    takeFreeSpins(event, false);
    ServerUpdate(*this, {});
    CallGetMachineSteps();
}

void GameUIModel::onUserUpdate(const ServerUserUpdateEvent& event)
{
    // A missing flag counts as false. OnJoinTournament() in the connection code sets it after
    // storing new balances.
    const bool isVideoBingo = event.param.get("isVideoBingo").tryBool().value_or(false);
    ServerUpdate(*this, {isVideoBingo ? "isVideoBingo" : ""});
}

void GameUIModel::onLevelUp(const ServerLevelUpUpdateEvent& event)
{
    LevelUpReply(*this, LevelUpEventArgs(event.param["loyalty_point_bonus"].toFloat()));
}

// The controls get the same reply signal as after a successful extra ball, so they do not go on
// waiting. The collect event then follows as if the player had clicked it.
void GameUIModel::onExtraBallError()
{
    ExtraBallReply(*this);
    Events::instance().Raise(UIEBCollectClicked());
}

void GameUIModel::onRoundOver(const ServerRoundOverResponseEvent& event)
{
    const double totalWin = event.param["totalWin"].toDouble();
    // The free spins are passed on before the signal, so they are current when the controls react.
    // The signal itself tells only whether anything was won, not how much.
    takeFreeSpins(event, true);
    ServerRoundOver(*this, {totalWin > 0});
}

void GameUIModel::onLastBallArrived()
{
    // Raises exactly one of three events. The mega ball is asked about first, so a round that
    // answers yes to both questions counts as a mega ball round.
    if (m_Machine->IsMBRound())
        Events::instance().Raise(GPMegaBallExpected());
    else if (m_Machine->IsEBRound())
        Events::instance().Raise(GPExtraBallExpected());
    else
        Events::instance().Raise(GPNoExtraBallExpected());
}

void GameUIModel::onChangeNumber()
{
    // The machine decides how long the signal is held back after the server's answer.
    SocialEngine::instance->RunLater(m_Machine->DelayAfterServerCall(),
                                     guarded(this, [this] { ServerChangeNumber(); }));
}

bool GameUIModel::CallExtraBallWithSavings()
{
    m_Machine->CallEBWithSavings();
    // The result is always true, so it says only that the call was passed to the machine, not that
    // a ball was granted.
    return true;
}

// Analytics gets totals over the open cards, the game the bet per card. With 4 cards and a change
// from 10 to 25, analytics gets 40 and 100, and GBBetChangeEvent carries 25. Analytics comes
// first, while CurrentBet() has not yet been touched by listeners of the change.
void GameUIModel::BetChange(double newBet)
{
    const double cards = m_Machine->OpenCardAmount();
    Events::instance().Raise(AnalyticsBetChange(cards * m_Machine->CurrentBet(), cards * newBet));
    Events::instance().Raise(GBBetChangeEvent{{"bet", newBet}});
}

void GameUIModel::CallGetMachineSteps()
{
    // The current bet is sent along with the request; the steps are handled in onBetSteps() when
    // SocialMachineBetStepsUpdate is raised.
    SocialEngine::backend().CallGetMachineBetSteps(m_Machine->CurrentBet());
}

void GameUIModel::CallLevelUp()
{
    SocialEngine::backend().CallLevelUp();
}

double GameUIModel::Coins() const
{
    return player().Coins();
}

double GameUIModel::Chips() const
{
    return player().Chips();
}

int GameUIModel::Level() const
{
    return player().Level();
}

float GameUIModel::TotalLevelUpCoinBonusFromDictionary() const
{
    return player().TotalLevelUpCoinBonusFromDictionary();
}

List<double> GameUIModel::MachineBetSteps() const
{
    return player().BetStepValuesList();
}

double GameUIModel::DefaultMachineBetStep() const
{
    return player().DefaultBetStep();
}

// The share of this level that is done, from 0 to 1 while the amount lies within the level. If it
// runs from 100 to 300 and the player has 150, the result is 50 / 200 = 0.25.
float GameUIModel::ExperiencePercent() const
{
    const double points = pointsOfThisLevel();
    // The last level has no next one.
    if (points == 0)
        return 1;
    return static_cast<float>((player().ExpCurrentAmount() - player().ThisLvlExpReq()) / points);
}

// Turns the share back into points earned within the level: 0.25 of 200 gives 50. On the last
// level the share is 1 but the span is 0, so the result is 0.
float GameUIModel::ExperienceDelta() const
{
    return static_cast<float>(ExperiencePercent() * pointsOfThisLevel());
}

} // namespace GameUIControls
