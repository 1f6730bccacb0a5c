#pragma once

#include "ui/popups/BasicPopup.h"

class Image;
class Label;
class PopupVO;
class ServerTime;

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
    /// Closes the popup, and opens what the record's picture announces.
    Q_INVOKABLE void OnClick();
    void ClosePopup() override;

    /// Seconds from the server's now to a record's moment; throws for an empty one.
    static double secondsUntil(const ServerTime& serverTime);
    /// "Starts in 2 days  3 h", "Ends in  45 min": the text of a countdown, from the label's key.
    static QString CountdownText(const QString& key, double seconds);

private:
    void CheckDisPlayTime();
    void ShowTimer();
    void remove();

    std::shared_ptr<PopupVO> m_Popup;
    Timer m_countdown;
};
