/*
 * Serves templates out of asset bundles, by way of a manifest that is loaded at each sign-in. A
 * request looks among the preloaded templates first, then asks `AssetBundleManager` for the bundle
 * and hands the result to a callback. The manifest and the loaded bundles are static there, while
 * readiness and the preloaded list belong to this object. Tasks run by callers therefore hold a
 * `Ref` to the manager across their waits. The remaining methods answer questions about the cache
 * and drop bundles from memory or disk.
 */
#include "core/assets/AssetManager.h"

#include "backend/SocialImpl.h"
#include "backend/contents/BankVO.h"
#include "core/assets/AssetBundleLoadOperation.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetDescription.h"
#include "core/assets/DownloadManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyIconConfig.h"
#include "engine/bundles/BundleCache.h"
#include "platform/Device.h"

REGISTER_QML_TYPE(PredefinedAssetBundle)
REGISTER_QML_TYPE(AssetManager)

namespace {

constexpr int k_MostMemoryForSdMb = 1024;

// The tasks run on their callers, and so can outlive the manager.
Wait untilReady(const Ref<AssetManager>& manager)
{
    return Wait::until([manager] { return manager && manager->IsReady(); });
}

// Weaker than `untilReady`: a manifest kept from before a scene reload is enough, even while this
// manager is not ready yet. A failed load ends the wait too, so callers must test the manifest
// afterwards.
Wait untilManifestOrFailure(const Ref<AssetManager>& manager)
{
    return Wait::until(
        [manager] { return AssetBundleManager::m_AssetBundleManifest || (manager && manager->IsReady()); });
}

} // namespace

void AssetManager::onStart()
{
    const int memoryMb = Platform::get<Device>().systemMemoryMb();
    Log::message("Device Memory Size: " + QString::number(memoryMb));
    // The limit itself counts as small: 1024 MB gives "sd", 1025 MB gives "hd".
    CurrentVariants = {memoryMb <= k_MostMemoryForSdMb ? "sd" : "hd"};
    Events::instance().AddListener<SocialLoginEvent>(this, [this] { startTask(loadManifest()); });
}

Task AssetManager::loadManifest()
{
    // These are static settings of `AssetBundleManager`, so they are in place before `Initialize`
    // starts the load.
    AssetBundleManager::overrideBaseDownloadingURL = getURLForBundleName;
    AssetBundleManager::SetSourceAssetBundleDirectory({});
    AssetBundleManager::m_ActiveVariants = CurrentVariants;
    // After a manifest that failed, callers wait for this new attempt.
    m_Ready = m_Ready && AssetBundleManager::m_AssetBundleManifest;
    const auto operation = AssetBundleManager::Initialize();
    co_await operation->finished();
    // Set after a failure as well, or the waiting tasks would never go on. Only
    // `m_AssetBundleManifest` tells whether the load succeeded.
    m_Ready = true;
}

QString AssetManager::getURLForBundleName(const QString& bundleName)
{
    const AssetDescription* asset = Storage::GetInstance().FindDownloadAsset(bundleName);
    return asset ? asset->URL : QString();
}

void AssetManager::LoadAsset(const List<QString>& names, Action onComplete)
{
    DownloadManager::Download(names, std::move(onComplete));
}

Task AssetManager::LoadPreAsset(List<QString> names, Action onComplete)
{
    const Ref<AssetManager> self = this;
    // This wait ends only while the manager exists, so the `preload` calls below have a live
    // object.
    co_await untilReady(self);
    List<TaskHandle> loads;
    for (const QString& name : names)
        loads.push_back(preload(name));
    // Looked at again at the end of each frame, so that the frame in which the last load ends also goes on from here,
    // rather than the next: the loads are tasks that come after this one.
    while (std::ranges::any_of(loads, &TaskHandle::isRunning))
        co_await Wait::endOfFrame();
    if (onComplete)
        onComplete();
}

// The load is started on the manager itself rather than on the caller, which is why the callback
// can capture `this`. A failure is only logged and the task still ends, so one bad name does not
// hold up `LoadPreAsset`.
TaskHandle AssetManager::preload(const QString& name)
{
    return startTask(GetAssetBundleByName(
        name, name, [this](const Template& loaded) { m_PreloadedAssets.push_back(loaded); },
        [name] { Log::error("down load failed: " + name); }));
}

Template AssetManager::GetPreloadedAsset(const QString& name) const
{
    return m_PreloadedAssets.firstWhere([&](const Template& each) { return each && each.name() == name; });
}

// Does not wait for a manifest: while there is none, `loaded` stays none and the callback is
// skipped. The names are taken by value because a reference could dangle once the coroutine
// suspends.
Task AssetManager::GetAssetBundleByName(QString bundleName, QString assetName, OnTemplate onComplete)
{
    const Ref<AssetManager> self = this;
    Template loaded = GetPreloadedAsset(assetName);
    if (!loaded && AssetBundleManager::m_AssetBundleManifest)
        co_await loadFromBundle(self, bundleName, assetName, loaded);
    if (loaded && onComplete)
        onComplete(loaded);
}

Task AssetManager::GetAssetBundleByName(QString bundleName, QString assetName, OnTemplate onComplete, Action onError)
{
    const Ref<AssetManager> self = this;
    // Looked up before the wait, because afterwards the manager may be gone; from then on only
    // `self`, the task's own values and static members are used.
    Template loaded = GetPreloadedAsset(assetName);
    co_await untilManifestOrFailure(self);
    if (!loaded && AssetBundleManager::m_AssetBundleManifest) {
        Log::message("asset name: " + bundleName);
        co_await loadFromBundle(self, bundleName, assetName, loaded);
    }
    if (loaded && onComplete)
        onComplete(loaded);
    else if (!loaded && onError)
        onError();
}

// `loaded` refers to a local of the awaiting coroutine, so await this task there and do not start
// it on its own.
Task AssetManager::loadFromBundle(Ref<AssetManager> manager, QString bundleName, QString assetName, Template& loaded)
{
    // The time logged includes the wait for the manager to become ready.
    const double start = Time::realNow();
    co_await untilReady(manager);
    const auto operation = AssetBundleManager::LoadAssetAsync(bundleName, assetName);
    co_await operation->finished();
    loaded = operation->GetAsset();
    const Value seconds = static_cast<float>(Time::realNow() - start);
    QA::Log(assetName + (loaded ? " was" : " was not") + " loaded successfully in " + seconds.text() + " seconds");
}

void AssetManager::LoadAssetAsync(const QString& bundleName, const QString& path, const QString& templateName,
                                  OnTemplate onComplete, Action onError)
{
    startTask(loadBuiltInOrBundled(bundleName, path, templateName, std::move(onComplete), std::move(onError)));
}

Task AssetManager::loadBuiltInOrBundled(QString bundleName, QString path, QString templateName, OnTemplate onComplete,
                                        Action onError)
{
    Log::message("Loading Asset: " + path);
    // Keeps the callbacks from running inside the `LoadAssetAsync` call, even when the template is
    // built in.
    co_await Wait::nextFrame();
    const Template builtIn = Template::find(path);
    if (builtIn) {
        if (onComplete)
            onComplete(builtIn);
    } else if (!bundleName.isEmpty()) {
        // Only the bundle name is lowered. The template name goes on as given, and is also what
        // the preloaded templates are searched for.
        co_await GetAssetBundleByName(bundleName.toLower(), templateName, onComplete, onError);
    } else if (onError) {
        onError();
    }
}

bool AssetManager::BankAssetBundleDownloaded() const
{
    return AssetBundleManager::IsAssetBundleDownloaded(SocialEngine::backend().BankVO()->Name);
}

// Asks the disk cache, not the loaded bundles. The hash is compared without regard to case, so
// "AB12" matches a cached "ab12"; with no cached version the answer is false.
bool AssetManager::IsMachineBundleDownloaded(const QString& referenceName, const QString& hash) const
{
    for (const QString& version : BundleCache::versions(referenceName.toLower())) {
        Log::message("found hash: " + version);
        if (version.compare(hash, Qt::CaseInsensitive) == 0) {
            Log::message("Bundle: " + referenceName + " with hash:" + version + " is cached.");
            return true;
        }
    }
    return false;
}

void AssetManager::ClearAssetBundleCache(const QString& bundleName)
{
    for (const QString& version : BundleCache::versions(bundleName)) {
        Log::message("deleted cache: " + version);
        BundleCache::remove(bundleName, version);
    }
}

void AssetManager::RemoveAssetBundleByName(const QString& bundleName)
{
    AssetBundleManager::UnloadAssetBundleDirectly(bundleName);
    AssetBundleManager::ClearAssetbundleByName(bundleName);
}

Sprite AssetManager::GetLoyaltyIcon(int level) const
{
    return m_LoyaltyIcons ? m_LoyaltyIcons->iconOf(level) : Sprite();
}

void AssetManager::ReleaseTempAssets()
{
    // The list is emptied before the first unload, so a second call does not unload the same names
    // again.
    for (const QString& name : std::exchange(m_TempAssets, {}))
        AssetBundleManager::UnloadAssetBundleDirectly(name);
}

#include "moc_AssetManager.cpp"
