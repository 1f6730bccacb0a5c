#pragma once

#include "bingo/LevelUpEventArgs.h"
#include "bingo/machine/IMachine.h"
#include "engine/base/Callbacks.h"
#include "engine/base/List.h"

class ServerLevelUpUpdateEvent;
class ServerLoginEvent;
class ServerRoundOverResponseEvent;
class ServerUserUpdateEvent;

namespace GameUIControls {

struct RoundOverEventArgs {
    static const RoundOverEventArgs Empty;
    bool WasWin() const { return m_WasWin; }

    bool m_WasWin = false;
};

struct ServerUserUpdateEventArgs {
    /// "isVideoBingo" or empty.
    QString EventType;
};

struct LowBalanceEventArgs {
    QString Type;
    QString Action;
};

/// The model behind a single-player machine's screen. It turns bus events into notifications for the screen, hands the
/// screen's commands to the machine, and answers questions about the player.
class GameUIModel : public Tracked {
public:
    template <class... Arguments> using Notification = Callbacks<GameUIModel&, const Arguments&...>;

    GameUIModel();
    void SetCurrentMachine(const MachineRef& machine) { m_Machine = machine; }
    void Unsubscribe();

    Notification<> MachineStepsUpdate;
    Notification<> SpinReply;
    Notification<> ExtraBallReply;
    Notification<> PeekMode;
    Notification<> ServerError;
    Notification<ServerUserUpdateEventArgs> ServerUpdate;
    Notification<RoundOverEventArgs> ServerRoundOver;
    Notification<LevelUpEventArgs> LevelUpReply;
    Callbacks<> ServerChangeNumber;

    // The machine
    void CallChangeNumber() { m_Machine->OnUIChangeNumber(); }
    bool CallSpin() { return m_Machine->CallSpin(); }
    bool CallExtraBall() { return m_Machine->CallExtraBall(); }
    bool CallMegaBall() { return m_Machine->CallMegaBall(); }
    bool CallExtraBallWithSavings();
    void CallCollect() { m_Machine->OnUIEBCollect(); }
    bool AutoMode() const { return m_Machine->AutoMode(); }
    void setAutoMode(bool isOn) { m_Machine->setAutoMode(isOn); }
    /// `newBet` is for one card.
    void BetChange(double newBet);

    // The backend
    void CallGetMachineSteps();
    void CallLevelUp();

    // The player
    double Coins() const;
    double Chips() const;
    int Level() const;
    float TotalLevelUpCoinBonusFromDictionary() const;
    List<double> MachineBetSteps() const;
    double DefaultMachineBetStep() const;
    /// The part of this level that lies behind the player, from 0 to 1.
    float ExperiencePercent() const;
    /// The same in points.
    float ExperienceDelta() const;

private:
    void onBetSteps();
    void onLogin(const ServerLoginEvent& event);
    void onUserUpdate(const ServerUserUpdateEvent& event);
    void onLevelUp(const ServerLevelUpUpdateEvent& event);
    void onExtraBallError();
    void onRoundOver(const ServerRoundOverResponseEvent& event);
    void onLastBallArrived();
    void onChangeNumber();

    MachineRef m_Machine;
};

} // namespace GameUIControls
