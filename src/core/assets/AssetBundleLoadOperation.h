// The work that `AssetBundleManager` steps: downloading a bundle, and loading an asset from one.
#pragma once

#include "engine/bundles/BundleRequest.h"
#include "engine/scene/Template.h"

struct LoadedAssetBundle;

class AssetBundleLoadOperation : public std::enable_shared_from_this<AssetBundleLoadOperation> {
public:
    virtual ~AssetBundleLoadOperation() = default;

    /// Answers whether it wants another step.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;
    Wait finished() const;
};

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownloadOperation(QString bundleName) : assetBundleName(std::move(bundleName)) {}

    bool Update() override;
    bool IsDone() const override { return done; }
    virtual QString GetSourceURL() const = 0;

    const QString assetBundleName;
    std::shared_ptr<LoadedAssetBundle> assetBundle;
    QString error;

protected:
    virtual bool downloadIsDone() const = 0;
    /// Sets `assetBundle` or `error`.
    virtual void FinishDownload() = 0;

private:
    bool done = false;
};

class AssetBundleDownloadFromWebOperation : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadFromWebOperation(QString bundleName, BundleRequest request, QString url);

    float Progress() const override { return m_Request.progress(); }
    QString GetSourceURL() const override { return m_Url; }

private:
    bool downloadIsDone() const override { return m_Request.isDone(); }
    void FinishDownload() override;

    BundleRequest m_Request;
    QString m_Url;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// None until it is done, and after a failure.
    virtual Template GetAsset() const = 0;
};

/// Waits for a bundle and its dependencies, and then loads one template from it.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(QString bundleName, QString assetName);

    bool Update() override;
    bool IsDone() const override { return m_IsLoaded || !m_DownloadingError.isEmpty(); }
    float Progress() const override { return IsDone() ? 1 : 0; }
    Template GetAsset() const override { return m_Asset; }

protected:
    virtual void loadFrom(Bundle& bundle);
    virtual void reportError() const;

    const QString m_AssetBundleName;
    const QString m_AssetName;
    QString m_DownloadingError;

private:
    bool m_IsLoaded = false;
    Template m_Asset;
};

/// Hands the manifest to `AssetBundleManager`.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

private:
    void loadFrom(Bundle& bundle) override;
    void reportError() const override;
};
