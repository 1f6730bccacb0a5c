#pragma once

#include "rooms/video/WebCamTexture.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Image;

/// Before a room with video: a preview of the front camera, its switch, and the way into the room.
class PopupVideoCheck : public BasicPopup {
    Q_OBJECT
    /// The camera may not be used, so the popup shows it off whatever the setting says.
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

public:
    WIRED(Button*, m_ReturnButton);
    WIRED(Button*, m_PlayButton);
    WIRED(Button*, m_CameraButton);
    /// Shown while the camera is switched on.
    WIRED(QQuickItem*, m_CameraOpenImage);
    /// The area that the preview covers.
    WIRED(QQuickItem*, m_VideoMaskObj);
    WIRED(Image*, m_VideoImage);

    /// Each action runs after its button has closed the popup.
    PopupVideoCheck* OnPlay(Action action);
    PopupVideoCheck* OnReturn(Action action);
    void SetCameraBtnState(bool interactable);

    void OnShow() override;
    void ClosePopup() override;
    bool refused() const { return m_IsRefused; }

signals:
    void refusedChanged();

private:
    void onCreate() override;
    static bool CamIsOpen();
    void InitCamera();
    Task StartCamera();
    void ToggleCamera();
    void SetCameraState();
    void ReturnView();
    void Play();

    CameraDevice m_Device;
    std::unique_ptr<WebCamTexture> m_WebCamTexture;
    Action m_OnReturn;
    Action m_OnPlay;
    bool m_IsRefused = false;

    void setRefused(bool isRefused);
};
