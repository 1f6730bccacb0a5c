/*
 * Loads asset bundles with their dependencies, counts the references to them and unloads them.
 * Initialize comes first: it creates the object whose onFixedStep drives the work and requests the
 * manifest, without which other bundles are refused. LoadAssetAsync resolves the variant, queues
 * the downloads that are needed and then an operation that waits for them. onFixedStep steps that
 * shared queue and files each finished download under loaded bundles or errors, where the waiting
 * operations look.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/AssetBundleLoadOperation.h"
#include "core/assets/AssetManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/CoreEvents.h"
#include "core/storage/Storage.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleFormat.h"

#include <QCoreApplication>

namespace {

const QString k_LogPrefix = "[AssetBundleManager] ";
const QString k_NoManifest = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

void logInfo(const QString& text)
{
    QA::Log(k_LogPrefix + text);
}

void logWarning(const QString& text)
{
    if (AssetBundleManager::m_LogMode == AssetBundleManager::LogMode::All)
        Log::warning(k_LogPrefix + text);
}

void logError(const QString& text)
{
    Log::error(k_LogPrefix + text);
}

} // namespace

void AssetBundleManager::SetSourceAssetBundleDirectory(const QString& relativePath)
{
    m_BaseDownloadingURL = QCoreApplication::applicationDirPath() + "/bundles/" + relativePath;
    if (!m_BaseDownloadingURL.endsWith('/'))
        m_BaseDownloadingURL += '/';
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize()
{
    // Created once and kept across scene loads; a repeated call only requests the manifest again.
    if (!m_Driver) {
        QQuickItem* object = Scene::createObject("AssetBundleManager");
        Scene::keepAcrossLoads(object);
        m_Driver = Scene::add<AssetBundleManager>(object);
    }
    const QString platform = Utility::GetPlatformName();
    LoadAssetBundle(platform, true);
    const auto operation = std::make_shared<AssetBundleLoadManifestOperation>(platform, BundleFormat::k_ManifestAsset);
    // Queued behind its download, so it can pick the bundle up in the very step in which the
    // download ends.
    m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const QString& bundleName,
                                                                                  const QString& assetName)
{
    logInfo("Loading " + assetName + " from " + bundleName + " bundle");
    const QString variant = RemapVariantName(bundleName);
    LoadAssetBundle(variant);
    const auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(variant, assetName);
    m_InProgressOperations.push_back(operation);
    return operation;
}

QString AssetBundleManager::RemapVariantName(const QString& bundleName)
{
    if (!m_AssetBundleManifest)
        return bundleName;
    List<QString> variants = m_AssetBundleManifest->bundlesWithVariant();
    // Only the part before the first dot is compared: "ui" matches "ui.hd" and "ui.sd".
    variants.removeIf([&](const QString& name) { return name.section('.', 0, 0) != bundleName.section('.', 0, 0); });
    if (variants.empty())
        return bundleName;

    // The order of m_ActiveVariants is the priority: with "sd" before "hd", "ui" becomes "ui.sd"
    // if both exist.
    for (const QString& active : m_ActiveVariants) {
        const QString match =
            variants.firstWhere([&](const QString& name) { return name.section('.', 1, 1) == active; });
        if (!match.isEmpty())
            return match;
    }
    logWarning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
               variants.front());
    return variants.front();
}

void AssetBundleManager::LoadAssetBundle(const QString& bundleName, bool isManifest)
{
    logInfo(QString("Loading Asset Bundle ") + (isManifest ? "Manifest: " : ": ") + bundleName);
    if (!isManifest && !m_AssetBundleManifest)
        return logError(k_NoManifest + "  " + bundleName);

    // An attempt that failed has counted its dependencies already; only those that failed too start again.
    const bool isRetry = m_DownloadingErrors.contains(bundleName) && m_Dependencies.contains(bundleName);
    if (!LoadAssetBundleInternal(bundleName, isManifest) && !isManifest && !isRetry)
        LoadDependencies(bundleName);
    for (const QString& dependency : m_Dependencies.value(bundleName)) {
        if (m_DownloadingErrors.contains(dependency))
            LoadAssetBundleInternal(dependency, false);
    }
}

// Answers true if no download had to be started, which tells LoadAssetBundle to leave the
// dependencies alone.
bool AssetBundleManager::LoadAssetBundleInternal(const QString& bundleName, bool isManifest)
{
    if (const auto loaded = m_LoadedAssetBundles.value(bundleName)) {
        ++loaded->m_ReferencedCount;
        return true;
    }
    if (m_DownloadingBundles.contains(bundleName))
        return true;
    startDownload(bundleName, isManifest);
    return false;
}

// A missing or unsupported address makes a request that has failed, so the caller hears of it like of any other.
void AssetBundleManager::startDownload(const QString& bundleName, bool isManifest)
{
    // The address is chosen in this order: a current shipped copy, the manifest's own address for
    // the manifest, the override if one is set, and then the base address.
    QString address = checkPrefinedForAsset(bundleName);
    const bool isShipped = !address.isEmpty();
    if (!isShipped && isManifest)
        address = Storage::GetInstance().AssetBundleManifestURL();
    else if (!isShipped)
        address = overrideBaseDownloadingURL ? overrideBaseDownloadingURL(bundleName) : m_BaseDownloadingURL;
    Log::message("bundleBaseDownloadingURL: " + address);

    // The hashes come from the manifest, so the manifest's own bundle is requested without one.
    const QString hash = isManifest ? QString() : m_AssetBundleManifest->hashOf(bundleName);
    BundleRequest request =
        isShipped ? BundleRequest::fromFile(address) : BundleRequest::fromHost(address, bundleName, hash);
    m_InProgressOperations.push_back(
        std::make_shared<AssetBundleDownloadFromWebOperation>(bundleName, std::move(request), address));
    m_DownloadingBundles.push_back(bundleName);
    // An error left from an earlier attempt would end the operations waiting for this one at once.
    m_DownloadingErrors.remove(bundleName);
}

QString AssetBundleManager::checkPrefinedForAsset(const QString& bundleName)
{
    if (!AssetManager::instance || !m_AssetBundleManifest)
        return {};
    const Ref<PredefinedAssetBundle> shipped = AssetManager::instance->m_PredefinedBundles.firstWhere(
        [&](const Ref<PredefinedAssetBundle>& each) { return each->m_AssetBundleName == bundleName; });
    // A shipped copy counts only while its hash equals the manifest's; once the manifest lists a
    // newer one, the bundle comes from the host.
    const bool isCurrent = shipped && shipped->m_VersionHash == m_AssetBundleManifest->hashOf(bundleName);
    return isCurrent ? m_BaseDownloadingURL + bundleName : QString();
}

void AssetBundleManager::LoadDependencies(const QString& bundleName)
{
    if (m_Dependencies.contains(bundleName))
        return Log::write(
            {Log::Level::Exception, "An item with the same key has already been added Key:" + bundleName});
    List<QString> dependencies = m_AssetBundleManifest->allDependencies(bundleName);
    if (dependencies.empty())
        return;
    // Stored under the resolved names, because the loaded bundles and errors are looked up by
    // those.
    std::ranges::transform(dependencies, dependencies.begin(), RemapVariantName);
    m_Dependencies.insert(bundleName, dependencies);
    // This call does not look up a dependency's own dependencies, so the list has to contain the
    // indirect ones as well.
    for (const QString& dependency : dependencies)
        LoadAssetBundleInternal(dependency, false);
}

void AssetBundleManager::onFixedStep()
{
    // By index, since a listener may start more.
    for (int index = 0; index < m_InProgressOperations.count();) {
        // This copy keeps the operation, and the raw download pointer below, valid after removeAt.
        const std::shared_ptr<AssetBundleLoadOperation> operation = m_InProgressOperations[index];
        const auto* download = dynamic_cast<AssetBundleDownloadOperation*>(operation.get());
        if (download) {
            const AssetBundleLoadProgressEvent progress{{"progress", download->Progress()},
                                                        {"name", download->assetBundleName}};
            shielded([&] { Events::instance().Raise(progress); });
        }
        if (operation->Update()) {
            ++index;
            continue;
        }
        // The index stays, as the next operation has moved into this place.
        m_InProgressOperations.removeAt(index);
        if (download)
            finishDownload(*download);
    }
}

void AssetBundleManager::finishDownload(const AssetBundleDownloadOperation& download)
{
    const QString& name = download.assetBundleName;
    // Done on failure too, otherwise a later request would take the bundle to be still on its way.
    m_DownloadingBundles.removeOne(name);
    // A bundle that was added by other means during the download is kept, and the downloaded one
    // is ignored.
    if (IsAssetBundleDownloaded(name))
        return;
    if (download.error.isEmpty())
        m_LoadedAssetBundles.insert(name, download.assetBundle);
    else
        m_DownloadingErrors.insert(
            name,
            QString("Failed downloading bundle %1 from %2: %3").arg(name, download.GetSourceURL(), download.error));
}

// Gives the bundle only when it and all its recorded dependencies are loaded. If "ui" is in but
// its dependency "shared" is still downloading, the answer is null with an empty error; if
// "shared" failed, its error is passed on.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const QString& bundleName, QString& error)
{
    error.clear();
    List<QString> needed{bundleName};
    needed.append(m_Dependencies.value(bundleName));
    for (const QString& name : needed) {
        error = m_DownloadingErrors.value(name);
        if (!error.isEmpty() || !IsAssetBundleDownloaded(name))
            return nullptr;
    }
    return m_LoadedAssetBundles.value(bundleName);
}

bool AssetBundleManager::IsAssetBundleDownloaded(const QString& bundleName)
{
    return m_LoadedAssetBundles.contains(bundleName);
}

// Dependencies count too: the bundle itself may be loaded while one of them is still downloading.
bool AssetBundleManager::IsOnItsWay(const QString& bundleName)
{
    const List<QString> dependencies = m_Dependencies.value(bundleName);
    return std::ranges::any_of(m_DownloadingBundles,
                               [&](const QString& name) { return name == bundleName || dependencies.contains(name); });
}

void AssetBundleManager::AddLoadedAssetBundle(const QString& bundleName, std::shared_ptr<Bundle> bundle)
{
    if (!bundle || IsAssetBundleDownloaded(bundleName))
        return;
    m_LoadedAssetBundles.insert(bundleName, std::make_shared<LoadedAssetBundle>(std::move(bundle)));
    // Operations waiting for this name would otherwise still end with the old error.
    m_DownloadingErrors.remove(bundleName);
}

// Drops the named bundle whatever its reference count; only its dependencies are counted down.
void AssetBundleManager::UnloadAssetBundleDirectly(const QString& bundleName)
{
    const QString variant = RemapVariantName(bundleName);
    QString error;
    if (const auto loaded = GetLoadedAssetBundle(variant, error))
        dropBundle(variant, *loaded);
    UnloadDependencies(variant);
}

void AssetBundleManager::UnloadDependencies(const QString& bundleName)
{
    // Taking the list out lets a later load record and count the dependencies afresh.
    for (const QString& dependency : m_Dependencies.take(bundleName)) {
        QString error;
        const auto loaded = GetLoadedAssetBundle(dependency, error);
        // A dependency with a count of 2 goes to 1 and stays for its other user; from 1 it goes to
        // 0 and is dropped.
        if (loaded && --loaded->m_ReferencedCount == 0)
            dropBundle(dependency, *loaded);
    }
}

// The caller must hold its own shared_ptr to the bundle, since removing the map's entry could
// otherwise destroy it before the last unload call.
void AssetBundleManager::dropBundle(const QString& bundleName, LoadedAssetBundle& bundle)
{
    bundle.m_ReferencedCount = 0;
    bundle.m_AssetBundle->unload();
    m_LoadedAssetBundles.remove(bundleName);
    bundle.unload();
    logInfo(bundleName + " has been unloaded successfully");
}

// Clears the cached copies only; a bundle already in m_LoadedAssetBundles stays there.
void AssetBundleManager::ClearAssetbundleByName(const QString& bundleName)
{
    const Value outcome = BundleCache::removeAll(bundleName);
    Log::message("ClearAllCachedVersionsByBundleName : " + bundleName + ", result: " + outcome.text());
}

#include "moc_AssetBundleManager.cpp"
