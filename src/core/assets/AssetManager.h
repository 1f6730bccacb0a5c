#pragma once

#include "engine/Engine.h"

class LoyaltyIconConfig;

/// A bundle that is shipped with the app, and the content hash of that copy.
class PredefinedAssetBundle : public QObject {
    Q_OBJECT
public:
    WIRED(QString, m_AssetBundleName);
    WIRED(QString, m_VersionHash);
};

/// Hands out templates from asset bundles, and keeps those that were preloaded at sign-in. The caller runs the tasks:
///
///     startTask(AssetManager::instance->GetAssetBundleByName(name, name, [this](Template art) { show(art); }));
///
/// Read a template's values through `Template::prototype`. The scene makes it from `GameAssets.qml`.
class AssetManager : public Behaviour {
    Q_OBJECT
public:
    using OnTemplate = std::function<void(const Template&)>;

    static inline Ref<AssetManager> instance;
    static AssetManager* GetInstance() { return instance; }

    WIRED(List<Template>, m_PreloadedAssets);
    WIRED(List<PredefinedAssetBundle*>, m_PredefinedBundles);
    WIRED_OPTIONAL(LoyaltyIconConfig*, m_LoyaltyIcons);
    /// The one active quality variant, "sd" or "hd".
    List<QString> CurrentVariants;

    /// The manifest has loaded, or has failed to.
    bool IsReady() const { return m_Ready; }
    /// Empty when the download list has no such name.
    static QString getURLForBundleName(const QString& bundleName);

    /// Queues the names as one package of the file downloader.
    void LoadAsset(const List<QString>& names, Action onComplete);
    /// Loads each name, as bundle and asset, into the preloaded templates; completes even when some fail.
    Task LoadPreAsset(List<QString> names, Action onComplete);
    Template GetPreloadedAsset(const QString& name) const;

    /// Calls nothing when the template cannot be had.
    Task GetAssetBundleByName(QString bundleName, QString assetName, OnTemplate onComplete);
    /// Waits for the manifest. `onError` may be empty.
    Task GetAssetBundleByName(QString bundleName, QString assetName, OnTemplate onComplete, Action onError);
    /// Tries the built-in template `path` first, then the bundle. It runs on this manager, so pass callbacks `guarded`.
    void LoadAssetAsync(const QString& bundleName, const QString& path, const QString& templateName,
                        OnTemplate onComplete, Action onError);

    bool BankAssetBundleDownloaded() const;
    bool IsMachineBundleDownloaded(const QString& referenceName, const QString& hash) const;
    void ClearAssetBundleCache(const QString& bundleName);
    void RemoveAssetBundleByName(const QString& bundleName);
    Sprite GetLoyaltyIcon(int level) const;

    /// Notes a popup's bundle, to be unloaded by `ReleaseTempAssets`.
    void AddTempAssets(const QString& bundleName) { m_TempAssets.push_back(bundleName); }
    void ReleaseTempAssets();

protected:
    void onCreate() override { instance = this; }
    void onStart() override;

private:
    TaskHandle preload(const QString& name);
    Task loadManifest();
    Task loadBuiltInOrBundled(QString bundleName, QString path, QString templateName, OnTemplate onComplete,
                              Action onError);
    /// Leaves `loaded` none when it fails.
    static Task loadFromBundle(Ref<AssetManager> manager, QString bundleName, QString assetName, Template& loaded);

    bool m_Ready = false;
    List<QString> m_TempAssets;
};
