/*
 * Checks that a Friend tells its listeners of each call to a setter, whether or not the value
 * changes.
 */
#include "clubs/friends/Friend.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// add() takes an owner beside the callback; this one only serves as that.
struct Screen : Tracked {};

TEST(FriendTest, EverySelectionAndPictureIsToldEvenWhenNothingChanges)
{
    Friend ana("Ana Maria Silva", "100001", "http://pictures/100001.png");
    EXPECT_FALSE(ana.Selected());
    EXPECT_FALSE(ana.Picture());

    QStringList told;
    const Screen owner;
    const auto tell = [&](const char* what) {
        // The callback outlives the call to tell(), so what is captured by value, while told is
        // the test's own list.
        return [&told, what](Friend& sender) { told.append(QString(what) + ' ' + sender.ID()); };
    };
    ana.onSelected.add(&owner, tell("selected"));
    ana.onDeselected.add(&owner, tell("deselected"));
    ana.PictureRetrieved.add(&owner, tell("picture"));

    ana.setSelected(true);
    ana.setSelected(true);
    ana.setSelected(false);
    ana.setSelected(false);
    // Even an empty sprite is told as a picture.
    ana.setPicture(Sprite());
    EXPECT_THAT(told, ElementsAre("selected 100001", "selected 100001", "deselected 100001", "deselected 100001",
                                  "picture 100001"));
    EXPECT_FALSE(ana.Selected());
    EXPECT_EQ(ana.FullName(), "Ana Maria Silva");
    EXPECT_EQ(ana.PictureURL(), "http://pictures/100001.png");
}

} // namespace
