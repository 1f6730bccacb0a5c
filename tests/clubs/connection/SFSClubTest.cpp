/*
 * Runs an SFSClub against the sandbox's game server and checks which events it raises, in what
 * order and when. A test sends requests through club(), lets time pass with step() or waitUntil(),
 * and compares the names that events.take() returns, which also empties the record. Answers come
 * from the sandbox itself, or are written by hand and sent with push(); fault() has a command
 * ignored or delayed. ServerResponseEvent is what takes the line's loader away, so its presence or
 * absence beside a reply's event is part of most expectations.
 */
#include "clubs/connection/SFSClub.h"
#include "backend/records/SettingsVO.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubVO.h"
#include "core/events/ClubEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/game/Zone.h"
#include "sandbox/http/Login.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Fixtures.h"

namespace {

using smartfox::Object;

// The connection makes no progress by itself: its FixedUpdate() has to be called on the scene's
// fixed steps, which is what this component is for.
struct ConnectionOwner : Behaviour {
    void onFixedStep() override
    {
        // The component is in the scene before SetUp gives it a server, so a step may find none.
        if (server)
            server->FixedUpdate();
    }
    // Owned here, so the connection goes when the component does.
    std::unique_ptr<SFSClub> server;
};

class SFSClubTest : public JourneyTest {
protected:
    void SetUp() override
    {
        sandbox();
        start();
        sandbox().players().transaction([&] { playerId = sandbox::createPlayer(sandbox()); });
        // The client's own record gets the id that the sandbox has just given out, with no coins
        // and no chips.
        Storage::GetInstance().m_UserDataDictionary =
            Value::fromJson(
                QString(R"({"user": {"id": "%1"}, "score": {"coins": 0, "chips": 0}})").arg(playerId).toUtf8())
                ->asDict();
        owner = Scene::add<ConnectionOwner>(Scene::createObject("owner"));
        owner->server = std::make_unique<SFSClub>();
        owner->server->Init({{"UserID", playerId}});
        owner->server->Connect({{"ip", "127.0.0.1"}, {"port", sandbox().gamePort()}});
        // Only the events named here are recorded. The tests compare whole strings of names, so
        // watching one more type can change what existing tests see.
        events.watch<ServerZoneJoinEvent, ServerGetMembersEvent, ServerClubTimelyChatMessage, ReceiveChatMessage,
                     OnBuyClubIconSuccess, OnBuyClubEmotionSuccess, ServerCreateClubEvent, ServerResponseEvent,
                     ServerDisconnectEvent, ServerGetClubList, ServerSearchClubEvent, ServerJoinClubEvent,
                     ServerDonationEvent>();
        // Connecting raises events of its own. They are dropped once the zone is joined, so each
        // test starts with an empty record.
        waitUntil("the zone", [this] { return events.count<ServerZoneJoinEvent>() > 0; });
        events.take();
    }

    SFSClub& club() { return *owner->server; }
    sandbox::Zone& zone() { return *sandbox().game().zone(SFSClub::ZONE); }
    // Sends a command from the server's side to the player's session, whether or not anything was
    // asked for. The player must be in the zone, which SetUp waits for, as the user found is used
    // unchecked. The step gives the command time to arrive and be handled before the caller looks
    // at the events.
    void push(const QString& command, const QString& json)
    {
        zone().findUser(playerId)->send(command, Object::fromJson(json));
        step(0.2);
    }
    // Reads the id from the sandbox's shared table, inside a transaction. The result is 0 when no
    // club has the name, and the last match if several do.
    qint64 clubNamed(const QString& name)
    {
        qint64 id = 0;
        sandbox().players().transaction([&] {
            for (const auto& entry : sandbox().players().shared("clubs").at("clubs")) {
                if (entry.at("name").get<QString>() == name)
                    id = entry.at("id");
            }
        });
        return id;
    }

    /// Anyone may join it.
    ClubVO nightOwls()
    {
        ClubVO owls;
        owls.id = clubNamed("Night Owls");
        owls.type = 1;
        return owls;
    }
    // Waits until the server has the player in a room, not merely until the join is answered. The
    // further half second lets the events that follow the entry arrive, so that they are dropped
    // here and not counted by the test.
    void enterNightOwls()
    {
        club().JoinClub(nightOwls());
        waitUntil("the room", [this] { return zone().findUser(playerId)->room() != nullptr; });
        step(0.5);
        events.take();
    }

    /// A club that the player, who has no coins, cannot pay for.
    const Dict k_Founding{{"name", "Early Birds"}, {"symbol_id", 1}, {"guard_days", 1}, {"type", 1}, {"describe", ""}};
    // The same id serves as the client's UserID and as the key to the player's session in the
    // zone.
    QString playerId;
    Ref<ConnectionOwner> owner;
    EventRecorder events;
};

TEST_F(SFSClubTest, EachMemberListCarriesItsOwnClubEvenWhenTheRequestsCross)
{
    const qint64 owls = clubNamed("Night Owls");
    const qint64 daubers = clubNamed("Lucky Daubers");
    club().CallGetMembers(owls);
    club().CallGetMembers(daubers);
    waitUntil("both lists", [this] { return events.count<ServerGetMembersEvent>() == 2; });
    // Collects from here on, so the two lists already heard are not in it: index 0 is the answer
    // for the Night Owls and index 1 the one for 999.
    const auto lists = heard<ServerGetMembersEvent>();
    club().CallGetMembers(owls);
    club().CallGetMembers(qint64(999));
    waitUntil("two more", [&] { return lists->count() == 2; });
    EXPECT_EQ((*lists)[0].param["club_id"].toLong(), owls);
    EXPECT_EQ((*lists)[0].param["members"].as<ClubVO::MemberList>().count(), 4);
    // A club that is gone has no list; the id is the one asked for last.
    EXPECT_EQ((*lists)[1].param["club_id"].toLong(), 999);
    EXPECT_TRUE((*lists)[1].param["members"].as<ClubVO::MemberList>().empty());
}

TEST_F(SFSClubTest, TheOwnLineIsShownOnceAtSendingAndOthersLinesWhenTheyCome)
{
    enterNightOwls();
    club().SendMessage("hello owls");
    step(0.5);
    // Half a second is enough for the server's echo. Were the echo of the player's own line raised
    // too, the count would be 2.
    EXPECT_EQ(events.count<ReceiveChatMessage>(), 1);
    EXPECT_EQ(events.last<ReceiveChatMessage>()["message"].text(), "hello owls");
    EXPECT_EQ(events.last<ReceiveChatMessage>()["userID"].text(), playerId);
}

TEST_F(SFSClubTest, PushesWithoutWhatTheyCarryRaiseNothing)
{
    // The first push names a member but has no list of messages, the second has no status, and the
    // third is an error while no request is out.
    push("timely_messages", R"({"requested_member": {"user_id": "5"}})");
    push("update_club_status", "{}");
    push("erro", R"({"mensagem": "no such thing"})");
    // With nothing asked for, no push ends a wait.
    EXPECT_EQ(events.take(), "");

    push("timely_messages", R"({"timely_messages": [{"id": 1, "content_type": 1, "from_user_id": "7"}],
                                "requested_member": {"user_id": "7", "name": "Pip"}})");
    // The message itself holds only the sender's id, 7. The name comes from requested_member,
    // whose user_id is the same, so the two have to be joined before the event is raised.
    const Dict pushed = events.last<ServerClubTimelyChatMessage>();
    const auto messages = pushed["message"].as<std::shared_ptr<ClubChatMessageData>>();
    ASSERT_EQ(messages->MessageList.count(), 1);
    EXPECT_EQ(messages->MessageList[0]->ClubMemberVo->name, "Pip");
}

// Type 1 is heard as an icon and type 2 as an emotion, while type 5 raises neither. The refusal
// has no type to go by and is heard as an icon's event, so despite its name OnBuyClubIconSuccess
// can carry a failure.
TEST_F(SFSClubTest, APurchaseIsAnnouncedByItsKindAndAFailureAlwaysAsAnIcon)
{
    const struct {
        const char* reply;
        const char* heard;
    } cases[] = {
        {R"({"result": true, "icon_id": 3, "type": 1})", "OnBuyClubIconSuccess"},
        {R"({"result": true, "icon_id": 3, "type": 2})", "OnBuyClubEmotionSuccess"},
        {R"({"result": true, "icon_id": 3, "type": 5})", ""},
        {R"({"result": false, "message": "notEnoughChips"})", "OnBuyClubIconSuccess"},
    };
    for (const auto& [reply, expected] : cases) {
        push("purchase_icon", reply);
        // Whether a loader was taken away is not the point here, so that name is removed; trimming
        // the space it leaves turns a reply that raised nothing else into an empty string.
        EXPECT_EQ(events.take().remove("ServerResponseEvent").trimmed(), expected) << reply;
    }
}

// Every request has an end: its answer, or the time-out of the backend's requests, when its reply's event tells of
// the refusal and the line's loader goes, unless a later request is waited on by then.
TEST_F(SFSClubTest, EveryRequestEndsWithItsAnswerOrItsTimeOut)
{
    // Read from the settings and not written out, so the waits below follow a changed time-out.
    const double timeout = SettingsVO().APITimeout();
    club().CreateClub(k_Founding);
    step(1);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerCreateClubEvent") << "refused: the player has no coins";
    // A whole time-out more goes by. A create still held as waiting after its answer would be
    // given up in this step and show in the next take().
    step(timeout);
    EXPECT_EQ(events.take(), "") << "an answered create has no time-out";

    const ClubVO owls = nightOwls();
    // Each row has the command to ignore, the call that sends it, the event that must tell of the
    // refusal and a way to read that event. The last is a function because each event is a type of
    // its own and can be read only after the time-out has raised it.
    const struct {
        const char* command;
        std::function<void()> send;
        const char* heard;
        std::function<Dict()> refusal;
    } requests[] = {
        {"create_vip_club", [&] { club().CreateClub(k_Founding); }, "ServerCreateClubEvent",
         [&] { return events.last<ServerCreateClubEvent>(); }},
        {"get_club_list", [&] { club().CallGetClubList(); }, "ServerGetClubList",
         [&] { return events.last<ServerGetClubList>(); }},
        {"search_club",
         [&] {
             club().SearchClub({{"name", "Owls"}});
         },
         "ServerSearchClubEvent", [&] { return events.last<ServerSearchClubEvent>(); }},
        {"get_member_list", [&] { club().CallGetMembers(owls.id); }, "ServerGetMembersEvent",
         [&] { return events.last<ServerGetMembersEvent>(); }},
        {"direct_join_club", [&] { club().JoinClub(owls); }, "ServerJoinClubEvent",
         [&] { return events.last<ServerJoinClubEvent>(); }},
        {"purchase_icon", [&] { club().BuyClubIcon(2, false); }, "OnBuyClubIconSuccess",
         [&] { return events.last<OnBuyClubIconSuccess>(); }},
    };
    for (const auto& request : requests) {
        fault(QString("command %1 ignore").arg(request.command));
        request.send();
        step(timeout + 0.5);
        // Read before take() empties the record.
        const Dict refusal = request.refusal();
        EXPECT_FALSE(refusal["result"].toBool()) << request.command;
        EXPECT_EQ(refusal["message"].text(), SFSClub::k_Unanswered) << request.command;
        EXPECT_EQ(events.take(), QString("ServerResponseEvent ") + request.heard) << request.command;
        // Each row runs with only its own command ignored.
        fault("clear");
    }

    fault("command create_vip_club ignore");
    fault("command get_club_list ignore");
    club().CreateClub(k_Founding);
    step(1);
    club().CallGetClubList();
    // With a time-out of T, the create is sent at 0 and the list at 1. This step ends at T + 0.5,
    // when the create has been given up but the list has half a second left, so no
    // ServerResponseEvent comes yet. The next step ends at T + 1.5, past the list's end at T + 1.
    step(timeout - 0.5);
    EXPECT_EQ(events.take(), "ServerCreateClubEvent") << "the line still waits for the list";
    step(1);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerGetClubList");
}

// A donation given up at its time-out frees the button, and the next one may go; the first one's late answer is its
// own outcome: it neither frees the second nor ends the line's wait for it. So too a create's.
TEST_F(SFSClubTest, ALateAnswerEndsOnlyItsOwnRequest)
{
    const double timeout = SettingsVO().APITimeout();
    enterNightOwls();
    // The room's own chatter aside.
    const auto ends = [this] {
        // Both watched chat events have "Chat" in their names and no other watched event does, so
        // this drops exactly those two.
        QStringList heard = events.take().split(' ');
        heard.removeIf([](const QString& name) { return name.contains("Chat"); });
        return heard.join(' ');
    };
    // "1 times" limits the delay to the first donation, so the next one can be given a delay of
    // its own.
    fault(QString("command donation delay %1 1 times").arg(timeout + 5));
    club().Donation(1);
    // Not sent, since the first is still out; the count of requests further down shows it.
    club().Donation(1);
    EXPECT_TRUE(club().isDonating());
    step(timeout + 0.5);
    EXPECT_EQ(events.last<ServerDonationEvent>()["message"].text(), SFSClub::k_Unanswered);
    EXPECT_EQ(ends(), "ServerResponseEvent ServerDonationEvent");
    EXPECT_FALSE(club().isDonating());

    fault("command donation delay 10 1 times");
    // With a time-out of T, this one goes out at T + 0.5 and is answered at T + 10.5. The first
    // one's answer comes at T + 5, within the next step, which ends at T + 6.5. The step after
    // that ends at T + 11.5. The second donation is answered and not given up only as long as T is
    // more than 10.
    club().Donation(1);
    step(6);
    // "late" marks the answer to a request that was already given up; an answer in time has it
    // false.
    EXPECT_TRUE(events.last<ServerDonationEvent>()["late"].toBool());
    EXPECT_EQ(ends(), "ServerDonationEvent") << "the late answer ended the wait for the next donation";
    EXPECT_TRUE(club().isDonating()) << "the late answer freed the donation sent since";
    step(5);
    EXPECT_FALSE(events.last<ServerDonationEvent>()["late"].toBool());
    EXPECT_EQ(ends(), "ServerResponseEvent ServerDonationEvent");
    EXPECT_FALSE(club().isDonating());
    // Three calls, two requests.
    EXPECT_EQ(sandbox().traffic().extensionRequests("donation").size(), 2);

    // The same timing as for the donations, but there is no button to check, only the line's wait.
    fault(QString("command create_vip_club delay %1 1 times").arg(timeout + 5));
    club().CreateClub(k_Founding);
    step(timeout + 0.5);
    events.take();
    fault("command create_vip_club delay 10 1 times");
    club().CreateClub(k_Founding);
    step(6);
    EXPECT_TRUE(events.last<ServerCreateClubEvent>()["late"].toBool());
    EXPECT_EQ(ends(), "ServerCreateClubEvent") << "the late answer ended the wait for the next create";
    step(5);
    EXPECT_EQ(ends(), "ServerResponseEvent ServerCreateClubEvent");
}

// An error names nothing that it answers: it ends a request only when that one is all that is out.
TEST_F(SFSClubTest, AnErrorEndsOnlyTheOneRequestOut)
{
    // Neither is answered, so both stay out while the error comes.
    fault("command get_club_list ignore");
    fault("command search_club ignore");
    club().CallGetClubList();
    club().SearchClub({{"name", "Owls"}});
    push("erro", R"({"mensagem": "bad request"})");
    EXPECT_EQ(events.take(), "") << "with two out, it could answer either";

    // Both are given up, and then forgotten; the search sent next is all that is out.
    step(2 * SettingsVO().APITimeout() + 1);
    events.take();
    club().SearchClub({{"name", "Owls"}});
    // search_club is still ignored, so only the error can end this request. The message is
    // k_Failed and not k_Unanswered, which tells it from a time-out.
    push("erro", R"({"mensagem": "bad request"})");
    EXPECT_EQ(events.last<ServerSearchClubEvent>()["message"].text(), SFSClub::k_Failed);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerSearchClubEvent");
}

// A chat line is out only until its echo: an error that comes after it still ends the one request out.
TEST_F(SFSClubTest, AnErrorAfterAChatLineWasEchoedEndsTheOneRequestOut)
{
    enterNightOwls();
    club().SendMessage("hello owls");
    // Time for the echo. If the line still counted as out, it and the search would be two, and the
    // error would end neither.
    step(0.5);
    events.take();
    fault("command search_club ignore");
    club().SearchClub({{"name", "Owls"}});
    push("erro", R"({"mensagem": "bad request"})");
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerSearchClubEvent");
}

// Each emotion bought is paid for: tapped again while its purchase is out, it is not sent again.
TEST_F(SFSClubTest, AnEmotionIsBoughtOnceWhileItsPurchaseIsOut)
{
    enterNightOwls();
    fault("command purchase_icon delay 2 1 times");
    club().BuyClubEmotion(3);
    club().BuyClubEmotion(3);
    // Ends after the delayed answer at 2 seconds, so the next purchase is free to go.
    step(3);
    EXPECT_EQ(sandbox().traffic().extensionRequests("purchase_icon").size(), 1);
    club().BuyClubEmotion(3);
    step(0.5);
    // The traffic is counted from the start: the one before and this one.
    EXPECT_EQ(sandbox().traffic().extensionRequests("purchase_icon").size(), 2) << "bought again once answered";
}

TEST_F(SFSClubTest, ClosingTwiceClosesOnceAndTakesAWaitingLoaderAway)
{
    club().CallGetClubList();
    club().Disconnect();
    club().Disconnect();
    step(0.5);
    // The list that was asked for gets no event of its own. Its loader goes, and the second
    // Disconnect() adds nothing.
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerDisconnectEvent");
}

} // namespace
