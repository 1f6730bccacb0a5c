// The labels' measures and pictures kept between runs: taken back by the next run, and never from a file that is
// damaged or was written by another build or with other fonts.
#include "engine/widgets/LabelStore.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

const LabelStore::Key k_Title{
    .text = "Daily Bonus", .family = "Quicksand", .weight = 700, .size = 44, .lineHeight = 1.2};

struct LabelStoreTest : testing::Test {
    ~LabelStoreTest() override { LabelStore::keepIn({}); }

    /// The measure of `key` as a new run would first take it, and whether it had to lay the text out for it.
    std::pair<QSizeF, bool> inNewRun(const LabelStore::Key& key, QSizeF laidOut = {120, 53})
    {
        LabelStore::keepIn(folder.path());
        bool isLaidOut = false;
        const QSizeF size = LabelStore::measured(key, [&] {
            isLaidOut = true;
            return laidOut;
        });
        return {size, isLaidOut};
    }

    QString file() const { return folder.filePath(QDir(folder.path()).entryList(QDir::Files).value(0)); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(LabelStoreTest, ARunTakesTheMeasuresTheRunBeforeKept)
{
    EXPECT_EQ(inNewRun(k_Title), std::pair(QSizeF(120, 53), true));
    EXPECT_EQ(inNewRun(k_Title, {1, 1}), std::pair(QSizeF(120, 53), false));

    // Every part of the key tells one measure from another.
    LabelStore::Key other = k_Title;
    other.width = 100;
    EXPECT_EQ(inNewRun(other, {100, 106}), std::pair(QSizeF(100, 106), true));
    other = k_Title;
    other.capitals = true;
    EXPECT_TRUE(inNewRun(other).second);
    EXPECT_FALSE(inNewRun(k_Title).second);
    EXPECT_EQ(LabelStore::count(), 3);

    // Measures kept in memory only leave nothing behind.
    LabelStore::keepIn({});
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    LabelStore::measured(k_Title, [] { return QSizeF(1, 1); });
    LabelStore::keepIn({});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
}

TEST_F(LabelStoreTest, ADamagedFileIsMeasuredAgainAndReplaced)
{
    inNewRun(k_Title);
    LabelStore::keepIn({});
    QFile kept(file());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray whole = kept.readAll();
    kept.close();

    QByteArray otherFonts = whole;
    // The stamp of the fonts follows the magic, the format and the stamp's own length.
    otherFonts[12] = char(~otherFonts[12]);
    QByteArray noise(whole.size(), '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = char(random());
    const std::pair<const char*, QByteArray> damages[] = {
        {"of other fonts", otherFonts},
        {"cut short", whole.left(whole.size() - 4)},
        {"cut inside its header", whole.left(10)},
        {"noise", noise},
        {"empty", {}},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(bytes);
        kept.close();
        EXPECT_EQ(inNewRun(k_Title, {7, 9}), std::pair(QSizeF(7, 9), true));
        LabelStore::keepIn({});
        EXPECT_EQ(inNewRun(k_Title, {1, 1}), std::pair(QSizeF(7, 9), false));
        LabelStore::keepIn({});
        inNewRun(k_Title, {120, 53});
    }

    // What another build of this program left is cleared away; another program's stays.
    LabelStore::keepIn({});
    const QString program = QFileInfo(file()).completeBaseName().section('-', 0, -2);
    for (const QString& name : {program + "-0123456789abcdef.labels", QString("another-0123456789abcdef.labels")})
        QFile::copy(file(), folder.filePath(name));
    inNewRun(k_Title);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(program + "-0123456789abcdef.labels")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("another-0123456789abcdef.labels")));
}

TEST_F(LabelStoreTest, ARunShowsThePictureTheRunBeforeDrew)
{
    QImage red(30, 12, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    const LabelStore::Picture picture{red, {-2, 3, 15, 6}};
    const auto drawnInNewRun = [&](const QByteArray& facts, const QString& folder) {
        LabelStore::keepIn(folder);
        int draws = 0;
        const LabelStore::Picture shown = LabelStore::drawn(facts, [&] {
            ++draws;
            return picture;
        });
        LabelStore::wait();
        return std::pair(shown, draws);
    };
    const auto isPicture = [&](const LabelStore::Picture& shown) {
        return shown.image == picture.image && shown.place == picture.place;
    };

    for (const QString& folder : {QString(), folder.path()}) {
        const auto [shown, draws] = drawnInNewRun("title", folder);
        EXPECT_TRUE(isPicture(shown));
        EXPECT_EQ(draws, 1);
    }
    const auto [kept, draws] = drawnInNewRun("title", folder.path());
    EXPECT_TRUE(isPicture(kept));
    EXPECT_EQ(draws, 0) << "the picture comes from the folder";
    EXPECT_EQ(drawnInNewRun("title ", folder.path()).second, 1);

    // A picture whose file is damaged is drawn again, and kept again.
    LabelStore::keepIn({});
    QStringList pictures;
    for (QDirIterator it(folder.path(), {"*.pixels"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pictures << it.next();
    ASSERT_EQ(pictures.size(), 2);
    for (const QString& file : pictures)
        QFile(file).resize(100);
    EXPECT_EQ(drawnInNewRun("title", folder.path()).second, 1);
    EXPECT_EQ(drawnInNewRun("title", folder.path()).second, 0);
}
