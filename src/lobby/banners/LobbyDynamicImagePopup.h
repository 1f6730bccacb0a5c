#pragma once

#include "backend/contents/PopupVO.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class LobbyButtonVO;

/// One banner of the lobby's strip: a server content's downloaded picture, with countdowns to its start and end. A tap
/// runs the content's click behaviour, whose table serves the full-screen image popup too.
class LobbyDynamicImagePopup : public Behaviour {
    Q_OBJECT

public:
    using CleanItem = std::function<void(QQuickItem*)>;

    /// The lock for a banner that announces a game reserved by loyalty.
    WIRED(Template, m_LoyaltyLock);
    /// Each is shown and hidden together with its parent.
    WIRED(Label*, m_StartTime);
    WIRED(Label*, m_EndTime);
    WIRED(Image*, m_AdImage);

    /// Whether the banner is live and belongs in the strip's list. A banner without its picture is gone at once.
    bool Show(const std::shared_ptr<PopupVO>& popup, CleanItem cleanItem);
    void CheckDisPlayTime();
    void ShowTimer();
    void setButtonAction();
    const std::shared_ptr<PopupVO>& content() const { return m_Popup; }

    /// Runs what a tap on the content opens, through the opener of what it opens, so that it comes filled. A null
    /// content does nothing.
    static void SetPopupClickBehaviour(const std::shared_ptr<PopupVO>& popup);
    static void openPopup(const PopupVO& popup);
    static void openPO(const PopupVO& popup);
    static void openSuperOffer(const PopupVO& popup);
    static void openThreePo(const PopupVO& popup);
    static void openMachine(const PopupVO& popup);
    static void OpenWheel();
    static void openMission_Bingo();
    static void openMission_Slot();
    static void openPuzzle(const PopupVO& popup);
    static void openBank();
    static void openClub(const QString& pageName);

private:
    void onDestroy() override;
    /// Removes the banner, and tells the strip.
    void dropOut();
    bool setUpFeaturedMachine();

    std::shared_ptr<PopupVO> m_Popup;
    std::shared_ptr<LobbyButtonVO> m_FeaturedMachine;
    CleanItem m_CleanItem;
    Timer m_timer;
    Timer m_windowCheck;
    bool m_dropped = false;
};
