/*
 * Carries out the steps of downloads and asset loads that AssetBundleManager drives through Update
 * until it answers false. A download ends with either a bundle or an error. An asset load asks the
 * manager for its bundle at each step, and ends when the bundle and its dependencies are in or
 * when an error is known. The manifest's load differs only in where its result goes and what it
 * logs.
 */
#include "core/assets/AssetBundleLoadOperation.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/bundles/Bundle.h"

Wait AssetBundleLoadOperation::finished() const
{
    // The captured pointer keeps the operation alive for the waiter after the manager has dropped
    // it. The operation must already be owned by a shared_ptr.
    return Wait::until([operation = shared_from_this()] { return operation->IsDone(); });
}

bool AssetBundleDownloadOperation::Update()
{
    if (!done && downloadIsDone()) {
        FinishDownload();
        // Set last, so whoever sees IsDone finds the bundle or the error in place.
        done = true;
    }
    return !done;
}

AssetBundleDownloadFromWebOperation::AssetBundleDownloadFromWebOperation(QString bundleName, BundleRequest request,
                                                                         QString url)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_Request(std::move(request)), m_Url(std::move(url))
{
}

void AssetBundleDownloadFromWebOperation::FinishDownload()
{
    const BundleRequest::Outcome outcome = m_Request.finish();
    error = outcome.error;
    if (!error.isEmpty())
        Log::error("donwnlaod file: " + assetBundleName + ", error: " + error);
    else if (!outcome.bundle)
        error = assetBundleName + " is not a valid asset bundle.";
    else
        assetBundle = std::make_shared<LoadedAssetBundle>(outcome.bundle);
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(QString bundleName, QString assetName)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName))
{
}

bool AssetBundleLoadAssetOperationFull::Update()
{
    if (IsDone())
        return false;
    // Null with an empty error means still waiting; the call clears and refills m_DownloadingError
    // every time.
    if (const auto loaded = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError)) {
        m_IsLoaded = true;
        loadFrom(*loaded->m_AssetBundle);
        return false;
    }
    // Such as one that was unloaded since it was asked for: waiting would never end.
    if (m_DownloadingError.isEmpty() && !AssetBundleManager::IsOnItsWay(m_AssetBundleName))
        m_DownloadingError = "The bundle is neither loaded nor on its way";
    if (!m_DownloadingError.isEmpty())
        reportError();
    return !IsDone();
}

void AssetBundleLoadAssetOperationFull::loadFrom(Bundle& bundle)
{
    m_Asset = bundle.loadTemplate(m_AssetName);
}

void AssetBundleLoadAssetOperationFull::reportError() const
{
    Log::error("bundle name: " + m_AssetBundleName + ", error: " + m_DownloadingError);
}

void AssetBundleLoadManifestOperation::loadFrom(Bundle& bundle)
{
    // From here on the manager can resolve variants, hashes and dependencies.
    AssetBundleManager::m_AssetBundleManifest = BundleManifest::from(bundle.loadData(m_AssetName));
}

void AssetBundleLoadManifestOperation::reportError() const
{
    Log::error("AndroidManifest download failed: " + m_DownloadingError);
    AssetBundleLoadAssetOperationFull::reportError();
}
