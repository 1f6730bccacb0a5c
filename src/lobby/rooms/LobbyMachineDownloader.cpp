/*
 * Fetches a room's asset bundle from its lobby tile and shows how far it has come. The controller
 * decides on start whether a download is needed, asks for the file size on a tap, then loads the
 * bundle and unloads it from memory. Progress reaches the view through a shared event, matched by
 * bundle name, and the view moves its shown value towards the reported one frame by frame. The
 * record must be set through ConfigueDownloader before the controller starts.
 */
#include "lobby/rooms/LobbyMachineDownloader.h"

#include "core/assets/AssetBundleLoadOperation.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/DownloadManager.h"
#include "core/events/CoreEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "lobby/model/LobbyButtonVO.h"
#include "ui/dialogs/ComPopupUtils.h"

namespace Lobby {

REGISTER_QML_TYPE(LobbyMachineDownloaderView)
REGISTER_QML_TYPE(LobbyMachineDownloaderController)

namespace {

constexpr float k_WaveSpeed = 400;
constexpr qreal k_WaveEnd = -1957;
constexpr qreal k_WaveStart = -500;
// Added once per frame and not scaled by time, so filling the bar from 0 to 1 takes about 100
// frames however fast the download is.
constexpr float k_ShownStep = 0.01f;
constexpr double k_HideDelay = 0.2;

} // namespace

void LobbyMachineDownloaderView::onCreate()
{
    // Inactive items are searched too, so a button that starts hidden is found; the controller
    // later hooks its onClick.
    if (!m_ButtonDownload)
        m_ButtonDownload = findInChildren<Button>(Scene::Search::WithInactive);
}

void LobbyMachineDownloaderView::ShowDownloaderUI()
{
    isDownloading = false;
    m_Progress = 0;
    displayValue = 0;
    setActive(true);
    Scene::setActive(m_ButtonDownload, true);
    Scene::setActive(m_ProgressBar, false);
}

void LobbyMachineDownloaderView::HideDownloaderUI()
{
    setActive(false);
}

void LobbyMachineDownloaderView::ShowFileZie(qint64 size)
{
    Scene::setActive(m_ButtonDownload, false);
    Scene::setActive(m_ProgressBar, true);
    m_FileSize = size;
    UpdateFileSizeText();
}

void LobbyMachineDownloaderView::UpdateProgress(float progress)
{
    isDownloading = true;
    Scene::setActive(m_ButtonDownload, false);
    Scene::setActive(m_ProgressBar, true);
    m_Progress = progress;
}

void LobbyMachineDownloaderView::UpdateFileSizeText()
{
    m_ProgressSlider->setValue(displayValue);
    // A last step can take displayValue past 1, which would make the product negative, hence the
    // floor of 0. With 8388608 bytes and a displayValue of 0.25, 6291456 bytes remain and the
    // label reads 6.00.
    const auto remaining =
        std::max<qint64>(static_cast<qint64>((1 - displayValue) * static_cast<float>(m_FileSize)), 0);
    // Always with both decimals, so that the count runs down to 0.00 without jumping in width.
    constexpr double bytesPerMegabyte = 1024 * 1024;
    m_TextFileSize->setText(QString::number(static_cast<double>(remaining) / bytesPerMegabyte, 'f', 2));
}

void LobbyMachineDownloaderView::onFrame()
{
    // The wave moves left from -500 until it has reached -1957, then jumps back: 1457 units at 400
    // a second, a loop of about 3.6 seconds.
    if (m_WaveBar->x() > k_WaveEnd)
        m_WaveBar->setX(m_WaveBar->x() - k_WaveSpeed * Time::delta());
    else
        m_WaveBar->setX(k_WaveStart);
    if (isDownloading && displayValue < m_Progress) {
        displayValue += k_ShownStep;
        UpdateFileSizeText();
    }
    // The finished download alone does not hide the view; the shown bar has to catch up first.
    if (isComplete && displayValue >= 1)
        setActive(false);
}

QString LobbyMachineDownloaderController::bundleName() const
{
    return m_ButtonVO->ReferenceID.toLower();
}

void LobbyMachineDownloaderController::onStart()
{
    if (SocialEngine::instance->IsViewTemplateExist(m_ButtonVO->ReferenceID))
        return m_View->HideDownloaderUI();
    if (const AssetDescription* asset = Storage::GetInstance().FindDownloadAsset(bundleName()))
        m_AssetToDownload = *asset;
    if (m_AssetToDownload) {
        const QString name = m_AssetToDownload->Name.toLower();
        QString hash = m_AssetToDownload->Hash;
        // A stored description without a hash takes it from the manifest; if both have none, the
        // bundle counts as not downloaded.
        if (hash.isEmpty() && AssetBundleManager::m_AssetBundleManifest)
            hash = AssetBundleManager::m_AssetBundleManifest->hashOf(name);
        if (!hash.isEmpty() && AssetManager::instance->IsMachineBundleDownloaded(name, hash)) {
            m_View->HideDownloaderUI();
        } else {
            AssetManager::instance->ClearAssetBundleCache(name);
            m_View->ShowDownloaderUI();
        }
    } else {
        m_View->ShowDownloaderUI();
    }
    Events::instance().AddListener(this, &LobbyMachineDownloaderController::onProgress);
    m_View->m_ButtonDownload->onClick.add(this, &LobbyMachineDownloaderController::onTap);
}

void LobbyMachineDownloaderController::onTap()
{
    // The first tap finds false and goes on; later ones find true and stop here until onFailure
    // clears the flag.
    if (std::exchange(isClicked, true))
        return;
    const QString url = AssetManager::getURLForBundleName(bundleName());
    startTask(DownloadManager::GetFileSize(url, guarded(this, [this](qint64 size) { onSize(size); })));
}

void LobbyMachineDownloaderController::onSize(qint64 size)
{
    if (size <= 0)
        return onFailure();
    m_View->ShowFileZie(size);
    startTask(download());
}

// Into the bundle store, checked against the manifest's hash, as the room's view will ask for it.
Task LobbyMachineDownloaderController::download()
{
    const QString name = bundleName();
    if (!AssetBundleManager::m_AssetBundleManifest) {
        onFailure();
        co_return;
    }
    const auto operation = AssetBundleManager::LoadAssetAsync(name, m_ButtonVO->ReferenceID);
    co_await operation->finished();
    // Read before the unload below, so the result does not depend on an asset whose bundle is
    // gone.
    const bool isLoaded = static_cast<bool>(operation->GetAsset());
    // What the room needs is on disk now; memory is for the room itself.
    AssetBundleManager::UnloadAssetBundleDirectly(name);
    if (!isLoaded) {
        onFailure();
        co_return;
    }
    // Both steps are needed to hide the view: this one marks the end, and the event sets the
    // progress to 1 so that the bar can run up to it.
    m_View->OnDownloadComplete();
    Events::instance().Raise(AssetBundleLoadProgressEvent{{"progress", 1.0f}, {"name", name}});
}

void LobbyMachineDownloaderController::onFailure()
{
    isClicked = false;
    m_View->ShowDownloaderUI();
    ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title",
                                        "We are sorry, Download failed, please try again later.", "OK", true, true);
}

void LobbyMachineDownloaderController::onProgress(const AssetBundleLoadProgressEvent& event)
{
    if (event.param["name"].text() == bundleName())
        m_View->UpdateProgress(event.param["progress"].toFloat());
}

Task LobbyMachineDownloaderController::DelayHideDownloader()
{
    co_await Wait::seconds(k_HideDelay);
    m_View->HideDownloaderUI();
}

} // namespace Lobby

#include "moc_LobbyMachineDownloader.cpp"
