#pragma once

#include "engine/Engine.h"
#include "engine/bundles/BundleManifest.h"

class AssetBundleDownloadOperation;
class AssetBundleLoadAssetOperation;
class AssetBundleLoadManifestOperation;
class AssetBundleLoadOperation;
class Bundle;

namespace Utility {
/// The name of the manifest's bundle, and the key of this build's asset list.
inline QString GetPlatformName()
{
    return QStringLiteral("Android");
}
} // namespace Utility

/// A bundle in memory, and how many asked for it.
struct LoadedAssetBundle {
    explicit LoadedAssetBundle(std::shared_ptr<Bundle> bundle) : m_AssetBundle(std::move(bundle)) {}

    std::shared_ptr<Bundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    Callbacks<> unload;
};

/// The bundles of the whole run: the manifest, what is loaded, what failed and what is on its way. All of it outlives
/// scene reloads. An object of this class is the driver, which steps the operations in progress.
class AssetBundleManager : public Behaviour {
    Q_OBJECT
public:
    enum class LogMode { All, JustErrors };
    using OverrideBaseDownloadingURLDelegate = std::function<QString(const QString& bundleName)>;

    /// Gives a bundle's whole address.
    static inline OverrideBaseDownloadingURLDelegate overrideBaseDownloadingURL;
    /// In order of preference.
    static inline List<QString> m_ActiveVariants;
    static inline std::optional<BundleManifest> m_AssetBundleManifest;
    static inline LogMode m_LogMode = LogMode::All;

    /// Where the shipped bundles lie inside the app's package.
    static void SetSourceAssetBundleDirectory(const QString& relativePath);
    /// Loads the manifest.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const QString& bundleName,
                                                                         const QString& assetName);
    static QString RemapVariantName(const QString& bundleName);

    /// Null until the bundle and its dependencies are loaded. `error` gets the message of a download that failed.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const QString& bundleName, QString& error);
    static bool IsAssetBundleDownloaded(const QString& bundleName);
    /// It or one of its dependencies is being downloaded.
    static bool IsOnItsWay(const QString& bundleName);
    /// Registers a bundle that the caller opened with `Bundle::fromFile`, unless the name is taken.
    static void AddLoadedAssetBundle(const QString& bundleName, std::shared_ptr<Bundle> bundle);

    /// Unloads the bundle however many asked for it, and releases its dependencies.
    static void UnloadAssetBundleDirectly(const QString& bundleName);
    /// Deletes every cached version.
    static void ClearAssetbundleByName(const QString& bundleName);

protected:
    void onFixedStep() override;

private:
    static void LoadAssetBundle(const QString& bundleName, bool isManifest = false);
    /// Answers true when nothing new had to start.
    static bool LoadAssetBundleInternal(const QString& bundleName, bool isManifest);
    static void startDownload(const QString& bundleName, bool isManifest);
    static void LoadDependencies(const QString& bundleName);
    /// The path of the shipped copy, if that is the version which the manifest lists.
    static QString checkPrefinedForAsset(const QString& bundleName);
    static void finishDownload(const AssetBundleDownloadOperation& download);
    static void UnloadDependencies(const QString& bundleName);
    static void dropBundle(const QString& bundleName, LoadedAssetBundle& bundle);

    static inline QString m_BaseDownloadingURL;
    static inline QHash<QString, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    static inline QHash<QString, QString> m_DownloadingErrors;
    static inline List<QString> m_DownloadingBundles;
    static inline List<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    static inline QHash<QString, List<QString>> m_Dependencies;
    static inline Ref<AssetBundleManager> m_Driver;
};
