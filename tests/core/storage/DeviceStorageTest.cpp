/*
 * Checks what is kept on the device between runs, and in which form: typed arrays, longs and dates
 * in the preferences, an older token file, and purchases as files of their own. Several tests
 * write the stored form by hand and read it back through Storage, so they pin formats that
 * existing installations depend on. Others go through the setters first and then look at the raw
 * values. Damaged input is covered as well, and the response differs: arrays are read as empty
 * with a log entry, while a broken product throws.
 */
#include "backend/contents/ProductVO.h"
#include "core/storage/PreferenceCodecs.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredRecord.h"
#include "engine/storage/Preferences.h"
#include "progression/tournaments/TournamentReminder.h"
#include "tests/core/DataFolder.h"
#include "tests/support/Fixtures.h"

#include <QDir>

using namespace PreferenceCodecs;

namespace {

using DeviceStorageTest = StageTest;

const QByteArray k_StreamHeader = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000");

// Builds a new but equal product on each call, so a loaded one can be compared with a fresh one.
// The name is 200 non-ASCII characters, which take 400 bytes in UTF-8.
std::shared_ptr<ProductVO> coinPack()
{
    auto product = std::make_shared<ProductVO>();
    product->Name = QString(200, u'ç');
    product->Price = 4.99f;
    product->Type = eProductType::RollingPo;
    return product;
}

TEST_F(DeviceStorageTest, ValuesHaveTheirStoredForms)
{
    setIntArray("ints", {1, -2});
    setFloatArray("reals", {1.5f});
    setStringArray("texts", {"a", "", "b|"});
    // A long is split over two int preferences. The low 32 bits here are all ones and read back as
    // -1, and the remaining bit makes the high half 1.
    setLong("long", 0x1'ffff'ffff);
    EXPECT_EQ(Preferences::getString("ints"), "AQEAAAD+////");
    EXPECT_EQ(Preferences::getString("reals"), "AAAAwD8=");
    // The texts are stored run together after the first '|', so their boundaries must come from
    // the part before it. That is why a text may itself contain a '|'.
    EXPECT_EQ(Preferences::getString("texts"), "AwEAAg==|ab|");
    EXPECT_EQ(Preferences::getInt("long_lowBits"), -1);
    EXPECT_EQ(Preferences::getInt("long_highBits"), 1);

    EXPECT_EQ(getIntArray("ints"), (List<int>{1, -2}));
    EXPECT_EQ(getFloatArray("reals"), List<float>{1.5f});
    EXPECT_EQ(getStringArray("texts"), (List<QString>{"a", "", "b|"}));
    EXPECT_EQ(getLong("long"), 0x1'ffff'ffff);
    Storage::SetVar("flag", 2);
    // A stored 2 is not true, and since the key exists the default of true does not apply.
    EXPECT_FALSE(Storage::GetVar("flag", true));
}

TEST_F(DeviceStorageTest, DamagedArraysReadAsEmptyAndSayWhy)
{
    for (const char* stored : {"", "AQE=", "AQE*AAA=", "Aw|a", "Aw*C|abc", "AwEC|ab"}) {
        Preferences::setString("key", stored);
        // The log keeps growing through the loop, so the count is taken anew. Each of the two
        // getters must add one report, hence the 2.
        const int reports = logged("Corrupt preference file for key");
        EXPECT_TRUE(getIntArray("key").empty() && getStringArray("key").empty()) << stored;
        EXPECT_EQ(logged("Corrupt preference file for key"), reports + 2) << stored;
    }
    setFloatArray("key", {1});
    // A text of 256 characters is one too long, so nothing is written and the key still holds the
    // float array. Reading it as ints then reports the wrong type, not damage.
    setStringArray("key", {QString(256, 'x')});
    EXPECT_TRUE(getIntArray("key").empty());
    EXPECT_EQ(logged("key is not a Int32 array"), 1);
    EXPECT_EQ(logged("Strings cannot be longer than 255 characters when setting key"), 1);
}

TEST_F(DeviceStorageTest, DatesKeepTheirInstantWhenThePlayerTravels)
{
    EXPECT_EQ(Storage::LastTimeReminderShowed(), Utils::MinDate());
    Storage::setLastTimeReminderShowed(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    // The long holds the instant itself with bit 62 set on top, so the device's zone plays no part
    // in it.
    EXPECT_EQ(getLong("connect_reminder"), (qint64(1) << 62) + 621'355'968'000'000'000);

    clock.setZone(QTimeZone(3600));
    EXPECT_EQ(Storage::DayCountSinceInstall(), 0);
    clock.setZone(QTimeZone(9 * 3600));
    // One second short of two days counts as one whole day, even though the zone has moved by
    // eight hours in between.
    clock.advance(2 * 86'400 - 1);
    EXPECT_EQ(Storage::DayCountSinceInstall(), 1);
    // The same instant reads 13:00 in the first zone and 21:00 nine hours ahead of UTC.
    EXPECT_EQ(getDate("install_date").time(), QTime(21, 0));
}

TEST_F(DeviceStorageTest, RecentGamesAreTheLastFourDistinctOnes)
{
    // The second 2 neither adds an entry nor moves the first one to the end. The 5 then pushes out
    // the oldest, 1.
    for (const int game : {1, 2, 3, 4, 2, 5})
        Storage::AddToRecentPlayedMachines(game);
    EXPECT_EQ(Storage::RecentPlayedMachines(), (List<int>{2, 3, 4, 5}));
}

TEST_F(DeviceStorageTest, RemindersAreLoadedOnceWithoutThoseAboutToStart)
{
    Storage::SaveTournamentReminders({{"soon", 1, 200}, {"later", 2, 400}, {"cut", 3, 900}});
    // Shortens one of the parallel arrays to two entries. "cut" loses its game id and is left out,
    // without spoiling the complete reminders.
    setIntArray("tournament_reminder_game_id", {1, 2});

    const List<TournamentReminder> reminders = Storage::LoadTournamentReminders();
    ASSERT_EQ(reminders.count(), 1);
    EXPECT_EQ(reminders[0].Name, "later");
    EXPECT_EQ(reminders[0].GameID, 2);
    EXPECT_NEAR(reminders[0].StartTimestamp, 400, 32) << "a float holds today's seconds no finer";
    // Loading also uses the reminders up, so a second load finds none.
    EXPECT_TRUE(Storage::LoadTournamentReminders().empty());
}

TEST_F(DeviceStorageTest, AnOldTokenFileServesUntilATokenIsWrittenAndLogoutKeepsTheToken)
{
    const QByteArray token(200, 't');
    const QByteArray stream = k_StreamHeader + QByteArray::fromHex("06 01000000 c801") + token + '\x0b';
    // Tries every proper prefix of the stream, from no bytes to all but the last, so a file broken
    // off at whichever point is handled.
    for (qsizetype length = 0; length < stream.size(); ++length) {
        writeDataFile("userInfo.db", stream.left(length));
        ASSERT_EQ(Storage::GuestAccessToken(), "") << "cut to " << length;
    }
    writeDataFile("userInfo.db", k_StreamHeader + QByteArray::fromHex("06 01000000 ffffffff7f 41 0b"));
    EXPECT_EQ(Storage::GuestAccessToken(), "");
    // Bytes after the end of the stream do not matter.
    writeDataFile("userInfo.db", stream + "rest");
    EXPECT_EQ(Storage::GuestAccessToken(), token);

    Storage::setGuestAccessToken("");
    EXPECT_EQ(Storage::GuestAccessToken(), "");
    Storage::setGuestAccessToken("fresh");
    Storage::setLanguage(3);
    // Cleaning puts the language back to its default of -1, but the token has to survive it.
    Storage::CleanStorage();
    EXPECT_EQ(Storage::Language(), -1);
    EXPECT_EQ(Storage::GuestAccessToken(), "fresh");
}

TEST_F(DeviceStorageTest, APurchaseComesBackAndNoStoreIdReachesAnotherFile)
{
    writeDataFile("log.txt", "mine");
    // Ids that look like paths must not reach files outside the purchases folder. log.txt, written
    // above, would show it if one did.
    const QStringList storeIds{"com.vantry.coins", "log.txt", "../log.txt", config.dataPath("log.txt"), "..", "."};
    for (const QString& storeId : storeIds) {
        // No purchase may be found before its own save, which also shows that no earlier id in the
        // list shares its file.
        EXPECT_FALSE(Storage::LoadLastPurchaseProduct(storeId));
        Storage::SaveLastPurchaseProduct(storeId, coinPack());
        // Saving null is ignored and must not wipe the purchase just stored.
        Storage::SaveLastPurchaseProduct(storeId, nullptr);
        const std::shared_ptr<ProductVO> product = Storage::LoadLastPurchaseProduct(storeId);
        ASSERT_TRUE(product) << qPrintable(storeId);
        EXPECT_EQ(Value(product->toRecord()), Value(coinPack()->toRecord()));
    }
    EXPECT_EQ(readDataFile("log.txt"), "mine");
    // As many files as ids means that each id has a file to itself.
    EXPECT_EQ(QDir(config.dataPath("purchases")).entryList(QDir::Files).size(), storeIds.size());
}

TEST_F(DeviceStorageTest, APurchaseFileThatHoldsNoProductFails)
{
    const QByteArray whole = QByteArray::fromBase64(Utils::Serialize(*coinPack()));
    // One stream is cut short and the other is built like the token file, with a text where the
    // product belongs. Both must raise the same kind of error.
    for (const QByteArray& stream : {whole.chopped(9), k_StreamHeader + QByteArray::fromHex("06 01000000 01 41 0b")}) {
        EXPECT_THAT([&] { Utils::Deserialize(stream.toBase64()); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("deserialize failed: ")));
    }
    // With nothing between the header and the closing byte, the result is a null product, not an
    // error.
    EXPECT_FALSE(Utils::Deserialize((k_StreamHeader + '\x0b').toBase64()));
}

} // namespace
