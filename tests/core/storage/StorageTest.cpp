/*
 * Feeds login replies to Storage and checks how their entries are read, converted, defaulted and
 * written back. Storage keeps the reply it was given and looks up many values on demand, so the
 * tests can watch changes in either direction. Two results are held apart from the reply, the
 * download list and the boost, and a later sign-in does not replace them. Handling of odd entries
 * varies by getter: some throw, some fall back, and some also log a problem.
 */
#include "core/storage/Storage.h"
#include "backend/records/DoubleXpVO.h"
#include "core/assets/AssetDescription.h"
#include "tests/support/Fixtures.h"

namespace {

class StorageTest : public StageTest {
protected:
    /// `entries` are JSON members, beside the three that every login reply has.
    Dict signIn(const QByteArray& entries)
    {
        // The fixed part ends in a comma, so `entries` needs at least one member for the JSON to
        // be valid.
        const QByteArray json =
            R"({"time": 100, "chipsLevelMultiplier": "1.5", "levelMultiplier": 2, )" + entries + '}';
        const Dict reply = Value::fromJson(json).value().asDict();
        storage.Init(reply);
        // The returned Dict shares its data with Storage, so a test can see through it what the
        // setters write.
        return reply;
    }

    Storage& storage = Storage::GetInstance();
};

TEST_F(StorageTest, ReadsAndWritesTheLoginReplyInPlace)
{
    const Dict reply = signIn(R"("score": {"coins": "250"}, "loyalty": {}, "user_info": {"email": null})");
    EXPECT_EQ(storage.ChipsLevelMultiplier, 1.5f);
    EXPECT_EQ(storage.CoinsLevelMultiplier, 2);
    EXPECT_EQ(storage.Coins(), 250);
    EXPECT_EQ(storage.UserEmail(), "");

    storage.setCoins(12.5);
    storage.setLoyaltyLevel(-3);
    storage.setIsPhoneVerified(true);
    EXPECT_EQ(reply["score"]["coins"], Value(12.5));
    // A negative level is stored as 0, and the key is added to a "loyalty" that was empty.
    EXPECT_EQ(reply["loyalty"]["loyalty_level"], Value(0));
    EXPECT_TRUE(reply["user_info"]["telephone_is_verified"].toBool());
}

TEST_F(StorageTest, WithoutAPlayerBalancesAreIgnoredAndDetailsFail)
{
    EXPECT_NO_THROW(storage.setCoins(5));
    // Setting a balance without a player is silently ignored, but reading one throws. The bet
    // falls back to 1.
    EXPECT_THROW(storage.Coins(), Error);
    EXPECT_THROW(storage.setUserEmail("a@b.c"), Error);
    EXPECT_EQ(storage.UserID(), "");
    EXPECT_EQ(storage.GetCurrentBet(12), 1);
    EXPECT_FALSE(storage.GetDictionaryByString("score"));
}

TEST_F(StorageTest, OddEntriesFailOrFallBackEachByItsOwnRule)
{
    signIn(R"("is_duplicate": 1, "is_open_rate": "false", "double_xp_duration": "soon", "share_id": null,
              "last_bet_12": 3, "last_bet_13": null, "external_contents": {"shop_ids": ["a", "", 5, "b"]})");
    // A number 1 does not count as true here, while IsOpenRate throws on the text "false". A
    // duration that is no number gives 0, and the absent piggy bank gives -1.
    EXPECT_FALSE(storage.isDuplicate());
    EXPECT_THROW(storage.IsOpenRate(), Error);
    EXPECT_THROW(storage.ShareID(), Error);
    EXPECT_EQ(storage.DoubleXPDuration(), 0);
    EXPECT_EQ(storage.PigBankCoins(), -1);
    // The number 5 is skipped, and the valid ids around it are kept in order.
    EXPECT_EQ(storage.ShopIDs(), (List<QString>{"a", "b"}));
    EXPECT_EQ(storage.GetCurrentBet(12), 3);

    expectProblem("m_UserDataDictionary");
    EXPECT_EQ(storage.GetCurrentBet(13), 1);
    EXPECT_EQ(storage.UserID(), "");
    // One report comes from the null bet of game 13 and one from the missing user.
    EXPECT_EQ(logged("m_UserDataDictionary"), 2);
}

TEST_F(StorageTest, TheServerClockStandsInUtcAndTakesTheOffsetOfItsOwnDay)
{
    signIn(R"("user": {})");
    // The update adds elapsed seconds to the clock: 100 from the reply plus 0.5.
    storage.UpdateServerTime(0.5f);
    EXPECT_EQ(storage.ServerTime, 100.5);
    EXPECT_EQ(storage.ServerDateTime(), Time::utcNow()) << "100 is too early to be a real server time";

    const QDateTime summerNoon(QDate(2030, 7, 1), QTime(12, 0), Qt::UTC);
    storage.ServerTime = static_cast<double>(summerNoon.toSecsSinceEpoch());
    clock.setZone(QTimeZone("Europe/Rome"));
    EXPECT_EQ(storage.ServerDateTime(), summerNoon);
    // Rome is two hours ahead of UTC on a July day, so noon becomes 14:00. Taking the offset of a
    // winter day would give 13:00.
    EXPECT_EQ(storage.ServerLocalDateTime().time(), QTime(14, 0));
}

TEST_F(StorageTest, TheDownloadListWaitsForPlayerDataAndIsThenKept)
{
    // This early, empty answer must not be kept, or the list would stay empty after signing in.
    EXPECT_TRUE(storage.DowloadAssets().empty());
    signIn(R"("mobile_data": {"lang": {"name": "languages_3", "url": "l"}, "asset_list": {"Android": {
              "manifest": "http://host/a%20b", "assets": [{"referenceID": "room", "url": "old", "onLoad": false},
                                                          {"referenceID": "room", "url": "new", "onLoad": "TRUE"}]}}})");
    EXPECT_EQ(storage.AssetBundleManifestURL(), "http://host/a b");
    storage.AddAssetToDownload({.Name = "banner", .URL = "b"});

    signIn(R"("mobile_data": {})");
    // The three are the language file, "room" and the added banner. The two entries for "room"
    // become one, with the later winning, and the second sign-in, which brings no assets, leaves
    // the list alone.
    ASSERT_EQ(storage.DowloadAssets().count(), 3);
    EXPECT_EQ(storage.FindDownloadAsset("room")->URL, "new");
    EXPECT_TRUE(storage.FindDownloadAsset("room")->OnLoadDownload);
    // The language entry has no onLoad of its own and is still marked for download on load.
    EXPECT_TRUE(storage.FindDownloadAsset("languages_3")->OnLoadDownload);
}

TEST_F(StorageTest, ABadAssetEndsTheListButKeepsWhatCameBefore)
{
    expectProblem("onLoad");
    // "bad" lacks onLoad, which an entry in the asset list must have. The problem is logged and
    // "good", read before it, stays.
    signIn(R"("mobile_data": {"asset_list": {"Android": {"assets": [
              {"referenceID": "good", "url": "g", "onLoad": true}, {"referenceID": "bad", "url": "b"}]}}})");
    EXPECT_EQ(storage.DowloadAssets().count(), 1);
}

TEST_F(StorageTest, TheBoostIsReadAgainOnceItWasDropped)
{
    signIn(R"("double_xp_expired_time": 160)");
    EXPECT_EQ(storage.DoubleXp()->ExpiredTimestamp, 160);
    signIn(R"("double_xp_expired_time": "900")");
    // The boost was built from the first reply and is kept, so the new reply's 900 is not seen
    // yet.
    EXPECT_EQ(storage.DoubleXp()->ExpiredTimestamp, 160);
    // Dropping the boost makes the next read build it from the latest reply, where the time is a
    // text and still counts as 900.
    storage.setDoubleXp(nullptr);
    EXPECT_EQ(storage.DoubleXp()->ExpiredTimestamp, 900);
}

} // namespace
