/*
 * Checks the emotion list of the club's chat and the chat lines that carry an emotion, through a
 * whole ClubRoomView. A test sets the prices with price(), opens the list by tapping, and reads
 * back the cells, their badges and the events raised. The prices have to be set before the list is
 * first opened, because its cells are made then and kept. Answers from the server are played by
 * raising OnBuyClubEmotionSuccess directly.
 */
#include "clubs/chat/UIClubChatView.h"
#include "clubs/emotions/UIChatEmotion.h"
#include "clubs/model/ClubChatMessageVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "core/events/ClubEvents.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Models.h"

namespace {

using smartfox::Object;

/// The club room's chat with its own catalogue, whose emotions 1 to 6 and 7 to 12 have the priorities 1 to 6.
class EmotionsTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        room = show("import QtQuick\nimport Vantry\nClubRoomView { width: 1125; height: 1830 }");
        // Inactive items are searched too, so the view is found even while it is not showing.
        view = Scene::findInChildren<UIClubChatView>(room, Scene::Search::WithInactive);
        view->ClubVO = std::make_shared<ClubVO>();
        events.watch<SendChatMessage, UIBuyClubEmotion>();
    }
    void TearDown() override
    {
        // The settings are static and outlive the fixture; without this the next test would start
        // with these prices and purchases.
        ClubModel::ClubEmotionSettingData = std::make_shared<IconSettingData>();
        RecordTest::TearDown();
    }
    // Replaces the whole record, so prices set earlier are gone. The bought ids are marked
    // afterwards through BuySuccess(), and must be marked again at each call. price_dinero is the
    // price in chips, price_coins the one in coins.
    static void price(const smartfox::Array& prices, const List<int>& bought = {})
    {
        ClubModel::ClubEmotionSettingData = std::make_shared<IconSettingData>(prices);
        for (int id : bought)
            ClubModel::ClubEmotionSettingData->BuySuccess(id);
    }
    // The same button closes the list, so this is for when it is closed. The two frames let the
    // list appear.
    void openList()
    {
        tap("emotions");
        frames(2);
    }
    /// The ids of one group, in the order shown.
    QStringList shown(const QString& group) const
    {
        QStringList ids;
        for (QQuickItem* cell : Scene::children(find(group)))
            ids.append(Scene::require<UIChatEmotion>(cell)->entry()->id);
        return ids;
    }
    // Throws when the id is not in the list, so a test stops with the missing id named.
    UIChatEmotion& emotion(const QString& id) const
    {
        for (const Ref<UIChatEmotion>& each : view->m_EmtionsListView->emotions()) {
            if (each->entry()->id == id)
                return *each;
        }
        throw Error("no emotion " + id);
    }
    QString priceOf(const QString& id) const
    {
        // A free emotion and a bought one have no badge at all, which is read as "none". The name
        // looked up ends in a space that belongs to it.
        QQuickItem* badge = emotion(id).badge();
        return badge ? Scene::require<Label>(Scene::findChild(badge, "PriceText "))->text() : "none";
    }
    QQuickItem* say(const QString& from, const QString& text)
    {
        return view->CreateMessage(std::make_shared<ClubChatMessageVO>(from, text), false);
    }

    QQuickItem* room = nullptr;
    UIClubChatView* view = nullptr;
    EventRecorder events;
};

TEST_F(EmotionsTest, TheListPutsFreeOnesFirstByPriorityAndPricesTheRestUntilBought)
{
    // 6 is given before 1 and 10 before 9, yet each group comes out by priority: 1 and 6 have the
    // priorities 1 and 6, and 9 to 12 have 3 to 6. 99 is not in the catalogue and appears in
    // neither group. 12 is bought, which takes its badge away but leaves it among the paid ones.
    price({Object{{"icon_id", 6}}, Object{{"icon_id", 1}}, Object{{"icon_id", 10}, {"price_coins", 5000.0}},
           Object{{"icon_id", 9}, {"price_dinero", 3.0}},
           Object{{"icon_id", 11}, {"price_dinero", 10.0}, {"price_coins", 99.0}},
           Object{{"icon_id", 12}, {"price_coins", 1.0}}, Object{{"icon_id", 99}}},
          {12});
    EXPECT_FALSE(find("emotionList"));
    EXPECT_TRUE(view->m_EmtionsListView->emotions().empty()) << "made only once shown";
    openList();

    EXPECT_EQ(shown("freeEmotions"), QStringList({"1", "6"}));
    EXPECT_EQ(shown("paidEmotions"), QStringList({"9", "10", "11", "12"}));
    EXPECT_EQ(priceOf("1"), "none");
    EXPECT_EQ(priceOf("9"), "<sprite=\"balance_chip\" index=1> 3");
    EXPECT_EQ(priceOf("10"), "<sprite=\"invite_coins\" index=1> 5000");
    EXPECT_EQ(priceOf("11"), "<sprite=\"balance_chip\" index=1> 10") << "chips before coins";
    EXPECT_EQ(priceOf("12"), "none") << "bought before";

    // Made once: later prices change nothing but the badges.
    tap("emotions");
    // Only 2 has a price record now, but the cells are not made anew, so it does not appear.
    price({Object{{"icon_id", 2}}});
    openList();
    EXPECT_EQ(shown("freeEmotions"), QStringList({"1", "6"}));
}

TEST_F(EmotionsTest, AFreeOneIsSentAsItsRecordAndAPricedOneAskedForUntilTheServerSellsIt)
{
    price({Object{{"icon_id", 1}}, Object{{"icon_id", 7}, {"price_dinero", 5.0}}});
    openList();
    tap("freeEmotions/emotion");
    ASSERT_EQ(events.take(), "SendChatMessage");
    EXPECT_FALSE(find("emotionList")) << "what is sent shows in the chat";

    openList();
    tap("paidEmotions/emotion");
    // The list does not hold a second tap back. That a purchase still out is not sent again is up
    // to SFSClub::BuyClubEmotion().
    tap("paidEmotions/emotion");
    EXPECT_EQ(events.take(), "UIBuyClubEmotion UIBuyClubEmotion") << "until the answer, a tap asks to buy again";
    // An answer counts only for the emotion with its iconId: 3 must leave the badge of 7 alone.
    Events::instance().Raise(OnBuyClubEmotionSuccess{{"result", true}, {"iconId", 3}});
    EXPECT_NE(priceOf("7"), "none") << "another emotion's answer";
    Events::instance().Raise(OnBuyClubEmotionSuccess{{"result", true}, {"iconId", 7}});
    EXPECT_EQ(priceOf("7"), "none");
    EXPECT_EQ(shown("paidEmotions"), QStringList({"7"}));
    tap("paidEmotions/emotion");
    const QString text = events.last<SendChatMessage>()["message"].text();
    EXPECT_EQ(events.take(), "SendChatMessage");
    EXPECT_TRUE(text.contains("[@#Emotion]"));
    EXPECT_LE(text.size(), 200) << "the club keeps chat lines of 200 characters";
    const ClubChatEmotionVO sent = ClubChatEmotionVO::fromMessage(text);
    EXPECT_EQ(sent.id, "7");
    // Still true after the purchase: it tells that the emotion is a priced one, not that it
    // remains to be paid for.
    EXPECT_TRUE(sent.needBuy);
}

TEST_F(EmotionsTest, WithoutPricesTheListIsEmpty)
{
    // No prices were set, and the catalogue alone puts nothing in the list.
    openList();
    EXPECT_TRUE(view->m_EmtionsListView->emotions().empty());
}

TEST_F(EmotionsTest, AMessageShowsTheCatalogueEntryOfItsIdOrOnlyTheSender)
{
    const QString own = storage.UserID();
    // The sender decides between emotionLine and ownEmotionLine, and the marker in the text
    // between an emotion's line and a plain one. 10003 finds entry 3. An id not in the catalogue,
    // one that is no number, and a marker typed into ordinary text all give an emotion's line
    // without an emotion. An id sent as a number works like one sent as text.
    const struct {
        QString from, text, line, emotion;
    } cases[] = {
        {"555", ClubChatEmotionVO("3", "love").toMessage(), "emotionLine", "3"},
        {own, ClubChatEmotionVO("10003", "love").toMessage(), "ownEmotionLine", "3"},
        {"555", ClubChatEmotionVO("42", "gone").toMessage(), "emotionLine", ""},
        {"555", ClubChatEmotionVO("three", "love").toMessage(), "emotionLine", ""},
        {"555", "I typed [@#Emotion] myself", "emotionLine", ""},
        {"555", R"({"key": "[@#Emotion]", "id": 5})", "emotionLine", "5"},
        {"555", "hello", "line", ""},
    };
    for (const auto& each : cases) {
        QQuickItem* line = say(each.from, each.text);
        ASSERT_TRUE(line) << each.text.toStdString();
        EXPECT_EQ(line->objectName(), each.line) << each.text.toStdString();
        const auto* message = Scene::find<UIChatEmotionMessage>(line);
        // Both a plain line and a line whose entry was not found come out as an empty id.
        const QString id = message && message->m_EmotionVo ? message->m_EmotionVo->id : QString();
        EXPECT_EQ(id, each.emotion) << each.text.toStdString();
        const auto* shownEmotion = Scene::findInChildren<UIChatEmotion>(line, Scene::Search::WithInactive);
        EXPECT_EQ(shownEmotion != nullptr, !each.emotion.isEmpty()) << each.text.toStdString();
        if (shownEmotion) {
            // The list uses the same UIChatEmotion as a button, but in a chat line it must not
            // react to taps.
            EXPECT_FALSE(qobject_cast<Button*>(shownEmotion->item())->isInteractable()) << "only shown";
        }
    }
}

} // namespace
