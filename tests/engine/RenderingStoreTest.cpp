// Renderings of built-in drawings kept between runs: served only for the same drawing, size and build, and never
// when the file is damaged.
#include "engine/scene/RenderingStore.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/scene/Sprite.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

// Width and height differ, so an image with the two swapped does not compare equal.
const QSize k_Pixels{48, 40};

// QImage compares formats as well as pixels, so a rendering read back equals this one only if it
// is premultiplied ARGB32 too.
QImage filled(QColor color, QSize pixels = k_Pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Subfolders are searched as well, because the store keeps its files below the folder it is given.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

struct RenderingStoreTest : testing::Test {
    static QByteArray disc()
    {
        // The path lies in the Qt resources, so these must be loaded before the read.
        Application::loadResources();
        return Files::read(":/pictures/kit/disc.svg").value_or("");
    }
    // The folder that Sprite keeps renderings in is static state and would leak into the next
    // test. This body runs before the member `folder` is destroyed and its directory removed.
    ~RenderingStoreTest() override { Sprite::keepRenderingsIn({}); }

    /// The disc as a new run would first show it, with the renderings kept in `folder`. A rendering that is still
    /// shown stays in memory, so the caller keeps only copies.
    static QImage discInNewRun(const QString& folder)
    {
        Sprite::keepRenderingsIn(folder);
        // Without this the rendering could come from memory, and the folder just set would not be
        // consulted.
        Sprite::releaseUnused();
        return Sprite("kit/disc").render(k_Pixels);
    }
    static QImage discDrawn()
    {
        Sprite::keepRenderingsIn({});
        Sprite::releaseUnused();
        return Sprite("kit/disc").render(k_Pixels);
    }

    QTemporaryDir folder;
    // Filling this member also loads the resources, before a test body asks for kit/disc.
    const QByteArray source = disc();
};

} // namespace

TEST_F(RenderingStoreTest, ARunShowsWhatTheRunBeforeKept)
{
    // The deep copy lets go of the rendering itself. A plain QImage would share its data and keep
    // it in use, so releaseUnused() could not drop it.
    const QImage drawn = discDrawn().copy();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(discInNewRun(folder.path()), drawn);
    // Keeping is ended before the files are counted; the count relies on the pending write being
    // finished by then.
    Sprite::keepRenderingsIn({});
    ASSERT_EQ(filesIn(folder.path()).size(), 1);

    // What the next run takes is what lies in the folder, not a new drawing.
    {
        // There is no wait() here: the block ends the store's life before the next run reads, and
        // that has to complete the write.
        RenderingStore store(folder.path());
        store.write(RenderingStore::keyOf(source, k_Pixels), filled(Qt::red));
    }
    EXPECT_EQ(discInNewRun(folder.path()), filled(Qt::red));
}

TEST_F(RenderingStoreTest, ServesNothingForAnotherDrawingSizeOrBuild)
{
    RenderingStore store(folder.path());
    store.write(RenderingStore::keyOf(source, k_Pixels), filled(Qt::red));
    // One trailing space leaves the drawing looking the same but changes its bytes, which is
    // enough for a key of its own.
    store.write(RenderingStore::keyOf(source + ' ', k_Pixels), filled(Qt::green));
    store.wait();
    EXPECT_EQ(store.read(RenderingStore::keyOf(source, k_Pixels), k_Pixels), filled(Qt::red));
    EXPECT_TRUE(store.read(RenderingStore::keyOf(source, {48, 41}), {48, 41}).isNull());
    // The key is right but the size asked for is not, so read() has to check the size apart from
    // the key.
    EXPECT_TRUE(store.read(RenderingStore::keyOf(source, k_Pixels), {48, 41}).isNull());
    EXPECT_EQ(store.read(RenderingStore::keyOf(source + ' ', k_Pixels), k_Pixels), filled(Qt::green));

    // Another build of this program is cleared away at the start; another program's renderings stay.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString otherBuild = folder.filePath(program + "-0123456789abcdef");
    const QString otherProgram = folder.filePath("another-0123456789abcdef");
    for (const QString& other : {otherBuild, otherProgram}) {
        QDir().mkpath(other);
        // front() needs a file to be there, which the wait() above ensures.
        QFile::copy(filesIn(store.folder()).front(), other + "/kept.pixels");
    }
    // Constructing a store starts the clearing, and wait() lets it finish before the folders are
    // looked at.
    RenderingStore(folder.path()).wait();
    EXPECT_FALSE(QFileInfo::exists(otherBuild));
    EXPECT_TRUE(QFileInfo::exists(otherProgram + "/kept.pixels"));
}

TEST_F(RenderingStoreTest, ARenderingReadStaysAsItWasWhenItsFileIsReplacedOrItIsDrawnOn)
{
    RenderingStore store(folder.path());
    const QByteArray key = RenderingStore::keyOf(source, k_Pixels);
    store.write(key, filled(Qt::red));
    store.wait();
    QImage read = store.read(key, k_Pixels);
    ASSERT_EQ(read, filled(Qt::red));

    // The image read earlier must own its pixels: if it still looked into the file, it would turn
    // green here.
    store.write(key, filled(Qt::green));
    store.wait();
    EXPECT_EQ(read, filled(Qt::red));
    // The other direction: drawing on the image must not reach the file, which still reads as
    // green below.
    read.fill(Qt::blue);
    EXPECT_EQ(read, filled(Qt::blue));
    EXPECT_EQ(store.read(key, k_Pixels), filled(Qt::green));
}

TEST_F(RenderingStoreTest, ADamagedRenderingIsDrawnAgainAndReplaced)
{
    const QImage drawn = discDrawn().copy();
    discInNewRun(folder.path());
    Sprite::keepRenderingsIn({});
    // value(0) gives an empty string when nothing was kept, so the next line fails the test
    // instead of an index running out of range.
    const QString file = filesIn(folder.path()).value(0);
    ASSERT_FALSE(file.isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray whole = kept.readAll();
    kept.close();

    QByteArray flipped = whole;
    // Inverting all bits of the last byte gives a different value whatever it was, while the
    // length stays right.
    flipped[flipped.size() - 1] = char(~flipped.back());
    QByteArray noise(whole.size(), '\0');
    // The fixed seed makes the noise the same in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = char(random());
    const std::pair<const char*, QByteArray> damages[] = {
        {"cut short", whole.left(whole.size() / 2)},
        {"cut inside its header", whole.left(20)},
        {"one pixel changed", flipped},
        {"noise", noise},
        {"longer", whole + "more"},
        {"empty", {}},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(bytes);
        kept.close();
        // The damaged bytes must not be shown; the disc is drawn afresh and compared with the
        // drawing made without a folder.
        EXPECT_EQ(discInNewRun(folder.path()), drawn);
        Sprite::keepRenderingsIn({});
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The replacement matches the first file byte for byte, so writing the same rendering
        // twice must give the same bytes.
        EXPECT_EQ(kept.readAll(), whole);
        kept.close();
    }
}

TEST_F(RenderingStoreTest, AFolderThatCannotBeWrittenToCostsOnlyTheKeeping)
{
    const QImage drawn = discDrawn().copy();
    // A plain file stands where a parent folder is needed, so the path below it cannot be created,
    // whatever rights the user has.
    QFile blocker(folder.filePath("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(discInNewRun(blocker.fileName() + "/pictures"), drawn);
    Sprite::keepRenderingsIn({});
    EXPECT_EQ(filesIn(folder.path()), QStringList{blocker.fileName()});
}
