/*
 * Checks the lobby's model against icon lists written into the shared storage. A test puts its
 * icons into the player's stored data first and then asks a model for buttons, favourites, money
 * data or teasers. What must outlast a model, such as jackpot ratios and drawn teasers, is read
 * back through a second model. The happy hour is read from the same stored data, so a change to
 * that data shows in a model that already exists.
 */
#include "lobby/model/LobbyModel.h"
#include "tests/support/Models.h"

namespace {

using testing::ElementsAre;

// Width and max_win are given as text, so these tests also rely on numbers being read from
// strings. Icons differ in id, referenceID and fav alone; icon(3) gets the referenceID game3.
Dict icon(int id, int favourite = 0)
{
    return changed(table(R"({"height": 1, "width": "2", "icon_scale": 1, "overlay": "overlay_new", "unlock_level": 3,
                             "card_price": 100, "max_win": "9000"})"),
                   {{"id", id}, {"referenceID", "game" + QString::number(id)}, {"fav", favourite}});
}

LobbyModel lobbyOf(const Array& icons)
{
    // The storage is filled before the model is built, and a later call replaces the whole icon
    // list.
    const Dict category{{"category", "multiplayer"}, {"list", icons}};
    Storage::GetInstance().UserData().set("mobile_data", Dict{{"icon_list", Array{category}}});
    return {};
}

List<int> idsOf(const LobbyModel::Buttons& games)
{
    List<int> ids;
    for (const auto& game : games)
        ids.push_back(game->id);
    return ids;
}

using LobbyModelTest = RecordTest;
using TeaserTest = ModelTest;

TEST_F(LobbyModelTest, AMalformedIconFailsTheListUntilItIsMended)
{
    EXPECT_FALSE(LobbyModel().GetMachineMoneyData(1));

    const Dict broken = icon(2);
    // With both fields gone, mending the width alone shows which of the two is required.
    broken.remove("id");
    broken.remove("width");
    LobbyModel lobby = lobbyOf({icon(1), broken});
    EXPECT_THROW(lobby.LobbyButtons(), Error);
    // The stored list shares this Dict, so the same model sees the mended icon on its next call.
    // The id is still missing and reads as 0, hence the 0 in the expected ids.
    broken.set("width", 1);
    EXPECT_THAT(idsOf(lobby.LobbyButtons()), ElementsAre(1, 0));
    EXPECT_EQ(lobby.LobbyButtons()[0]->Overlay, "OVERLAY_NEW");
}

TEST_F(LobbyModelTest, FavouritesArePinnedThenRecentThenTheRestAndEachIsListedOnce)
{
    LobbyModel lobby =
        lobbyOf({icon(1, 2), icon(2, -3), icon(3, -1), icon(4, -5), icon(5, 0), icon(6, -1), icon(7, 1)});
    // The latest played comes first, giving 7, 99, 2, 3. No icon has the id 99, so it is passed
    // over.
    for (const int played : {3, 2, 99, 7})
        Storage::AddToRecentPlayedMachines(played);
    // The pinned games 4 (-5) and 2 (-3) lead, lowest value first. Of the recent ones 7 and 3
    // follow, as 2 is already listed. The rest go by rising value, 5 (0) before 1 (2). Game 6 has
    // -1 and was not played, so it is left out, while 3 has -1 too and gets in as a recent game.
    EXPECT_THAT(idsOf(lobby.LobbyFavButtons()), ElementsAre(4, 2, 7, 3, 5, 1));
}

TEST_F(LobbyModelTest, MoneyDataBringsPricesAndReplacesTheLevelOnlyWhenItHasOne)
{
    LobbyModel lobby = lobbyOf({icon(1), icon(2)});
    const QString machine = R"({"game_id": %1, "award_by_group": [[{"coinsType": 1, "award": 900}]],
                                "card_price_by_group": [[], [{"coinsType": 1, "cardPrice": 30}]] %2})";
    // The machine with id 9 has no icon and stands in the middle, so the update has to pass over
    // it and still reach machine 2.
    const QStringList machines{machine.arg("1", ""), machine.arg("9", ""), machine.arg("2", R"(, "level_limit": 7)")};
    lobby.UpdateMachineMoneyData(
        LobbyButtonMoneyData(smartfox::Data::fromJson('[' + machines.join(',') + ']').asArray()));

    // No level_limit came for this machine, so the unlock_level of its icon stays.
    EXPECT_EQ(lobby.GetMachineMoneyData(1)->Level, 3);
    EXPECT_EQ(lobby.GetMachineMoneyData(2)->Level, 7);
    // The first price group is empty but keeps its place, so the price is found at index 1.
    EXPECT_EQ(lobby.GetMachineMoneyData(1)->m_PriceGroupList[1].m_PriceList[0].m_CardPrice, 30);
    EXPECT_EQ(lobby.GetMachineMoneyData(1)->m_AwardGroupList[0].m_AwardList[0].m_Award, 900);
}

TEST_F(LobbyModelTest, JackpotRatiosOutliveTheModel)
{
    LobbyModel().UpdateJackpotRatio(1, 0.5f);
    std::map<int, double> jackpots{{1, 1000}, {2, 1000}};
    LobbyModel().UpdateJackpots(jackpots);
    // Machine 1 has the ratio 0.5 and goes from 1000 to 500. Machine 2 was given no ratio and ends
    // at 0.
    EXPECT_EQ(jackpots, (std::map<int, double>{{1, 500}, {2, 0}}));
}

TEST_F(LobbyModelTest, AMalformedHappyHourIsOneThatIsOver)
{
    const Dict data = storage.UserData();
    data.set("happy_hours_start", "2026-06-17 18:00:00");
    data.set("happy_hours_end", "later");
    data.set("happy_hours_machine", "3,50");
    const LobbyModel lobby;
    EXPECT_EQ(Time::localNow().secsTo(lobby.HappyHourStartTime()), 6 * 3600);
    // An end that cannot be read becomes a moment one day before now.
    EXPECT_EQ(lobby.HappyHourEndTime().daysTo(Time::localNow()), 1);
    EXPECT_THAT(lobby.HappyHourMachineIDs(), ElementsAre(3, 50));
    // One entry that is not a number empties the whole list; the valid 3 is not kept.
    data.set("happy_hours_machine", "3,x");
    EXPECT_TRUE(lobby.HappyHourMachineIDs().empty());
}

TEST_F(TeaserTest, TwoLockedGamesAreDrawnOnceADayOrAtANewLevel)
{
    signIn();
    const Array icons{icon(1), icon(2), icon(3), icon(4)};
    // Locks the given games, lets the model draw its teasers, and returns the ids of those marked
    // as waiting to be unlocked.
    const auto draw = [&](const List<int>& locked) {
        LobbyModel lobby = lobbyOf(icons);
        for (const int id : locked)
            lobby.GetMachineMoneyData(id)->LockObject = Template::find("lobby_level_lock");
        lobby.RefreshWaitUnlockGames();

        // A model of its own, to see what was stored.
        auto drawn = lobbyOf(icons).LobbyButtons();
        drawn.removeIf([](const auto& game) { return !game->IsWaitUnlock; });
        return idsOf(drawn);
    };

    const List<int> first = draw({2, 3, 4});
    EXPECT_THAT(first, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne(1))));
    // This is 10 seconds short of a day, so the first draw still stands although game 1 is now the
    // locked one. The next 20 seconds pass the day and bring a new draw, which has one game to
    // choose from.
    clock.advance(86'390);
    EXPECT_EQ(draw({1}), first);
    clock.advance(20);
    EXPECT_THAT(draw({1}), ElementsAre(1));
    // No further time passes here, so the new level alone causes the draw, and with nothing locked
    // it comes out empty.
    storage.setLevel(2);
    EXPECT_THAT(draw({}), ElementsAre());
}

} // namespace
