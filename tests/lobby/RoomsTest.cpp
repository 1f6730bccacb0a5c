/*
 * Follows the room tiles from a locked or undownloaded state to the room itself. A tile has to be
 * downloaded before it can be played, and its bundle then stays in BundleCache across a restart.
 * Player records and fixtures are changed before the arrival because the lobby builds its tiles
 * from what the sign-in brings, while faults are set just before the tap they are meant to spoil.
 * Two tiles serve throughout: Blackout50, which leads to the ladder, and Multiplayer1, which loads
 * a view of its own.
 */
#include "core/assets/DownloadManager.h"
#include "core/events/LobbyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/app/Config.h"
#include "engine/bundles/BundleCache.h"
#include "engine/widgets/Label.h"
#include "lobby/model/LobbyButtonVO.h"
#include "lobby/rooms/LobbyViewPresenter.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "sandbox/http/ContentHost.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

#include <QDir>

namespace {

class RoomsTest : public LobbyTest {
protected:
    void openRooms()
    {
        tap("rooms");
        wait("popup_lobby_rooms");
        step(0.6);
    }
    static Lobby::LobbyViewPresenter& grid()
    {
        return *Ref(Scene::findInChildren<Lobby::LobbyViewPresenter>(Scene::root()));
    }
    // Asks the sandbox's content host for the file itself, so the expected size follows the bundle
    // when that changes.
    qint64 bundleSize(const QString& name) { return sandbox().service<sandbox::ContentHost>().read(name).body.size(); }
    void download(const QString& room)
    {
        tap(room + "/room_download");
        waitGone(room + "/lobby_downloader");
    }
    // Sorted by name, so that two listings of the same files compare equal.
    static QStringList downloads()
    {
        return QDir(Config::current().dataDir).entryList({"Download_*"}, QDir::Files, QDir::Name);
    }
};

TEST_F(RoomsTest, AtLevelOneTheClassicRoomIsLockedAndItsDownloadCountsDownOnce)
{
    arrive();
    openRooms();
    EXPECT_EQ(text("Blackout50/room_name"), "Blackout");
    EXPECT_EQ(text("Blackout50/room_price"), "100");
    EXPECT_EQ(text("Blackout50/room_prize"), "1,500");
    EXPECT_EQ(text("Multiplayer1/room_price"), "100");
    EXPECT_EQ(text("Multiplayer1/room_prize"), "20,000");
    EXPECT_EQ(text("Multiplayer1/room_unlock_level"), "LEVEL: 3");
    // The unlock label and the room name have different parents, so their rectangles are compared
    // in scene coordinates.
    const auto placeOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    EXPECT_FALSE(placeOf(find("Multiplayer1/room_unlock_level")->parentItem())
                     .intersects(placeOf(find("Multiplayer1/room_name"))));
    EXPECT_FALSE(find("Blackout50/lobby_level_lock"));

    const QStringList before = downloads();
    // Makes sure that the later comparison has a file to miss; two empty lists would also be
    // equal.
    ASSERT_TRUE(before.contains("Download_coin_sale.png"));
    const qint64 size = bundleSize("multiplayer1");
    tap("Multiplayer1/room_download");
    // Shown in units of 1048576 bytes with two decimals: a bundle of 1572864 bytes would read
    // "1.50".
    waitForText("Multiplayer1/room_download_size", QString::number(static_cast<double>(size) / 1048576, 'f', 2));
    EXPECT_FALSE(find("Multiplayer1/room_download"));
    // Held on to because the downloader leaves the scene when it is done, and its last text is
    // read after that.
    const Ref<Label> remaining = Scene::findInChildren<Label>(find("Multiplayer1/room_download_size"));
    waitGone("Multiplayer1/lobby_downloader");
    EXPECT_EQ(remaining->text(), "0.00");
    EXPECT_EQ(posts("multiplayer1"), 0);
    EXPECT_EQ(BundleCache::versions("multiplayer1").count(), 1);
    // Nothing else that was downloaded has gone.
    EXPECT_EQ(downloads(), before);

    // After a restart the downloaded room is known from the cache, while the other one still
    // offers its button.
    arriveAgain();
    openRooms();
    EXPECT_FALSE(find("Multiplayer1/room_download"));
    EXPECT_TRUE(find("Blackout50/room_download"));
}

TEST_F(RoomsTest, AFailedSizeRequestOrABrokenBundleBringsTheDialogAndTheButtonBack)
{
    arrive();
    openRooms();
    // The size is asked for first, so a single fault stops the download there, before the bundle
    // is requested.
    fault("file multiplayer1 error 1 times");
    tap("Multiplayer1/room_download");
    wait("=We are sorry, Download failed, please try again later.");
    tap("=OK");
    EXPECT_TRUE(find("Multiplayer1/room_download"));

    // The size request uses up the first spoilt reply; the second is the one that reaches the
    // bundle.
    fault("file multiplayer1 malformed 2 times");
    tap("Multiplayer1/room_download");
    expectProblem("multiplayer1");
    wait("=We are sorry, Download failed, please try again later.");
    tap("=OK");
    EXPECT_TRUE(find("Multiplayer1/room_download"));
    // A bundle that cannot be read must not stay in the cache, or the room would pass for
    // downloaded.
    EXPECT_TRUE(BundleCache::versions("multiplayer1").empty());

    // The faults are used up, so the same button now succeeds without a restart.
    download("Multiplayer1");
    EXPECT_EQ(BundleCache::versions("multiplayer1").count(), 1);
}

TEST_F(RoomsTest, AnOpenTileEntersItsRoomAndTheBlackoutTileLeadsToTheLadder)
{
    arriveAs([](sandbox::Player& player) { player.level = 5; });
    // The raised level can bring up this popup, which would cover the tiles.
    if (find("popup_unlock_game"))
        PopupManager::GetInstance()->CloseAll();
    step(1);
    // Listening starts before the first tap, since both taps are counted at the end.
    const auto taps = heard<UILobbyButtonClicked>();
    openRooms();
    EXPECT_FALSE(find("Multiplayer1/lobby_level_lock"));
    download("Blackout50");
    tap("Blackout50/room_play");
    waitGone("popup_lobby_rooms");
    EXPECT_TRUE(find("ladder"));
    // The Blackout tile only closes the popup and shows the ladder; no other view is loaded.
    EXPECT_EQ(SocialEngine::instance->getCurrentViewName(), "Lobby");

    openRooms();
    download("Multiplayer1");
    tap("Multiplayer1/room_play");
    waitUntil("the classic room", [] { return SocialEngine::instance->getCurrentViewName() == "Multiplayer1"; });
    ASSERT_EQ(taps->count(), 2);
    EXPECT_EQ(taps->at(1).param["id"].toInt(), 1);
    EXPECT_EQ(taps->at(1).param["name"].text(), "Multiplayer1");
}

TEST_F(RoomsTest, AGameKeptForALoyaltyLevelOpensToEveryoneWhenItsTimeEnds)
{
    Json lobby = sandbox().fixtures().get("lobby");
    for (Json& game : lobby.at("games")) {
        // The game with id 1 is Multiplayer1. Loyalty level 3 is demanded for 90 seconds from now.
        if (game.at("id") == 1)
            game.update({{"unlock_loyalty_level", 3}, {"end_time", sandbox().now() + 90}});
    }
    sandbox().fixtures().edit("lobby") = lobby;
    arriveAs([](sandbox::Player& player) { player.level = 5; });
    if (find("popup_unlock_game"))
        PopupManager::GetInstance()->CloseAll();
    step(1);
    openRooms();
    download("Multiplayer1");
    EXPECT_TRUE(find("Multiplayer1/loyalty_locked"));
    // The play button is there after the download, but the lock lies over it and takes the tap.
    EXPECT_FALSE(tryTap(find("Multiplayer1/room_play"))) << "the lock is over the game";

    // The 90 seconds began before the sign-in, so by now they have run out.
    step(90);
    EXPECT_FALSE(find("Multiplayer1/loyalty_locked"));
    tap("Multiplayer1/room_play");
    waitUntil("the classic room", [] { return SocialEngine::instance->getCurrentViewName() == "Multiplayer1"; });
}

TEST_F(RoomsTest, TooFewCoinsForTheCardOpenTheShopInstead)
{
    // One coin short of the room's price of 100.
    arriveAs([](sandbox::Player& player) { player.coins = 99; });
    const auto taps = heard<UILobbyButtonClicked>();
    openRooms();
    download("Blackout50");
    tap("Blackout50/room_play");
    wait("popup_bank");
    // The click event stands for entering a room, so it must not be raised when the shop opens
    // instead.
    EXPECT_TRUE(taps->empty());
}

TEST_F(RoomsTest, WideTilesFillersPagesAndJackpots)
{
    arrive();
    openRooms();
    Lobby::LobbyViewPresenter& rooms = grid();
    // Two columns wide and one row high: it takes the cell at (0, 0) and needs one filler, at (1,
    // 0).
    const auto wide = std::make_shared<LobbyButtonVO>();
    wide->ReferenceID = "Wide";
    wide->Width = 2;
    wide->Height = 1;
    auto* tile = Template::find("lobby_coming_soon_tile").instantiate<Lobby::LobbyButtonUI>(find("room_tiles"));
    rooms.addEmptyButtons(tile, *wide);
    ASSERT_EQ(tile->ToDestroy().count(), 1);
    const auto* filler = Scene::require<Lobby::LobbyButtonUI>(tile->ToDestroy()[0]);
    EXPECT_EQ(std::pair(filler->XPosition, filler->YPosition), std::pair(1, 0));

    // A page of two holds the two rooms, the wide tile and its filler; one more gets one filler.
    rooms.fillTillFull(find("room_tiles"));
    EXPECT_EQ(Scene::children(find("room_tiles")).count(), 4);
    // Off the page, but still owned by it.
    tile->item()->setParentItem(nullptr);
    Template::find("lobby_empty_cell").instantiate(find("room_tiles"));
    rooms.fillTillFull(find("room_tiles"));
    EXPECT_EQ(Scene::children(find("room_tiles")).count() % 2, 0);

    // Pairs of room id and jackpot. 25000 is shortened to "25K", and 0 shows no bar.
    rooms.AppendJackpotTip({{50, 25000}, {1, 0}});
    step(1);
    EXPECT_EQ(text("Blackout50/lobby_jackpot_bar"), "25K");
    EXPECT_FALSE(find("Multiplayer1/lobby_jackpot_bar"));
    // A new list replaces the old one: room 50 is not in it and loses its bar, and 900 is short
    // enough to be written out.
    rooms.AppendJackpotTip({{1, 900}});
    step(1);
    EXPECT_FALSE(find("Blackout50/lobby_jackpot_bar"));
    EXPECT_EQ(text("Multiplayer1/lobby_jackpot_bar"), "900");
}

TEST_F(RoomsTest, TheInfoButtonOpensTheRoomsInformationFromItsBundle)
{
    arrive();
    openRooms();
    tap("rooms_info");
    wait("popup_info_bingo_rooms");
    EXPECT_FALSE(find("effect_wait"));
    tap("popup_info_bingo_rooms/next");
    step(0.5);
    EXPECT_THAT(text("popup_info_bingo_rooms").toStdString(), testing::HasSubstr("higher level"));
}

} // namespace
