// The download of a room that the app does not carry, from its tile.
#pragma once

#include "core/assets/AssetDescription.h"
#include "engine/scene/Behaviour.h"

class AssetBundleLoadProgressEvent;
class Button;
class Label;
class LobbyButtonVO;
class Slider;

namespace Lobby {

/// The download button, then a bar with the megabytes still to come, which hides when the room is in.
class LobbyMachineDownloaderView : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_ProgressBar);
    WIRED(QQuickItem*, m_WaveBar);
    WIRED(Label*, m_TextFileSize);
    WIRED(Slider*, m_ProgressSlider);
    /// Unset, the first button of the view.
    WIRED_OPTIONAL(Button*, m_ButtonDownload);

    void ShowDownloaderUI();
    void HideDownloaderUI();
    void ShowFileZie(qint64 size);
    void UpdateProgress(float progress);
    void OnDownloadComplete() { isComplete = true; }
    void UpdateFileSizeText();

    bool IsDownloading() const { return isDownloading; }
    float DisplayValue() const { return displayValue; }

private:
    void onCreate() override;
    void onFrame() override;

    qint64 m_FileSize = 0;
    float m_Progress = 0;
    bool isDownloading = false;
    bool isComplete = false;
    float displayValue = 0;
};

/// Offers the room's bundle for download while the bundle store lacks the version that the manifest names. The room
/// lands in the store that its view loads from, so it is fetched once.
class LobbyMachineDownloaderController : public Behaviour {
    Q_OBJECT

public:
    WIRED(LobbyMachineDownloaderView*, m_View);

    void ConfigueDownloader(std::shared_ptr<LobbyButtonVO> record) { m_ButtonVO = std::move(record); }
    QString bundleName() const;

private:
    void onStart() override;
    void onTap();
    void onSize(qint64 size);
    void onProgress(const AssetBundleLoadProgressEvent& event);
    Task download();
    void onFailure();
    Task DelayHideDownloader();

    std::shared_ptr<LobbyButtonVO> m_ButtonVO;
    std::optional<AssetDescription> m_AssetToDownload;
    bool isClicked = false;
};

} // namespace Lobby
