#pragma once

#include "economy/balance/BalanceBars.h"

class Label;
class LevelLabelViewPresentor;
class LevelUpPopup;
class ServerLevelUpUpdateEvent;
class SocialUserVO;

/// The top bar of both kinds of room: the player's name, coins and level. It holds a level-up back until the round is
/// over, so that nothing interrupts play.
class MultiplayerUserBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_UserNameText);
    WIRED(BalanceBar::CoinsBalanceBar*, m_Balance);
    WIRED(LevelUpPopup*, m_LevelUpWindow);
    WIRED(LevelLabelViewPresentor*, m_LevelLabel);

    static Ref<MultiplayerUserBar> GetInstance() { return instance; }
    static const SocialUserVO& UserVO();

    /// A gain is counted up, unless `init` is set.
    void UpdateCoinBalance(bool init = false);

private:
    void onCreate() override;
    void onStart() override;
    void OnUserUpdate();
    void OnRoundOver();
    void OnLevelUp(const ServerLevelUpUpdateEvent& event);
    void WaitForLevelUp();
    static void announceLevel();

    static inline Ref<MultiplayerUserBar> instance;
    /// A level-up is due.
    bool m_LevelUp = false;
    bool m_LevelCallInProgress = false;
};
