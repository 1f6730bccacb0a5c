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

struct ConnectionOwner : Behaviour {
    void onFixedStep() override
    {
        if (server)
            server->FixedUpdate();
    }
    std::unique_ptr<SFSClub> server;
};

class SFSClubTest : public JourneyTest {
protected:
    void SetUp() override
    {
        sandbox();
        start();
        sandbox().players().transaction([&] { playerId = sandbox::createPlayer(sandbox()); });
        Storage::GetInstance().m_UserDataDictionary =
            Value::fromJson(
                QString(R"({"user": {"id": "%1"}, "score": {"coins": 0, "chips": 0}})").arg(playerId).toUtf8())
                ->asDict();
        owner = Scene::add<ConnectionOwner>(Scene::createObject("owner"));
        owner->server = std::make_unique<SFSClub>();
        owner->server->Init({{"UserID", playerId}});
        owner->server->Connect({{"ip", "127.0.0.1"}, {"port", sandbox().gamePort()}});
        events.watch<ServerZoneJoinEvent, ServerGetMembersEvent, ServerClubTimelyChatMessage, ReceiveChatMessage,
                     OnBuyClubIconSuccess, OnBuyClubEmotionSuccess, ServerCreateClubEvent, ServerResponseEvent,
                     ServerDisconnectEvent>();
        waitUntil("the zone", [this] { return events.count<ServerZoneJoinEvent>() > 0; });
        events.take();
    }

    SFSClub& club() { return *owner->server; }
    sandbox::Zone& zone() { return *sandbox().game().zone(SFSClub::ZONE); }
    void push(const QString& command, const QString& json)
    {
        zone().findUser(playerId)->send(command, Object::fromJson(json));
        step(0.2);
    }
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
    club().JoinClub([&] {
        ClubVO owls;
        owls.id = clubNamed("Night Owls");
        owls.type = 1;
        return owls;
    }());
    waitUntil("the room", [this] { return zone().findUser(playerId)->room() != nullptr; });
    events.take();
    club().SendMessage("hello owls");
    step(0.5);
    EXPECT_EQ(events.count<ReceiveChatMessage>(), 1);
    EXPECT_EQ(events.last<ReceiveChatMessage>()["message"].text(), "hello owls");
    EXPECT_EQ(events.last<ReceiveChatMessage>()["userID"].text(), playerId);
}

TEST_F(SFSClubTest, PushesWithoutWhatTheyCarryRaiseNothing)
{
    push("timely_messages", R"({"requested_member": {"user_id": "5"}})");
    push("update_club_status", "{}");
    push("erro", R"({"mensagem": "no such thing"})");
    // With nothing asked for, no push ends a wait.
    EXPECT_EQ(events.take(), "");

    push("timely_messages", R"({"timely_messages": [{"id": 1, "content_type": 1, "from_user_id": "7"}],
                                "requested_member": {"user_id": "7", "name": "Pip"}})");
    const Dict pushed = events.last<ServerClubTimelyChatMessage>();
    const auto messages = pushed["message"].as<std::shared_ptr<ClubChatMessageData>>();
    ASSERT_EQ(messages->MessageList.count(), 1);
    EXPECT_EQ(messages->MessageList[0]->ClubMemberVo->name, "Pip");
}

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
        EXPECT_EQ(events.take().remove("ServerResponseEvent").trimmed(), expected) << reply;
    }
}

// A create has an end: its answer, or the time-out of the backend's requests, which ends the line's wait for it too,
// unless a later request is waited on by then.
TEST_F(SFSClubTest, ACreateEndsWithItsAnswerOrItsTimeOut)
{
    const double timeout = SettingsVO().APITimeout();
    const Dict founding{{"name", "Early Birds"}, {"symbol_id", 1}, {"guard_days", 1}, {"type", 1}, {"describe", ""}};
    club().CreateClub(founding);
    step(1);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerCreateClubEvent") << "refused: the player has no coins";
    step(timeout);
    EXPECT_EQ(events.take(), "") << "an answered create has no time-out";

    fault("command create_vip_club ignore");
    club().CreateClub(founding);
    step(timeout + 0.5);
    EXPECT_FALSE(events.last<ServerCreateClubEvent>()["result"].toBool());
    EXPECT_EQ(events.last<ServerCreateClubEvent>()["message"].text(), SFSClub::k_CreateUnanswered);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerCreateClubEvent");

    fault("command get_club_list ignore");
    club().CreateClub(founding);
    step(1);
    club().CallGetClubList();
    step(timeout + 0.5);
    EXPECT_EQ(events.take(), "ServerCreateClubEvent") << "the line still waits for the list";
}

TEST_F(SFSClubTest, ClosingTwiceClosesOnceAndTakesAWaitingLoaderAway)
{
    club().CallGetClubList();
    club().Disconnect();
    club().Disconnect();
    step(0.5);
    EXPECT_EQ(events.take(), "ServerResponseEvent ServerDisconnectEvent");
}

} // namespace
