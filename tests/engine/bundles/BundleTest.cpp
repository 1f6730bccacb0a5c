/*
 * Packs folders and hand-made archives into bundles in memory, opens them and loads templates from
 * their assets. Refusal happens at two stages: a malformed archive does not open at all, while an
 * archive that opens may still hold an asset that does not load. The remaining tests check the
 * hash that names a bundle's version and the cache that stores bundles under it. The stage tests
 * keep their files under the data path of the test's configuration.
 */
#include "engine/bundles/Bundle.h"
#include "engine/base/Files.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/widgets/Image.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Sounds.h"
#include "tools/packer/Packer.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

using BundleTest = StageTest;

QByteArray bundleWith(const QByteArray& asset, packer::Files files = {})
{
    // The asset's text goes into the index unparsed, so a test can put any JSON there, or
    // something that is not JSON. It is the index's only asset, under the name "art".
    files.insert("index.json", R"({"assets": {"art": )" + asset + "}}");
    return packer::zipOf(files);
}

TEST_F(BundleTest, APackedFolderDressesABuiltInTemplate)
{
    const QString folder = config.dataPath("garden");
    Files::write(folder + "/leaf.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5"/>)");
    Files::write(folder + "/bird.wav", wavOf(30));
    Files::write(folder + "/index.json", R"({"variants": true, "assets": {
        "Icons": {"template": "game_icons", "properties": {"icons": {"7": {"picture": "leaf", "width": 40}}}},
        "Song": {"template": "system_sheet", "properties": {"title": {"sound": "bird"}}}}})");
    const packer::Files packed = packer::packFolder(folder, {}).bundles;

    // The picture is 10 by 5 and the index asks for a width of 40, so the hd variant holds it at
    // 40 by 20 and the sd variant at half of that.
    for (const auto& [variant, size] : {std::pair("garden.hd", QSize(40, 20)), {"garden.sd", QSize(20, 10)}}) {
        const std::shared_ptr<Bundle> bundle = Bundle::fromBytes(packed[variant]);
        ASSERT_TRUE(bundle);
        // The property holds the sound's id, and the loaded template lives until the end of the
        // expression, so the clip can still be found by it.
        EXPECT_EQ(AudioClip(bundle->loadTemplate("Song").prototype()->property("title").toString()).samples(), 30);
        // The index spells this name "Icons": case does not matter. The template is loaded before
        // the unload, after which the bundle gives out no more, yet this one keeps its picture.
        const Template icons = bundle->loadTemplate("icons");
        bundle->unload();

        EXPECT_FALSE(bundle->loadTemplate("Icons"));
        const Sprite leaf = Scene::require<Image>(Scene::findChild(icons.prototype(), "lobby_icon"))->sprite();
        EXPECT_EQ(leaf.name(), "leaf");
        EXPECT_EQ(leaf.size(), size);
    }
}

TEST(Packer, AZipDoesNotTellWhenItWasMade)
{
    constexpr int k_TimeAndDate = 10;
    // A zip entry's header has the time at byte 10 and the date at byte 12, both little-endian.
    // The date 0x0021 is day 1 of month 1 of 1980, the earliest that the format can express.
    EXPECT_EQ(packer::zipOf({{"a", "b"}}).mid(k_TimeAndDate, 4).toHex(), "00002100");
}

TEST_F(BundleTest, AHostileArchiveDoesNotOpen)
{
    const QByteArray sound = bundleWith("{}");
    // The plain bundle has to open first, or the refusals below would prove nothing about the
    // change made in each case.
    ASSERT_TRUE(Bundle::fromBytes(sound));

    // The index is longer than both of the archive's headers say.
    QByteArray understated = bundleWith("{}" + QByteArray(5000, ' '));
    // The uncompressed size stands at byte 22 of the entry's local header and at byte 24 of its
    // central directory record. Both are changed alike, so comparing them with each other cannot
    // reveal the lie; only unpacking can.
    qToLittleEndian<quint32>(100, understated.data() + 22);
    qToLittleEndian<quint32>(100, understated.data() + understated.indexOf("PK\1\2") + 24);

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"cut", sound.chopped(9)},
        {"no index", packer::zipOf({{"main.qml", "Item {}"}})},
        {"an index that is no table", packer::zipOf({{"index.json", "[1]"}})},
        {"deep nesting", bundleWith(QByteArray(100'000, '[') + QByteArray(100'000, ']'))},
        {"a path upwards", bundleWith("{}", {{"a/../../b", ""}})},
        {"a path from the root", bundleWith("{}", {{"/etc/b", ""}})},
        {"a bomb", bundleWith("{}", {{"zeros", QByteArray(33 << 20, 0)}})},
        {"an understated size", understated},
    };
    for (const auto& [what, zip] : cases)
        EXPECT_FALSE(Bundle::fromBytes(zip)) << what;
}

TEST_F(BundleTest, AHostileAssetDoesNotLoad)
{
    // Both files really are in the bundle, so the refusals concern what they are: a QML file is
    // not accepted as a template, nor SVG text under a PNG name as a picture.
    const packer::Files files{{"evil.qml", "import QtQuick\nItem {}"}, {"drawing.png", "<svg/>"}};
    for (const char* asset : {
             R"(5)",
             R"({"template": "evil.qml"})",
             R"({"template": "game_icons", "properties": {"parent.visible": false}})",
             R"({"template": "game_icons", "properties": {"icons": {"7": {"picture": "drawing.png"}}}})",
             R"({"template": "game_icons", "properties": {"icons": {"7": {"sound": "/etc/passwd"}}}})",
         })
        EXPECT_FALSE(Bundle::fromBytes(bundleWith(asset, files))->loadTemplate("art")) << asset;
}

TEST(BundleFormat, AHashIsTheStartOfTheFilesSha256)
{
    EXPECT_EQ(BundleFormat::hashOf(""), "e3b0c44298fc1c149afbf4c8996fb924");
    EXPECT_EQ(BundleFormat::hashOf("abc"), "ba7816bf8f01cfea414140de5dae2223");
    // What the packer wrote before, by Qt's digest, still matches, for a file of many blocks too.
    QByteArray large(3'000'001, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, so neighbouring SHA-256 blocks of 64 bytes differ, and
    // a block skipped or taken twice would change the hash.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 % 251);
    EXPECT_EQ(BundleFormat::hashOf(large),
              QCryptographicHash::hash(large, QCryptographicHash::Sha256).first(16).toHex());
    // 1000 is no multiple of 64, so one block has to be put together from the end of the first
    // piece and the start of the second.
    EXPECT_EQ(sha256({QByteArrayView(large).first(1000), QByteArrayView(large).sliced(1000)}), sha256(large));
}

TEST_F(BundleTest, TheCacheKeepsOneSoundVersionOfAName)
{
    const QString name = "../..";
    const QString hash = BundleFormat::hashOf("new");
    BundleCache::store(name, "old");
    BundleCache::store(name, "new");
    EXPECT_THAT(BundleCache::versions(name), testing::ElementsAre(hash));
    EXPECT_EQ(BundleCache::read(name, hash), "new");

    // A name that looks like a path upwards still has to become a single folder inside the cache.
    const QFileInfoList folders = QDir(config.dataPath("bundles")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    // The file is named by the hash of its content, so other content under that name no longer
    // matches: the read gives nothing, and the version is gone from the list afterwards.
    Files::write(folders.first().filePath() + '/' + hash, "rotten");
    EXPECT_FALSE(BundleCache::read(name, hash));
    EXPECT_TRUE(BundleCache::versions(name).empty());
}

} // namespace
