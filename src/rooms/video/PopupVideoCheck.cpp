/*
 * Previews the front camera and lets the player switch it on or off before entering the room.
 * Showing the popup with the setting on checks the permission, and a grant starts a task that
 * opens the camera and waits for its first frame. The stored setting and the refusal flag together
 * decide whether the camera is shown as on. Both ways out close the popup, which ends the task and
 * releases the camera, before the caller's action runs.
 */
#include "rooms/video/PopupVideoCheck.h"

#include "backend/records/SettingsVO.h"
#include "core/events/CoreEvents.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "rooms/video/VideoManager.h"

REGISTER_QML_TYPE(PopupVideoCheck)

namespace {

const QString k_LogPrefix = "#PopupVideoCheck# ";

void log(const QString& text)
{
    Log::message(k_LogPrefix + text);
}

} // namespace

void PopupVideoCheck::onCreate()
{
    m_ReturnButton->onClick.add(this, &PopupVideoCheck::ReturnView);
    m_CameraButton->onClick.add(this, &PopupVideoCheck::ToggleCamera);
    m_PlayButton->onClick.add(this, &PopupVideoCheck::Play);
    Scene::setActive(m_CameraButton, false);
}

PopupVideoCheck* PopupVideoCheck::OnPlay(Action action)
{
    m_OnPlay = std::move(action);
    return this;
}

PopupVideoCheck* PopupVideoCheck::OnReturn(Action action)
{
    m_OnReturn = std::move(action);
    return this;
}

void PopupVideoCheck::SetCameraBtnState(bool interactable)
{
    m_CameraButton->setInteractable(interactable);
}

bool PopupVideoCheck::CamIsOpen()
{
    // Reads the setting anew at each call, so a change by ToggleCamera is seen at once.
    return SettingsVO().CameraCall();
}

void PopupVideoCheck::OnShow()
{
    Scene::setActive(m_CameraOpenImage, CamIsOpen());
    Scene::setActive(m_CameraButton, true);
    if (!CamIsOpen())
        return;
    // Blocks the switch while the permission and the camera are pending. A refusal or the first
    // frame enables it again.
    SetCameraBtnState(false);
    // Declining the dialog that asks again is a refusal too, though no answer tells of it.
    Events::instance().AddListener<UIPopupCloseEvent>(this, [this] {
        if (!VideoManager::HasCameraPermission())
            setRefused(true);
    });
    InitCamera();
}

void PopupVideoCheck::InitCamera()
{
    log(" InitCamera");
    VideoManager::Instance()->CheckCameraPermission(guarded(this, [this](bool granted) {
        setRefused(!granted);
        // The answer can come much later: by then the popup may have closed, the setting may be
        // off, or an earlier answer may have made the camera.
        if (granted && !hasClosed() && CamIsOpen() && !m_WebCamTexture)
            startTask(StartCamera());
    }));
}

void PopupVideoCheck::setRefused(bool isRefused)
{
    if (isRefused)
        SetCameraBtnState(true);
    // The setting itself is left alone: on but refused shows as off, and a later grant shows it as
    // on again.
    Scene::setActive(m_CameraOpenImage, CamIsOpen() && !isRefused);
    // Notifies only on a real change, so repeated refusals emit one signal.
    if (std::exchange(m_IsRefused, isRefused) != isRefused)
        emit refusedChanged();
}

Task PopupVideoCheck::StartCamera()
{
    log("StartCamera");
    m_Device = WebCamTexture::FindFrontCamera(k_LogPrefix);
    for (const auto& [size, refreshRate] : m_Device.resolutions)
        log(Utils::Format("Resolution {0}x{1} at {2} Hz", size.width(), size.height(), refreshRate));
    if (m_Device.name.isEmpty()) {
        log("No camera faces the front");
        co_return;
    }

    // Stored before the wait below, so that another grant in the meantime finds it and starts no
    // second camera.
    m_WebCamTexture = std::make_unique<WebCamTexture>(m_Device.name);
    m_WebCamTexture->Play();
    // The size and angle are read only after this wait, when the camera has begun to deliver
    // frames.
    while (!m_WebCamTexture->isDelivering())
        co_await Wait::nextFrame();

    const QSize size = m_WebCamTexture->frameSize();
    const int angle = m_WebCamTexture->videoRotationAngle();
    log(Utils::Format("Picture {0}x{1}, angle {2}", size.width(), size.height(), angle));
    Storage::GetInstance().m_VideoRotationAngle = angle;
    CameraUtils::SetCameraTexture(m_VideoMaskObj->size(), *m_WebCamTexture, m_VideoImage);
    SetCameraBtnState(true);
}

void PopupVideoCheck::ToggleCamera()
{
    // After a refusal the camera shows as off, so a tap asks for it again rather than switching the setting off.
    if (m_IsRefused && CamIsOpen())
        return InitCamera();
    SettingsVO().setCameraCall(!CamIsOpen());
    SetCameraState();
}

void PopupVideoCheck::SetCameraState()
{
    const bool isOpen = CamIsOpen();
    log(isOpen ? "The camera is on" : "The camera is off");
    Scene::setActive(m_CameraOpenImage, isOpen);
    // An existing camera is just stopped and resumed. Without one, switching on goes through the
    // permission check first.
    if (m_WebCamTexture)
        isOpen ? m_WebCamTexture->Play() : m_WebCamTexture->Stop();
    else if (isOpen)
        InitCamera();
    Scene::setActive(m_VideoImage, isOpen);
}

void PopupVideoCheck::ReturnView()
{
    ClosePopup();
    if (m_OnReturn)
        m_OnReturn();
}

void PopupVideoCheck::Play()
{
    // Keeps a second tap from running the action twice.
    m_PlayButton->setInteractable(false);
    ClosePopup();
    if (m_OnPlay)
        m_OnPlay();
}

void PopupVideoCheck::ClosePopup()
{
    // The task goes first, because StartCamera uses m_WebCamTexture again after each frame it
    // waits.
    stopAllTasks();
    m_WebCamTexture.reset();
    BasicPopup::ClosePopup();
}

#include "moc_PopupVideoCheck.cpp"
