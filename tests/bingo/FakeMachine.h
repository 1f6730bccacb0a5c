/*
 * Plays a bingo machine for tests: flags that the test sets answer the questions about its state,
 * amounts and prices are fixed, and requests to act are added to one list in the order they come.
 * A test sets the flags, hands the object over as an IMachine and reads the list afterwards.
 */
#pragma once

#include "bingo/machine/IMachine.h"
#include "engine/scene/Behaviour.h"

/// A machine with three cards at a bet of 5, which notes what it is asked to do.
struct FakeMachine : Behaviour, IMachine {
    bool isAuto = false;
    bool isExtraRound = false;
    bool isMegaRound = false;
    AudioClip sound;
    /// Shared, to be read after the machine has gone.
    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();

    bool AutoMode() const override { return isAuto; }
    // Leaves no note: a switch shows in isAuto and not in calls.
    void setAutoMode(bool isOn) override { isAuto = isOn; }
    int CurrentBet() const override { return 5; }
    int OpenCardAmount() const override { return 3; }
    bool IsEBRound() const override { return isExtraRound; }
    bool IsMBRound() const override { return isMegaRound; }
    bool GetIsRoundStart() const override { return false; }
    float DelayAfterServerCall() const override { return 1; }
    bool CallSpin() override { return note("spin"); }
    bool CallExtraBall() override { return note("extra"); }
    bool CallMegaBall() override { return note("mega"); }
    void CallEBWithSavings() override { note("savings"); }
    void OnUIChangeNumber() override { note("change"); }
    void OnUIEBCollect() override { note("collect"); }
    void OnUITournamentArena() override { note("arena"); }
    // Any key but "free" gives an empty clip.
    AudioClip GetSoundByKey(const QString& key) const override { return key == "free" ? sound : AudioClip(); }
    double GetTotalPrize() const override { return 0; }
    double GetTotalPossible() const override { return 0; }
    double getCurrentEBPrice() const override { return 0; }
    bool LowBalance(double) const override { return false; }
    bool LowChips(double) const override { return false; }
    void FlagDestroy() override { note("destroy"); }

    // Returns false so that CallSpin(), CallExtraBall() and CallMegaBall() can note the call and
    // answer false in one expression.
    bool note(const QString& call)
    {
        calls->append(call);
        return false;
    }
};
