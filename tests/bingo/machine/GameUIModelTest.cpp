/*
 * Raises server and game events on the shared event bus and checks how GameUIModel passes them on.
 * The fixture signs in, places a FakeMachine in the current view and hands it to a new model.
 * Listeners tied to the machine then turn each signal of the model into a word in `told`, while
 * `events` records the events that the model raises in turn. answerTo covers what is told at once;
 * replies and delayed signals are read from `told` after waiting or stepping time.
 */
#include "bingo/machine/GameUIModel.h"
#include "backend/records/FreeGameVO.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "economy/rewards/FreeGameManager.h"
#include "tests/backend/BackendTest.h"
#include "tests/bingo/FakeMachine.h"
#include "tests/support/EventRecorder.h"

namespace {

using namespace GameUIControls;

class GameUIModelTest : public BackendTest {
protected:
    void SetUp() override
    {
        signIn();
        machine = Scene::add<FakeMachine>(SocialEngine::instance->currentView);
        model = std::make_unique<GameUIModel>();
        model->SetCurrentMachine(machine.get());

        // The handler takes any arguments and drops them, so one maker serves signals of different
        // signatures.
        const auto note = [this](const QString& name) { return [this, name](auto&...) { told.append(name); }; };
        model->MachineStepsUpdate.add(machine, note("steps"));
        model->SpinReply.add(machine, note("spin"));
        model->ExtraBallReply.add(machine, note("extra"));
        model->PeekMode.add(machine, note("peek"));
        model->ServerError.add(machine, note("error"));
        model->ServerChangeNumber.add(machine, note("change"));
        // The type is kept because updates differ in it: a true isVideoBingo gives
        // "update:isVideoBingo", a false one leaves the type empty.
        model->ServerUpdate.add(machine, [this](auto&, auto& update) { told.append("update:" + update.EventType); });
        model->ServerRoundOver.add(machine,
                                   [this](auto&, auto& round) { told.append(round.WasWin() ? "won" : "over"); });
        model->LevelUpReply.add(machine, [this](auto&, auto& up) { told.append(Value(up.LoyaltyPointsBonus).text()); });
    }

    /// What the screen is told of the event at once.
    QString answerTo(const GameEvent& event)
    {
        // Words of earlier events are dropped here, so a later look at `told` also covers just the
        // time since this call.
        told.clear();
        Events::instance().Raise(event);
        return told.join(' ');
    }

    Ref<FakeMachine> machine;
    std::unique_ptr<GameUIModel> model;
    QStringList told;
    EventRecorder events;
};

TEST_F(GameUIModelTest, TellsTheScreenOfTheRoundUntilItUnsubscribes)
{
    events.watch<UIEBCollectClicked, UIObtainFreeGameNumEvent>();
    EXPECT_EQ(answerTo(ServerSpinEvent()), "spin");
    EXPECT_EQ(answerTo(ServerEBEvent()), "extra");
    EXPECT_EQ(answerTo(UIPeekMode()), "peek");
    EXPECT_EQ(answerTo(ServerInternalError()), "error");
    EXPECT_EQ(answerTo(ServerUserUpdateEvent{{"isVideoBingo", true}}), "update:isVideoBingo");
    EXPECT_EQ(answerTo(ServerUserUpdateEvent{{"isVideoBingo", false}}), "update:");
    EXPECT_EQ(answerTo(ServerLevelUpUpdateEvent{{"loyalty_point_bonus", "2.5"}, {"level", 1}}), "2.5");
    // This event ends the round too, and without a win.
    EXPECT_EQ(answerTo(ServerSeasideReceiveBuffEvent()), "over");
    EXPECT_EQ(answerTo(ServerRoundOverResponseEvent{{"totalWin", 0.0}}), "over");
    // None of the events so far, a round over without a win included, raised either of the watched
    // events.
    EXPECT_EQ(events.take(), "");
    EXPECT_EQ(answerTo(ServerRoundOverResponseEvent{{"totalWin", 5.0}, {"freeSpin", 4}}), "won");
    EXPECT_EQ(answerTo(ServerEBErrorEvent()), "extra");
    // The win with free spins and the extra ball error that followed raised these between them, in
    // this order.
    EXPECT_EQ(events.take(), "UIObtainFreeGameNumEvent UIEBCollectClicked");

    model->Unsubscribe();
    EXPECT_EQ(answerTo(ServerSpinEvent()), "");
}

TEST_F(GameUIModelTest, ALoginFetchesTheBetStepsAndMovesToTheDefaultBet)
{
    // The reply must be prepared before the login is raised, since the login sends the request.
    sandbox().traffic().rewriteReplies("get_machine_settings", [](Json& reply) {
        reply = {{"status", "ok"}, {"time", 1}, {"bet_steps", {5, 10, 20}}, {"default_bet", 10}};
    });
    events.watch<GBBetChangeEvent, UIObtainFreeGameNumEvent>();
    const auto changes = heard<AnalyticsBetChange>();
    EXPECT_EQ(answerTo(ServerLoginEvent{{"freeSpin", 7}}), "update:");
    EXPECT_EQ(FreeGameManager::Instance().FreeSpinData()->Count, 7);

    // The login itself is answered at once with an update; the steps come later, with the server's
    // reply.
    waitUntil("the bet steps", [this] { return told.contains("steps"); });
    // The request still carries the bet from before the reply, 5; the default bet of 10 replaces
    // it afterwards.
    EXPECT_EQ(requests("get_machine_settings").at(0).form["current_bet"], "5");
    EXPECT_EQ(model->MachineBetSteps(), (List<double>{5, 10, 20}));
    // The amounts reported here are three times the bets: 5 becomes 15 and 10 becomes 30.
    EXPECT_EQ(std::pair(changes->back().PreviousBet, changes->back().NewBet), std::pair(15.0, 30.0));
    EXPECT_EQ(events.last<GBBetChangeEvent>()["bet"].toDouble(), 10);
    EXPECT_EQ(events.take(), "GBBetChangeEvent UIObtainFreeGameNumEvent");
}

TEST_F(GameUIModelTest, SaysWhichBallComesNextAndDelaysNewNumbers)
{
    events.watch<GPExtraBallExpected, GPMegaBallExpected, GPNoExtraBallExpected>();
    answerTo(GPLastBallArrivedEvent());
    machine->isExtraRound = true;
    answerTo(GPLastBallArrivedEvent());
    // isExtraRound is still set, so this shows that the mega round takes precedence over the extra
    // round.
    machine->isMegaRound = true;
    answerTo(GPLastBallArrivedEvent());
    EXPECT_EQ(events.take(), "GPNoExtraBallExpected GPExtraBallExpected GPMegaBallExpected");

    // The change is held back at first and told within the next 1.1 seconds.
    EXPECT_EQ(answerTo(ServerChangeNumberEvent()), "");
    step(1.1);
    EXPECT_TRUE(told.contains("change"));
    answerTo(ServerChangeNumberEvent());
    // Destroying the model while a change is waiting must cancel it, or the delayed call would
    // reach a model that is gone.
    model.reset();
    step(1.1);
    EXPECT_FALSE(told.contains("change"));
}

TEST_F(GameUIModelTest, MeasuresExperienceWithinTheLevel)
{
    // The Dict shares its data with the storage, so values set through it are seen by the model.
    const Dict score = storage().UserData()["score"].asDict();
    score.set("xp", 150);
    score.set("this_level_xp", 100);
    score.set("next_level_xp", 300);
    // Of the 200 points between 100 and 300, 50 are gained: 50 / 200 = 0.25.
    EXPECT_EQ(std::pair(model->ExperiencePercent(), model->ExperienceDelta()), std::pair(0.25f, 50.0f));
    // A level that spans no points would divide by zero; it counts as complete, with no points
    // gained.
    score.set("next_level_xp", 100);
    EXPECT_EQ(std::pair(model->ExperiencePercent(), model->ExperienceDelta()), std::pair(1.0f, 0.0f));
}

TEST_F(GameUIModelTest, CommandsReachTheMachineUntilItsViewIsReplaced)
{
    // The list is fetched now because it has to outlive the machine, whose destruction it records.
    const auto calls = machine->calls;
    EXPECT_FALSE(model->CallSpin());
    EXPECT_TRUE(model->CallExtraBallWithSavings());
    SocialEngine::instance->loadView(SocialEngine::VIEW_LOBBY);
    // The reference turns null once the machine is destroyed along with its view.
    waitUntil("the new view", [this] { return !machine; });
    EXPECT_EQ(calls->join(' '), "spin savings destroy");
    // Without a machine a command throws instead of returning false, which is also the result of
    // the spin above.
    EXPECT_THROW(model->CallSpin(), Error);
}

} // namespace
