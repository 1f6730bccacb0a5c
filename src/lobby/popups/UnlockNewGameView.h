#pragma once

#include "ui/popups/BasicPopup.h"

class AnimationEvent;
class Animator;
class Button;
class Group;
class Image;
class LobbyButtonVO;

/// The popup that presents a game which a level-up has opened.
class UnlockNewGameController : public BasicPopup {
    Q_OBJECT
};

/// Brings the new game's icon out of its lock, and then offers to play it.
class UnlockNewGameView : public Behaviour {
    Q_OBJECT

public:
    /// The template's animations report their ends through these, in this order.
    WIRED(AnimationEvent*, m_StarAnimationTrigger);
    WIRED(AnimationEvent*, m_LockAnimation);
    WIRED(AnimationEvent*, m_UnlockAnimation);

    WIRED(Animator*, m_Lock);
    WIRED(QQuickItem*, m_Unlocked);
    WIRED(Template, m_BurstEffect);
    WIRED(QQuickItem*, m_Titles);
    WIRED(Group*, m_Buttons);
    WIRED(QQuickItem*, m_XButton);
    WIRED(QQuickItem*, m_ClickBlock);
    WIRED(Button*, m_PlayTheGame);
    WIRED(Image*, m_GameIcon);

    /// The first game that opens at exactly the player's level and that their loyalty allows, or none.
    static std::shared_ptr<LobbyButtonVO> GetGameForLevel();

private:
    void onCreate() override;
    void onDisable() override { Reset(); }
    void Reset();
    void SetGameImageAndButton();
    void ShowLockAnimation();
    void ShowUnlockAnimation();
    void ShowTitleAndButtons();
};
