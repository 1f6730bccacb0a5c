/*
 * Stores preferences and credentials and checks them against the files they leave in the data
 * path. The preference tests call start themselves, so that one of them can lay down a damaged
 * file beforehand, and they look at the disk through a separate reader. The credential test runs
 * on a stage that is already up.
 */
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Fixtures.h"

namespace {

class PreferencesTest : public HarnessTest<Stage> {
protected:
    QString path() const { return config.dataPath("preferences"); }
    std::optional<PreferenceFile::Entry> onDisk(const QString& key) const
    {
        // Reads the file anew each time, so the answer shows what was saved and not what is in
        // memory. The entry is copied because the reader ends with this call.
        const PreferenceFile file(path());
        return file.find(key) ? std::optional(*file.find(key)) : std::nullopt;
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndEveryBit)
{
    start();
    // Spaces and line ends separate the parts of the file, so they must be escaped inside keys and
    // values. "%41" would turn into "A" if the percent sign itself were not.
    const std::pair<QString, PreferenceFile::Entry> expected[] = {
        {"count", std::numeric_limits<int>::min()}, {"third", 1.0f / 3}, {"a b\n%", "é \n%41"}, {"", ""}};
    Preferences::setInt("count", std::numeric_limits<int>::min());
    Preferences::setFloat("third", 1.0f / 3);
    Preferences::setString("a b\n%", "é \n%41");
    Preferences::setString("", "");
    Preferences::save();

    for (const auto& [key, entry] : expected)
        EXPECT_TRUE(onDisk(key) == entry) << key.toStdString();
    // Asking for a value as another kind gives the fallback; nothing is converted.
    EXPECT_EQ(Preferences::getString("count", "fallback"), "fallback");
    EXPECT_EQ(Preferences::getInt("third", 7), 7);
}

TEST_F(PreferencesTest, AreSavedOnPauseAndAtShutdown)
{
    start();
    Preferences::setInt("first", 1);
    Application::instance().setPaused(true);
    EXPECT_TRUE(onDisk("first"));

    Preferences::clear();
    Preferences::setInt("second", 2);
    stop();
    EXPECT_FALSE(onDisk("first"));
    EXPECT_TRUE(onDisk("second"));
}

TEST_F(PreferencesTest, DamageCostsOnlyTheLinesItTouches)
{
    // 99999999999 does not fit an int. The last line has no line end, so its 12 may be the start
    // of a longer number, and it is dropped too.
    Files::write(path(), "int before 1\n\xFF\xFE junk\nint big 99999999999\ntext after ok\nint cut 12");
    start();
    EXPECT_EQ(Preferences::getInt("before"), 1);
    EXPECT_EQ(Preferences::getString("after"), "ok");
    EXPECT_FALSE(Preferences::has("big") || Preferences::has("cut"));
}

using CredentialsTest = StageTest;

TEST_F(CredentialsTest, WithoutAKeychainOnlyTheOwnerCanReadThem)
{
    Credentials::write("../token", "s3cret");
    Preferences::clear();
    EXPECT_EQ(Credentials::read("../token"), "s3cret");

    const QFileInfoList files = QDir(config.dataPath("credentials")).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files.first().permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    Credentials::remove("../token");
    EXPECT_EQ(Credentials::read("../token"), "");
}

} // namespace
