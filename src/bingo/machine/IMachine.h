#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

/// A single-player bingo machine, as its screen model and its ball tray see it. "EB" stands for an extra ball, and "MB"
/// for a mega ball.
class IMachine {
public:
    virtual ~IMachine() = default;

    virtual bool AutoMode() const = 0;
    virtual void setAutoMode(bool isOn) = 0;
    /// For one card.
    virtual int CurrentBet() const = 0;
    virtual int OpenCardAmount() const = 0;
    virtual bool IsEBRound() const = 0;
    virtual bool IsMBRound() const = 0;
    virtual bool GetIsRoundStart() const = 0;
    /// In seconds.
    virtual float DelayAfterServerCall() const = 0;

    /// These three answer whether the request went out.
    virtual bool CallSpin() = 0;
    virtual bool CallExtraBall() = 0;
    virtual bool CallMegaBall() = 0;
    virtual void CallEBWithSavings() = 0;
    virtual void OnUIChangeNumber() = 0;
    virtual void OnUIEBCollect() = 0;
    virtual void OnUITournamentArena() = 0;

    virtual AudioClip GetSoundByKey(const QString& key) const = 0;
    virtual double GetTotalPrize() const = 0;
    virtual double GetTotalPossible() const = 0;
    virtual double getCurrentEBPrice() const = 0;
    virtual bool LowBalance(double spent) const = 0;
    virtual bool LowChips(double spent) const = 0;

    /// Its view is being replaced, and goes at the end of this frame.
    virtual void FlagDestroy() = 0;
};

/// A `Ref` to a machine, which is a behaviour or a `Tracked`. Using an unset or dead one throws.
class MachineRef {
public:
    MachineRef() = default;
    template <std::derived_from<IMachine> Machine> MachineRef(Machine* machine) : m_life(machine), m_machine(machine) {}

    IMachine* operator->() const
    {
        if (!m_life || !m_life->alive())
            throwDeadReference();
        return m_machine;
    }

private:
    std::optional<Owner> m_life;
    IMachine* m_machine = nullptr;
};
