#pragma once

#include "ui/popups/BasicPopup.h"

class Image;
class Label;
class PopupVO;

/// Shows the downloaded picture of a server's popup record, with countdowns to what it announces.
class DynamicImagePopup : public BasicPopup {
    Q_OBJECT

public:
    static inline QString m_TemplateName = "popup_dynamic_image";

    WIRED(Image*, m_BackgroundImage);
    /// Each is shown and hidden together with its parent.
    WIRED(Label*, m_StartTime);
    WIRED(Label*, m_EndTime);

    /// False, with nothing queued, when the record's picture has not been downloaded.
    static bool Open(const std::shared_ptr<PopupVO>& popup);
    /// Removes this popup when the record has expired or its picture is broken.
    void Show(const std::shared_ptr<PopupVO>& popup);
    Q_INVOKABLE void OnClick();
    void ClosePopup() override;

private:
    void CheckDisPlayTime();
    void ShowTimer();
    void remove();

    std::shared_ptr<PopupVO> m_Popup;
    Timer m_countdown;
};
