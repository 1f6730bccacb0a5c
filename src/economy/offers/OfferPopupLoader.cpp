#include "economy/offers/OfferPopupLoader.h"

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/DownloadManager.h"
#include "engine/bundles/Bundle.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

namespace OfferPopupLoader {

namespace {

void deleteDownload(const QString& fileName)
{
    const QString path = DownloadManager::GetDownloadPath(fileName);
    if (QFile::exists(path))
        QFile::remove(path);
}

/// The bundle as it is held, or opened from the downloaded file and then held; null when neither serves.
std::shared_ptr<Bundle> bundleFor(const QString& key, const QString& fileName, bool& wasHeld)
{
    wasHeld = false;
    if (AssetBundleManager::IsAssetBundleDownloaded(key)) {
        QString error;
        const std::shared_ptr<LoadedAssetBundle> held = AssetBundleManager::GetLoadedAssetBundle(key, error);
        if (held && error.isEmpty()) {
            wasHeld = true;
            return held->m_AssetBundle;
        }
        deleteDownload(fileName);
    }
    const std::shared_ptr<Bundle> opened = Bundle::fromFile(DownloadManager::GetDownloadPath(fileName));
    if (!opened)
        return nullptr;
    AssetBundleManager::AddLoadedAssetBundle(key, opened);
    AssetManager::instance->AddTempAssets(key);
    return opened;
}

Task load(QString fileName, QString templateName, QString popupName, HandOver handOver)
{
    // Opening a bundle and dressing a template take no more than the frame, so the popup is queued at once, in the
    // order of its opener's call among the other offers. The spinner covers that frame and is taken down once.
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);

    bool wasHeld = false;
    const std::shared_ptr<Bundle> bundle = bundleFor(bundleKey(fileName), fileName, wasHeld);
    if (!bundle) {
        Log::message("failed to load assetbundle" + fileName);
        deleteDownload(fileName);
        co_return;
    }
    const Template popup = bundle->loadTemplate(templateName);
    if (!popup) {
        if (wasHeld) {
            Log::error("failed to load gameobject from bundle" + fileName);
        } else {
            Log::message("failed to load gameobject from bundle" + fileName);
            deleteDownload(fileName);
        }
        co_return;
    }
    PopupManager& popups = *PopupManager::GetInstance();
    if (popups.HasPopup(popupName))
        co_return;
    if (BasicPopup* shown = popups.ShowPopup(popup, true, popupName); shown && handOver)
        handOver(shown);
}

} // namespace

QString bundleKey(const QString& fileName)
{
    const qsizetype cut = fileName.indexOf("_android");
    return cut < 0 ? fileName : fileName.left(cut);
}

void open(const QString& fileName, const QString& templateName, const QString& popupName, HandOver handOver)
{
    const Ref<AssetManager> assets = AssetManager::instance;
    if (!assets)
        return;
    assets->startTask(load(fileName, templateName, popupName, std::move(handOver)));
}

} // namespace OfferPopupLoader
