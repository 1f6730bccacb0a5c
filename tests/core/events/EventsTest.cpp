/*
 * Checks the event bus: the order of calls, removal, matching by class, changes during a raise,
 * dead owners and delayed events. Listeners append letters to one shared string, and raise() or
 * pump() triggers the bus and returns what was heard since, so an expected text such as "a7b7a7A"
 * is a record of calls in order.
 */
#include "core/events/EconomyEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/LobbyEvents.h"
#include "tests/support/Fixtures.h"

namespace {

// onEnter writes the name and the game id, onAnything the name as a capital, so the text also
// shows which method was called. The string is shared by reference and must outlive the listener.
struct Ear : Tracked {
    Ear(QString& heard, char name) : heard(heard), name(name) {}
    void onEnter(const UIEnterGame& event) { heard += name + event.param.get("game_id").text(); }
    void onAnything() { heard += QChar(name).toUpper(); }

    QString& heard;
    char name;
};

class EventsTest : public StageTest {
protected:
    QString raise(const GameEvent& event)
    {
        bus.Raise(event);
        // Hands the text over and leaves it empty, so that the next check starts afresh.
        return std::exchange(heard, {});
    }
    QString pump()
    {
        bus.Update();
        return std::exchange(heard, {});
    }

    // A bus of the test's own; delayed events move only when pump() updates it.
    Events bus;
    QString heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
};

TEST_F(EventsTest, CallsListenersInOrderAndRemovesOnlyTheLastEqualOne)
{
    bus.AddListener(&a, &Ear::onEnter);
    bus.AddListener(&b, &Ear::onEnter);
    bus.AddListener(&a, &Ear::onEnter);
    bus.AddListener<UIEnterGame>(&a, &Ear::onAnything);
    EXPECT_EQ(raise(UIEnterGame{{"game_id", 7}}), "a7b7a7A");

    // Of the two equal entries of a the later goes, which leaves "abA". The next two removals
    // match no entry, by listener and by event class, and change nothing.
    bus.RemoveListener(&a, &Ear::onEnter);
    bus.RemoveListener<UIEnterGame>(&b, &Ear::onAnything);
    bus.RemoveListener<UIShopClose>(&a, &Ear::onAnything);
    EXPECT_EQ(raise(UIEnterGame()), "abA");

    bus.RemoveListeners(&a);
    EXPECT_EQ(raise(UIEnterGame()), "b");
}

TEST_F(EventsTest, AnEventReachesOnlyTheListenersOfItsExactClass)
{
    bus.AddListener<SocialInviteResponseEvent>(&a, &Ear::onAnything);
    bus.AddListener<SocialGiftInviteResponseEvent>(&b, &Ear::onAnything);
    EXPECT_EQ(raise(SocialFriendInviteResponseEvent()), "");
    EXPECT_EQ(raise(SocialGiftInviteResponseEvent(eStatus::Ok, 50)), "B");
}

TEST_F(EventsTest, ChangesDuringARaiseCountFromTheNextOne)
{
    Ear late(heard, 'l');
    bus.AddListener<UIShopClose>(&a, &Ear::onAnything);
    // The nested raise runs at once and gives "A". b was on the list when the raise began and is
    // still called, while late has to wait. The second raise then finds late alone.
    bus.AddListener<UIEnterGame>(&a, [&] {
        bus.RemoveListeners(&b);
        bus.AddListener(&late, &Ear::onEnter);
        bus.Raise(UIShopClose());
        bus.RemoveListeners(&a);
    });
    bus.AddListener(&b, &Ear::onEnter);
    EXPECT_EQ(raise(UIEnterGame()), "Ab");
    EXPECT_EQ(raise(UIEnterGame()), "l");
}

TEST_F(EventsTest, DeadOwnersAreNotCalledEvenWhenTheyDieDuringTheRaise)
{
    auto object = std::make_unique<QObject>();
    auto plain = std::make_unique<Ear>(heard, 'p');
    bus.AddListener<UIEnterGame>(object.get(), [&] { heard += 'o'; });
    // The owner dies while the raise is under way, before its turn. Unlike a removal, a death
    // counts at once.
    bus.AddListener<UIEnterGame>(&a, [&] { plain.reset(); });
    bus.AddListener(plain.get(), &Ear::onEnter);
    bus.AddListener(&b, &Ear::onEnter);
    object.reset();
    EXPECT_EQ(raise(UIEnterGame()), "b");
}

TEST_F(EventsTest, DelayedEventsComeOnePerPumpInQueueOrderOnTheGameClock)
{
    bus.AddListener(&a, &Ear::onEnter);
    bus.Raise(UIEnterGame{{"game_id", 1}}, 1);
    bus.Raise(UIEnterGame{{"game_id", 2}}, 0);
    // A negative delay is due at once but does not overtake: event 2 was queued earlier and comes
    // first. Event 1 is at the front, yet does not hold the others up while it is not due.
    bus.Raise(UIEnterGame{{"game_id", 3}}, -1);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(pump(), "a2");
    EXPECT_EQ(pump(), "a3");

    // At scale 0 the two seconds do not count towards the delay; the later 1.1 seconds do, and
    // exceed the delay of 1.
    Time::setScale(0);
    step(2);
    EXPECT_EQ(pump(), "");
    Time::setScale(1);
    step(1.1);
    EXPECT_EQ(pump(), "a1");
}

TEST_F(EventsTest, AFailingListenerEndsTheRaiseAndDoesNotMeetTheDelayedEventAgain)
{
    bus.AddListener<UIEnterGame>(&a, [] { throw Error("broken"); });
    bus.AddListener(&b, &Ear::onEnter);
    bus.Raise(UIEnterGame(), 0);
    EXPECT_THROW(bus.Update(), Error);
    // The event has left the queue although its listener threw, and b, next in line, was not
    // called for it.
    EXPECT_EQ(pump(), "");
}

} // namespace
