/*
 * Downloads packages of named files from the content host and checks what is reported, what is
 * left in the data folder and what is requested again. Tests offer files, set faults and sign in;
 * download() then starts a package, waits until it completes and returns the reported names.
 * downloads() shows the files left on disk.
 */
#include "core/assets/DownloadManager.h"
#include "core/events/CoreEvents.h"
#include "engine/base/Files.h"
#include "tests/core/assets/ContentTest.h"

namespace {

using testing::ElementsAre;

class DownloadManagerTest : public ContentTest {
protected:
    /// Gives the names that were reported as finished.
    QStringList download(const List<QString>& names)
    {
        QStringList finished;
        // Owns the subscription. It dies when the method returns, so a later event cannot reach
        // the lambda and its reference to the local list.
        const QObject listener;
        Events::instance().AddListener<AssetBundleLoadProgressEvent>(
            &listener, [&](const GameEvent& event) { finished.append(event.param["name"].text()); });
        bool completed = false;
        DownloadManager::Download(names, [&] { completed = true; });
        waitUntil("the package", [&] { return completed; });
        // The manifest from the sign-in can be reported through the same event and does not belong
        // to the package.
        finished.removeAll("Android");
        return finished;
    }
    QStringList downloads() const { return QDir(config.dataDir).entryList({"Download_*"}); }
};

TEST_F(DownloadManagerTest, APackageKeepsWhatItNamesAndDeletesTheRest)
{
    // Each file contains its own name, so reading it back shows that the right bytes were stored.
    for (const char* name : {"spring sale.png", "old.txt", "b.sd", "movie.swf"})
        offer(name, name);
    signIn();
    download({"spring sale.png", "old.txt"});

    // The empty name, movie.swf and the unlisted name are passed over. The picture is reported
    // again without a second request, and old.txt goes because this package does not name it.
    EXPECT_THAT(download({"", "movie.swf", "unlisted", "spring sale.png", "b.sd"}),
                ElementsAre("spring sale.png", "b.sd"));
    EXPECT_THAT(downloads(), ElementsAre("Download_b.sd", "Download_spring sale.png"));
    EXPECT_EQ(fetches("spring sale.png"), 1);
    EXPECT_EQ(Files::read(DownloadManager::GetDownloadPath("b.sd")), "b.sd");
}

TEST_F(DownloadManagerTest, AFailedFileLeavesNothingAndThePackageGoesOn)
{
    for (const char* name : {"cut", "missing", "whole"})
        offer(name, "0123456789");
    fault("file cut cut");
    fault("file missing error 404");
    signIn();

    EXPECT_THAT(download({"cut", "missing", "whole"}), ElementsAre("whole"));
    EXPECT_THAT(downloads(), ElementsAre("Download_whole"));
}

TEST_F(DownloadManagerTest, ANameCannotLeadOutOfTheDataFolder)
{
    offer("picture", "bytes");
    // Each slash is stored as %2F, which turns the whole path into a single file name.
    list("/../../picture.png", urlOf("picture"));
    signIn();
    download({"/../../picture.png"});
    EXPECT_THAT(downloads(), ElementsAre("Download_%2F..%2F..%2Fpicture.png"));
}

TEST_F(DownloadManagerTest, MeasuresARemoteFile)
{
    offer("picture", "12345");
    signIn();
    List<qint64> sizes;
    for (const char* name : {"picture", "nothing"}) {
        // Five bytes were offered under the first name. Nothing was offered under the second,
        // which is answered with -1.
        const TaskHandle task =
            assets().startTask(DownloadManager::GetFileSize(urlOf(name), [&](qint64 size) { sizes.push_back(size); }));
        waitUntil("the size", [&] { return !task.isRunning(); });
    }
    EXPECT_THAT(sizes, ElementsAre(5, -1));
}

} // namespace
