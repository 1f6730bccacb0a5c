/*
 * Packs small bundles, publishes them with a manifest on the content host, and checks when the app
 * downloads, reuses, unloads or refuses them. SetUp fills the bundles and publish() offers the
 * files; a test then calls signIn(), which hands the addresses to the app, and load(), which waits
 * for one of two callbacks. The request count from fetches() tells a cached answer from a
 * download. Anything a test changes in the bundles has to be published again before signIn().
 */
#include "core/assets/AssetBundleManager.h"
#include "core/assets/SpriteManager.h"
#include "core/events/CoreEvents.h"
#include "core/localization/Localization.h"
#include "engine/base/Files.h"
#include "engine/bundles/BundleFormat.h"
#include "tests/core/assets/ContentTest.h"
#include "tools/packer/Packer.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

class AssetBundleTest : public ContentTest {
protected:
    /// Each bundle holds the template "art". "room" needs "cards", which needs "balls"; "hall" needs "balls".
    void SetUp() override
    {
        // The empty entry named after the bundle makes the zips differ. With the index alone their
        // contents would be the same, and hashes could not tell one bundle from another.
        for (const char* name : {"room", "hall", "cards", "balls", "album7.hd", "album7.sd", "album8.sd"})
            bundles.insert(name, packer::zipOf({{"index.json", R"({"assets": {"art": {"template": "game_icons"}}})"},
                                                {name, ""}}));
        publish();
    }
    void publish()
    {
        const auto needs = [](const char* name) { return QJsonObject{{"dependencies", QJsonArray{name}}}; };
        const packer::Files files = packer::publish(
            bundles, {{"room", needs("cards")}, {"cards", needs("balls")}, {"hall", needs("balls")}}, {});
        for (auto file = files.begin(); file != files.end(); ++file)
            offer(file.key(), file.value());
    }

    /// Answers whether the template came; if not, the error callback did.
    bool load(const QString& bundle, const QString& asset = "art")
    {
        // Empty means that neither callback has run. The wait therefore ends on a failure as well
        // as on a success, and a failure is not mistaken for an answer still to come.
        std::optional<bool> came;
        assets().startTask(assets().GetAssetBundleByName(
            bundle, asset, [&](const Template&) { came = true; }, [&] { came = false; }));
        waitUntil("an answer about " + bundle, [&] { return came.has_value(); });
        return *came;
    }
    static bool isLoaded(const QString& bundle) { return AssetBundleManager::IsAssetBundleDownloaded(bundle); }

    // The zipped bytes by bundle name. Tests take the expected hashes from here, and can add
    // entries before another publish().
    packer::Files bundles;
};

TEST_F(AssetBundleTest, ASharedDependencyStaysUntilItsLastUserGoes)
{
    signIn();
    ASSERT_TRUE(load("room") && load("hall"));
    EXPECT_EQ(fetches("balls"), 1);

    // Releasing room takes cards with it, as room was its one user, while balls is still held by
    // hall. Unloading hall then removes the last user of balls.
    assets().AddTempAssets("room");
    assets().ReleaseTempAssets();
    EXPECT_FALSE(isLoaded("room") || isLoaded("cards"));
    EXPECT_TRUE(isLoaded("balls"));
    AssetBundleManager::UnloadAssetBundleDirectly("hall");
    EXPECT_FALSE(isLoaded("balls"));
}

TEST_F(AssetBundleTest, TheCacheSparesADownloadUntilItIsCleared)
{
    signIn();
    load("balls");
    // Unloading drops the bundle from use but not from the cache, so the next load succeeds and
    // the count of requests stays at 1.
    AssetBundleManager::UnloadAssetBundleDirectly("balls");
    EXPECT_TRUE(load("balls"));
    EXPECT_EQ(fetches("balls"), 1);
    // The capitals are deliberate: the lookup has to find "balls" whatever the case of the name.
    EXPECT_TRUE(assets().IsMachineBundleDownloaded("BALLS", BundleFormat::hashOf(bundles["balls"])));

    // Unlike an unload, this also discards the cached copy, so the next load makes the second
    // request.
    assets().RemoveAssetBundleByName("balls");
    EXPECT_TRUE(load("balls"));
    EXPECT_EQ(fetches("balls"), 2);
}

TEST_F(AssetBundleTest, ASmallDeviceTakesTheSmallVariant)
{
    // Set before signIn(), because the first call of that shows the managers. With this memory
    // size the plain name album7 leads to album7.sd.
    config.setValue("device.memoryMb", 1024);
    signIn();
    load("album7");
    EXPECT_TRUE(isLoaded("album7.sd"));

    // With hd as the one active variant, album7 has a match and logs nothing. album8 exists as sd
    // alone, so that is taken and logged once. The search text is spelled as it is in the log.
    AssetBundleManager::m_ActiveVariants = {"hd"};
    EXPECT_EQ(AssetBundleManager::RemapVariantName("album7"), "album7.hd");
    EXPECT_EQ(logged("Ambigious"), 0);
    EXPECT_EQ(AssetBundleManager::RemapVariantName("album8"), "album8.sd");
    EXPECT_EQ(logged("Ambigious"), 1);
}

TEST_F(AssetBundleTest, AShippedCopyIsUsedOnlyInTheManifestsVersion)
{
    signIn();
    PredefinedAssetBundle shipped;
    shipped.m_AssetBundleName = "balls";
    shipped.m_VersionHash = BundleFormat::hashOf(bundles["balls"]);
    // The list holds the address of the local object, so the new hash set further down counts
    // without filling the list again.
    assets().m_PredefinedBundles = {&shipped};
    load("balls");
    EXPECT_EQ(logged("bundleBaseDownloadingURL: " + QCoreApplication::applicationDirPath() + "/bundles/balls"), 1);
    EXPECT_EQ(fetches("balls"), 0);

    // The hash now differs from that of the manifest, so the shipped copy is passed over and the
    // host gets its first request.
    shipped.m_VersionHash = BundleFormat::hashOf("an older one");
    EXPECT_TRUE(load("balls"));
    EXPECT_EQ(fetches("balls"), 1);
}

TEST_F(AssetBundleTest, AFailedDownloadIsReportedAndCanBeTriedAgain)
{
    signIn();
    // Three faults hit room itself. The last hits balls, two dependencies down, and must still
    // reach the callback of room.
    for (const char* line : {"file room error 404", "file room malformed", "file room empty", "file balls cut"}) {
        SCOPED_TRACE(line);
        fault(line);
        EXPECT_FALSE(load("room"));
        step(0.1);
        fault("clear");
        EXPECT_TRUE(load("room"));
        // Without this the next round would find cached copies, and its fault would never be met.
        for (const char* name : {"room", "cards", "balls"})
            assets().RemoveAssetBundleByName(name);
    }
}

TEST_F(AssetBundleTest, WhatCannotBeHadEndsInTheErrorCallback)
{
    list("elsewhere", "odr://elsewhere");
    // SetUp has already published the manifest with the hash of the real hall, so these bytes
    // arrive whole but do not match it.
    offer("hall", bundles["balls"]);
    signIn();
    EXPECT_FALSE(load("unlisted"));
    EXPECT_FALSE(load("elsewhere"));
    EXPECT_FALSE(load("balls", "no such asset"));
    EXPECT_FALSE(load("hall")) << "a sound bundle, but not the one that the manifest lists";
}

TEST_F(AssetBundleTest, AFailedManifestHoldsUpNothingAndTheNextSignInMendsIt)
{
    fault("file Android error");
    signIn();
    bool preloaded = false;
    // Both bundles fail without a manifest, which gives the two log lines, yet the callback must
    // come or whoever waits for the preload would hang.
    assets().startTask(assets().LoadPreAsset({"room", "hall"}, [&] { preloaded = true; }));
    waitUntil("the preload", [&] { return preloaded; });
    EXPECT_EQ(logged("down load failed"), 2);

    fault("clear");
    // Raises the login event again but does not show the managers a second time, hence the single
    // manager counted below.
    signIn();
    EXPECT_TRUE(load("room"));
    EXPECT_EQ(Scene::findAllInChildren<AssetBundleManager>(Scene::root()).count(), 1);
}

TEST_F(AssetBundleTest, SpritesComeInTheNearestLanguage)
{
    const QString folder = config.dataPath("game_asset");
    for (const char* name : {"jogar", "play", "logo"})
        Files::write(folder + '/' + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    Files::write(folder + "/index.json", R"({"assets": {"game_asset": {"template": "sprite_set", "properties": {
        "sprites": {"logo": {"picture": "logo"},
                    "button": {"Portuguese": {"picture": "jogar"}, "English": {"picture": "play"}}}}}}})");
    // Joins the packed sprites to the bundles from SetUp. Publishing again is what gets them into
    // the manifest.
    bundles.insert(packer::packFolder(folder, {}).bundles);
    publish();
    signIn();

    QString shown;
    const auto ask = [&](const char* child) {
        SpriteManager::instance->GetSprite(SpriteAssetBundleType::game_asset, child,
                                           [&](const Sprite& sprite) { shown = sprite.name(); });
    };
    ask("logo");
    waitUntil("the logo", [&] { return shown == "logo"; });
    using enum eLocalizationLanguages;
    // Italian has no picture of its own and gets the English one; PortuguesePT gets the Portuguese
    // one.
    for (const auto& [language, name] : {std::pair(Italian, "play"), {PortuguesePT, "jogar"}}) {
        // The language is set before the event is raised, so that listeners find the new value.
        // The bundle is loaded by now, and the check after ask() relies on an answer without a
        // wait.
        Localization::instance().CurrentLanguage = language;
        Events::instance().Raise(UILanguageUpdate());
        ask("button");
        EXPECT_EQ(shown, name);
    }
}

} // namespace
