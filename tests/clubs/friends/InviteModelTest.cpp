/*
 * Feeds friend lists to an InviteModel and checks its search by prefix, its picks and its
 * callbacks. The model hears SocialFriendListResponseEvent through the shared Events instance from
 * its construction until RemoveListeners(), so raiseList() reaches it without naming it, and the
 * result can be checked on the next line.
 */
#include "clubs/friends/InviteModel.h"
#include "core/events/FriendEvents.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The address of the picture lies two levels down, under picture and data. An entry without that
// shape is not taken.
Dict entry(const QString& name, const QString& id)
{
    return {{"id", id}, {"name", name}, {"picture", Dict{{"data", Dict{{"url", "https://pictures/" + id}}}}}};
}

// Ids count from 1, so the friend at index 49 has the id "50".
Array friendList(const QStringList& names)
{
    Array entries;
    for (int i = 0; i < names.size(); ++i)
        entries.add(entry(names[i], QString::number(i + 1)));
    return entries;
}

void raiseList(const Array& entries, bool isGiftList = false)
{
    Events::instance().Raise(
        SocialFriendListResponseEvent{{{"friendList", entries}, {"isGiftCenterFriendsList", isGiftList}}});
}

QStringList namesOf(const List<InviteModel::FriendPtr>& friends)
{
    QStringList names;
    for (const auto& each : friends)
        names.append(each->FullName());
    return names;
}

struct Screen : Tracked {};

class InviteModelTest : public testing::Test {
protected:
    QStringList found(const QString& prefix) const { return namesOf(model.GetFriendsByPrefix(prefix)); }

    InviteModel model;
};

TEST_F(InviteModelTest, AWholeNameMatchComesBeforeASecondWordMatchAndEachFriendOnce)
{
    raiseList(friendList({"Ana Maria Silva", "Mario Anders", "Anabel", "Bob", "Bob", "Anna  Banana", "Cara Cara"}));
    // The first three begin with "an" and keep the order of the list; Mario Anders matches only by
    // his second word and comes last.
    EXPECT_THAT(found("an"), ElementsAre("Ana Maria Silva", "Anabel", "Anna  Banana", "Mario Anders"));
    EXPECT_THAT(found("ma"), ElementsAre("Mario Anders", "Ana Maria Silva"));
    EXPECT_THAT(found("ana m"), ElementsAre("Ana Maria Silva"));
    // Silva is a third word and is not searched. Nor is Banana found below, as two spaces stand
    // before it.
    EXPECT_THAT(found("silva"), ElementsAre());
    EXPECT_THAT(found("ba"), ElementsAre());
    // Two friends of the same name are both kept, while Cara Cara, who matches by both words,
    // comes once.
    EXPECT_THAT(found("b"), ElementsAre("Bob", "Bob"));
    EXPECT_THAT(found("cara"), ElementsAre("Cara Cara"));
}

TEST_F(InviteModelTest, BeforeAnyListThereIsNobodyToFindOrPick)
{
    EXPECT_THAT(found(""), ElementsAre());
    EXPECT_TRUE(model.FriendList().empty());
    EXPECT_EQ(model.SelectedCount(), 0);
}

TEST_F(InviteModelTest, TheFiftyFirstPickReplacesTheFiftiethAndANewListEmptiesThePick)
{
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names.append("Friend " + QString::number(i));
    raiseList(friendList(names));
    int changes = 0;
    const Screen screen;
    model.AmountSelectedChanged.add(&screen, [&] { ++changes; });

    // Picks the ids 1 to 51. The limit is 50, so the last pick takes the place of 50, which is
    // deselected, and 49 stays where it was.
    for (int i = 0; i < 51; ++i)
        model.FriendList()[i]->setSelected(true);
    EXPECT_EQ(model.SelectedCount(), 50);
    EXPECT_EQ(model.SelectedFriends()[48]->ID(), "49");
    EXPECT_EQ(model.SelectedFriends().back()->ID(), "51");
    EXPECT_FALSE(model.FriendList()[49]->Selected());

    const int before = changes;
    // Already picked. A Friend tells of each selection, so the model hears this one too: it
    // reports a change but must not add the friend twice or move it.
    model.FriendList()[0]->setSelected(true);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(model.SelectedCount(), 50);
    EXPECT_EQ(model.SelectedFriends().front()->ID(), "1");

    model.FriendList()[0]->setSelected(false);
    EXPECT_EQ(model.SelectedCount(), 49);

    raiseList(friendList({"Zed"}));
    EXPECT_EQ(model.SelectedCount(), 0);
    EXPECT_THAT(namesOf(model.FriendList()), ElementsAre("Zed"));
}

TEST_F(InviteModelTest, ABadEntryIsSkippedAndTheListIsStillTold)
{
    Array entries = friendList({"Ana", "Bea"});
    // This entry has no picture, and the next has a plain string where a Dict is expected. Both
    // are passed over, and the good entry after them is still read.
    entries.add(Dict{{"id", "3"}, {"name", "No Picture"}});
    entries.add(Dict{{"id", "4"}, {"name", "Flat Picture"}, {"picture", "https://pictures/4"}});
    entries.add(entry("Cleo", "5"));
    List<FriendsListArgs> told;
    const Screen screen;
    model.AvailableFriendsListCallback.add(&screen, [&](FriendsListArgs args) { told.push_back(args); });

    raiseList(entries, true);
    EXPECT_THAT(namesOf(model.FriendList()), ElementsAre("Ana", "Bea", "Cleo"));
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told.front().isGiftCenterFriendsList);
    EXPECT_FALSE(model.HasNoFriends());

    // An answer without a list keeps the friends there are.
    Events::instance().Raise(SocialFriendListResponseEvent{{{"isGiftCenterFriendsList", false}}});
    // HasNoFriends() goes by the last answer and not by the list, which still holds three.
    EXPECT_TRUE(model.HasNoFriends());
    EXPECT_EQ(model.FriendList().count(), 3);
    EXPECT_EQ(told.count(), 2);
    EXPECT_FALSE(told.back().isGiftCenterFriendsList);

    model.RemoveListeners();
    // Nobody listens any more, so the count of callbacks stays at 2.
    raiseList(friendList({"Dan"}));
    EXPECT_EQ(told.count(), 2);
}

} // namespace
